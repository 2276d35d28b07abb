#include "support/CliRun.h"
#include "support/TestData.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString skin(const QString &name) { return testdata::binDir() + "/DATA/Collection/" + name + "/"; }

bool isTemporary(const QString &relative)
{
    return relative.section('/', -1).startsWith(".palomir-staged-");
}

// Every file below `folder`, by path inside it, with its bytes.
QHash<QString, QByteArray> contents(const QString &folder)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(folder.size()), testdata::readAll(path));
    }
    return files;
}

QStringList saveArgs(const QString &source, const QString &parent)
{
    return {"save", source, parent, "Skin", "--replace"};
}

} // namespace

// A save killed at any moment leaves every file of the skin whole: the old one or the new
// one, never a mixture or a truncated file. The next save removes the temporary files.
class TstCliSaveKill : public QObject
{
    Q_OBJECT
private slots:
    void killedSavesLeaveWholeFiles();
};

void TstCliSaveKill::killedSavesLeaveWholeFiles()
{
    QTemporaryDir temp;
    const QStringList sources{skin("Aurore"), skin("Lagon")};
    // What each skin's complete save writes.
    QList<QHash<QString, QByteArray>> references;
    for (int i = 0; i < sources.size(); ++i) {
        const QString parent = temp.filePath(QString("ref%1").arg(i));
        QVERIFY(QDir().mkpath(parent));
        const testdata::CliRun r = testdata::runCli(saveArgs(sources[i], parent));
        QCOMPARE(r.code, 0);
        references << contents(parent + "/Skin/");
    }
    QVERIFY(references[0] != references[1]);

    const QString parent = temp.filePath("work");
    const QString target = parent + "/Skin/";
    QVERIFY(QDir().mkpath(parent));
    QCOMPARE(testdata::runCli(saveArgs(sources[0], parent)).code, 0);
    // How long a save that changes every file takes here, start-up included.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(testdata::runCli(saveArgs(sources[1], parent)).code, 0);
    QCOMPARE(testdata::runCli(saveArgs(sources[0], parent)).code, 0);
    const int whole = int(clock.elapsed() / 2) + 1;

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int killed = 0;
    int midway = 0; // rounds that left temporary files: killed while writing
    for (int round = 0; round < 60; ++round) {
        QProcess save;
        save.start(testdata::binDir() + "/palomir-skin", saveArgs(sources[round % 2], parent));
        QVERIFY(save.waitForStarted());
        if (!save.waitForFinished(int(random.bounded(whole + whole / 2)))) {
            save.kill();
            ++killed;
        }
        save.waitForFinished(60000);

        const QHash<QString, QByteArray> now = contents(target);
        bool temporary = false;
        for (auto it = now.begin(); it != now.end(); ++it) {
            if (isTemporary(it.key())) {
                temporary = true;
                continue;
            }
            const bool whole = (references[0].contains(it.key()) && references[0][it.key()] == it.value())
                || (references[1].contains(it.key()) && references[1][it.key()] == it.value());
            QVERIFY2(whole, qPrintable(QString("round %1 (seed %2): %3 is neither the old nor the new file")
                                           .arg(round)
                                           .arg(seed)
                                           .arg(it.key())));
        }
        midway += temporary ? 1 : 0;
        for (auto it = references[0].begin(); it != references[0].end(); ++it) {
            if (references[1].contains(it.key()))
                QVERIFY2(now.contains(it.key()), qPrintable(QString("round %1: %2 is missing").arg(round).arg(it.key())));
        }
    }
    qInfo("%d of 60 saves killed within %d ms, %d of them while writing (seed %u)", killed, whole + whole / 2, midway,
          seed);

    // A complete save after the killed ones: exactly the skin, nothing left over.
    QCOMPARE(testdata::runCli(saveArgs(sources[1], parent)).code, 0);
    QCOMPARE(contents(target), references[1]);
}

QTEST_GUILESS_MAIN(TstCliSaveKill)
#include "tst_cli_savekill.moc"
