#pragma once

#include "support/TestData.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testdata {

// What one run of the built palomir-skin gave back; a crash or a hang reads as code -1.
struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

// Runs with no locale set, so in English, unless `locale` names variables to set.
inline CliRun runCli(const QStringList &args, const QList<QPair<QString, QString>> &locale = {})
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QLatin1String(name));
    for (const auto &[name, value] : locale)
        environment.insert(name, value);
    p.setProcessEnvironment(environment);
    p.start(binDir() + "/palomir-skin", args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace testdata
