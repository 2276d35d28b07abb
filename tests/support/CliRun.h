#pragma once

#include "support/TestData.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testdata {

// What one run of the built palomir-skin gave back; a crash or a hang reads as code -1.
struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

inline CliRun runCli(const QStringList &args)
{
    QProcess p;
    p.start(binDir() + "/palomir-skin", args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace testdata
