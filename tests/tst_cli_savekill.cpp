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

using Contents = QHash<QString, QByteArray>;

bool isTemporary(const QString &relative)
{
    return relative.section('/', -1).startsWith(".palomir-staged-");
}

// Every file below `folder` but the temporary ones, by path inside it, with its bytes.
Contents contents(const QString &folder)
{
    Contents files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isTemporary(path))
            files.insert(path.mid(folder.size()), testdata::readAll(path));
    }
    return files;
}

QStringList saveArgs(const QString &source, const QString &parent)
{
    return {"save", source, parent, "Skin", "--replace"};
}

// The same skin with its settings file named in lower case, as a skin copied from elsewhere.
Contents withLowerCaseIni(Contents files)
{
    files.insert("skin.ini", files.take("SKIN.INI"));
    return files;
}

// Runs the rest of a test with the save's journal forced on (this file system could exchange).
struct ForcedJournal {
    explicit ForcedJournal(bool on) : on(on)
    {
        if (on)
            qputenv("PALOMIR_FORCE_SAVE_JOURNAL", "1");
    }
    ~ForcedJournal()
    {
        if (on)
            qunsetenv("PALOMIR_FORCE_SAVE_JOURNAL");
    }
    bool on;
};

} // namespace

// A save killed at any moment leaves the skin folder wholly old or wholly new; where the
// files are replaced one by one under a journal, a folder left between the two is said to
// be interrupted and is completed by the next open. Never a mixture passed off as a skin.
class TstCliSaveKill : public QObject
{
    Q_OBJECT
private slots:
    void killedSavesLeaveWholeSkins_data();
    void killedSavesLeaveWholeSkins();
    void journalThatCannotBeFinishedIsReported();
};

void TstCliSaveKill::killedSavesLeaveWholeSkins_data()
{
    QTest::addColumn<bool>("journal");
    QTest::newRow("folders exchanged") << false;
    QTest::newRow("files under a journal") << true;
}

void TstCliSaveKill::killedSavesLeaveWholeSkins()
{
    QFETCH(bool, journal);
    const ForcedJournal forced(journal);
    QTemporaryDir temp;
    const QStringList sources{skin("Aurore"), skin("Lagon")};
    // What each skin's complete save writes.
    QList<Contents> references;
    for (int i = 0; i < sources.size(); ++i) {
        const QString parent = temp.filePath(QString("ref%1").arg(i));
        QVERIFY(QDir().mkpath(parent));
        const testdata::CliRun r = testdata::runCli(saveArgs(sources[i], parent));
        QCOMPARE(r.code, 0);
        references << contents(parent + "/Skin/");
    }
    QVERIFY(references[0] != references[1]);
    QVERIFY(references[0].contains("SKIN.INI"));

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
    Contents current = references[0];
    int currentSkin = 0;
    int killed = 0;
    int interrupted = 0;
    const int rounds = 36;
    for (int round = 0; round < rounds; ++round) {
        const QString where = QString("round %1 (seed %2)").arg(round).arg(seed);
        // Every third round starts from a folder holding skin.ini, the case twin of SKIN.INI.
        if (round % 3 == 2 && current.contains("SKIN.INI")) {
            QVERIFY(QFile::rename(target + "SKIN.INI", target + "skin.ini"));
            current = withLowerCaseIni(current);
        }
        const int next = 1 - currentSkin;
        QProcess save;
        save.start(testdata::binDir() + "/palomir-skin", saveArgs(sources[next], parent));
        QVERIFY(save.waitForStarted());
        if (!save.waitForFinished(int(random.bounded(whole)))) {
            save.kill();
            ++killed;
        }
        save.waitForFinished(60000);

        Contents now = contents(target);
        if (now.contains(".palomir-journal")) {
            // Between the two: said so, and completed, by the next open.
            QVERIFY2(journal, qPrintable(where));
            ++interrupted;
            const testdata::CliRun check = testdata::runCli({"check", target});
            QVERIFY2(check.err.contains("interrupted midway; it was completed now"), qPrintable(where + check.err));
            QVERIFY2(check.code == 0 || check.code == 4, qPrintable(where));
            now = contents(target);
            QVERIFY2(now == references[next], qPrintable(where + ": not completed as the new skin"));
        }
        const bool old = now == current;
        QVERIFY2(old || now == references[next], qPrintable(where + ": the folder is neither the old nor the new skin"));
        if (!old) {
            current = now;
            currentSkin = next;
        }
        // Whatever a killed save left beside the folder is hidden from the collection's lists.
        QCOMPARE(QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Skin"});
    }
    qInfo("%d of %d saves killed within %d ms, %d left interrupted (seed %u)", killed, rounds, whole,
          interrupted, seed);

    // A complete save after the killed ones: exactly the skin, nothing left over beside it.
    if (current.contains("SKIN.INI")) {
        QVERIFY(QFile::rename(target + "SKIN.INI", target + "skin.ini"));
        current = withLowerCaseIni(current);
    }
    QCOMPARE(testdata::runCli(saveArgs(sources[1 - currentSkin], parent)).code, 0);
    QCOMPARE(contents(target), references[1 - currentSkin]);
    QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Skin"});
    QVERIFY(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".palomir").isEmpty());
}

// A journal that names a file outside its folder (or is no journal at all) is never
// followed: the folder is reported as interrupted (exit status 3) until a save replaces it.
void TstCliSaveKill::journalThatCannotBeFinishedIsReported()
{
    QTemporaryDir temp;
    const QString parent = temp.filePath("work");
    const QString target = parent + "/Skin/";
    QVERIFY(QDir().mkpath(parent));
    QCOMPARE(testdata::runCli(saveArgs(skin("Aurore"), parent)).code, 0);
    QVERIFY(testdata::writeBytes(target + ".palomir-staged-1-logo.bmp", "new"));
    QVERIFY(testdata::writeBytes(target + ".palomir-journal",
                                 "palomir-journal 1\nR\t.palomir-staged-1-logo.bmp\t../outside.bmp\n"));

    const testdata::CliRun check = testdata::runCli({"check", "--json", target});
    QCOMPARE(check.code, 3);
    QVERIFY2(check.err.contains("cannot be completed"), qPrintable(check.err));
    QVERIFY(check.out.contains("\"interrupted\": \"unfinished\""));
    QVERIFY(!QFileInfo::exists(parent + "/outside.bmp"));
    QVERIFY(QFileInfo::exists(target + ".palomir-journal"));

    QCOMPARE(testdata::runCli(saveArgs(skin("Lagon"), parent)).code, 0);
    const testdata::CliRun after = testdata::runCli({"check", "--json", target});
    QVERIFY(after.out.contains("\"interrupted\": \"no\""));
    QVERIFY(!QFileInfo::exists(parent + "/outside.bmp"));
}

QTEST_GUILESS_MAIN(TstCliSaveKill)
#include "tst_cli_savekill.moc"
