/*
 * Fills a dedicated file system until no space is left, then runs each writer against it: several
 * command-line commands through runCli, WriteOptionsFile and screenshot::save. initTestCase mounts
 * the disk through FullDisk and places the files each writer would replace, then fills the disk,
 * so every later write meets a full disk. Before each write, a test takes the target folder's
 * listing and passes it, with the old bytes, to expectUntouched once the write has failed. If the
 * disk cannot be mounted, the whole case is skipped with the reason FullDisk gives.
 */
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/OptionsFile.h"
#include "photo/Screenshot.h"
#include "support/CliRun.h"
#include "support/FullDisk.h"
#include "support/TestData.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace testdata;

// Every writer on a full disk: it fails with the system's reason, the file it would have
// replaced is as it was, and no temporary file is left behind.
class TstFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cliWriters_data();
    void cliWriters();
    void optionsFile();
    void screenshot();

private:
    // The names in `folder`, and the bytes of `file`, to compare after the failed write.
    void expectUntouched(const QString &folder, const QStringList &before, const QString &file, const QByteArray &old);

    // Owns the temporary folder; the full disk is mounted at its "disk/" subfolder and the options
    // test's program paths sit beside it.
    QTemporaryDir m_tmp;
    QString m_disk; // the full file system, with a trailing slash
    // Mounted once in initTestCase and shared by every test in the case.
    FullDisk m_full;
};

void TstFullDisk::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_disk = m_tmp.path() + "/disk/";
    QString why;
    // Mounting may need privileges or tools the machine lacks; QSKIP turns that into a skip rather
    // than a failure.
    if (!m_full.mount(m_disk, &why))
        QSKIP(qPrintable(why));
    // What each writer would replace, put there while there is still room.
    QVERIFY(writeBytes(m_disk + "skin.ini", "[old]\r\n"));
    QVERIFY(writeBytes(m_disk + "add.bmp", "old bmp"));
    QVERIFY(writeBytes(m_disk + "shot.png", "old png"));
    QVERIFY(writeBytes(m_disk + "options.ini", "Language=English\r\n"));
    QVERIFY(QDir().mkpath(m_disk + "shots"));
    QVERIFY(writeBytes(m_disk + "shots/shot.bmp", "old shot"));
    QVERIFY(QDir().mkpath(m_disk + "skins/Mine"));
    QVERIFY(writeBytes(m_disk + "skins/Mine/skin.ini", "[old]\r\n"));
    // After this nothing more fits, so every file above has to be in place before it.
    QVERIFY(m_full.fill());
}

void TstFullDisk::expectUntouched(const QString &folder, const QStringList &before, const QString &file,
                                  const QByteArray &old)
{
    QCOMPARE(readAll(file), old);
    // Hidden entries are listed too, so a leftover temporary file changes the comparison even when
    // its name starts with a dot.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TstFullDisk::cliWriters_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file"); // relative to the disk
    QTest::addColumn<QByteArray>("old");

    const QString aurore = collectionSkin("Aurore");
    // "@" marks a path on the full disk; cliWriters replaces it with m_disk before the run.
    QTest::newRow("ini-write") << QStringList{"ini-write", "--layout", "sp4", "--force", aurore + "skin.ini", "@skin.ini"}
                               << "skin.ini" << QByteArray("[old]\r\n");
    // Only add.bmp is checked here; the render target add.png has no old copy to compare.
    QTest::newRow("edit --export") << QStringList{"edit", aurore, "--export", "ADD=@add.bmp", "--render", "@add.png"} << "add.bmp"
                                   << QByteArray("old bmp");
    QTest::newRow("render") << QStringList{"render", aurore, "@shot.png"} << "shot.png" << QByteArray("old png");
    QTest::newRow("edit --render") << QStringList{"edit", aurore, "--render", "@shot.png"} << "shot.png"
                                   << QByteArray("old png");
    // The replaced skin is the skins/Mine folder prepared in initTestCase, so its skin.ini is the
    // file that must survive.
    QTest::newRow("save --replace") << QStringList{"save", aurore, "@skins", "Mine", "--replace", "--no-preview"}
                                    << "skins/Mine/skin.ini" << QByteArray("[old]\r\n");
}

void TstFullDisk::cliWriters()
{
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(QByteArray, old);
    // m_disk ends with a slash, so "@skin.ini" becomes a full path inside the disk.
    for (QString &arg : args)
        arg.replace("@", m_disk);
    const QString folder = QFileInfo(m_disk + file).path();
    // The listing taken before the run, to be matched after it.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const CliRun run = runCli(args);
    QCOMPARE(run.code, 1);
    // The system's own reason must reach the message; "Unknown error" would mean the error code
    // was lost on the way.
    QVERIFY2(run.err.contains("No space left on device"), qPrintable(run.err));
    QVERIFY2(!run.err.contains("Unknown error"), qPrintable(run.err));
    expectUntouched(folder, before, m_disk + file, old);
}

void TstFullDisk::optionsFile()
{
    const QStringList before = QDir(m_disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The program paths sit outside the full disk; only the options file target is on it.
    AppPaths paths(m_tmp.path() + "/prog/");
    AppState state(paths);
    // A changed value, so the write has content that differs from the file it would replace.
    state.Language = "Francais";
    const OptionsFileResult written = WriteOptionsFile(state, paths, m_disk + "options.ini");
    QCOMPARE(written.status, OptionsFileStatus::Failed);
    QVERIFY2(written.error.contains("No space left on device"), qPrintable(written.error));
    expectUntouched(m_disk, before, m_disk + "options.ini", "Language=English\r\n");
}

void TstFullDisk::screenshot()
{
    const QString folder = m_disk + "shots";
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The save fails on the full disk, and the existing shot.bmp must keep its old bytes with no
    // other entry appearing in the folder.
    const screenshot::SaveResult saved = screenshot::save(folder, "shot.bmp", picture);
    QVERIFY(!saved.ok);
    QVERIFY2(saved.error.contains("No space left on device"), qPrintable(saved.error));
    expectUntouched(folder, before, folder + "/shot.bmp", "old shot");
}

QTEST_GUILESS_MAIN(TstFullDisk)
#include "tst_fulldisk.moc"
