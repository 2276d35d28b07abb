// palomir-skin on hostile skin folders: what the report says of links and picture bombs,
// a folder that cannot be listed, and a save over links that leaves the outside alone.
#include "skin/SkinComponents.h"
#include "support/CliRun.h"
#include "support/HostileFolder.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using testdata::CliRun;
using testdata::runCli;

QString bundled(const QString &name) { return testdata::binDir() + "/DATA/Collection/" + name + "/"; }

} // namespace

class TstCliHostile : public QObject
{
    Q_OBJECT
private slots:
    void checkNamesLinksAndSaveReplacesThem();
    void checkOfAPictureBomb();
    void checkOfAnUnlistableFolder();
    void entriesThatAreNoFilesAreErrors_data();
    void entriesThatAreNoFilesAreErrors();
    void importOfAFifoNeverBlocks();
    void checkOfUnreadableSoundAndIcons();
    void outputLinksAreReplacedNeverWrittenThrough_data();
    void outputLinksAreReplacedNeverWrittenThrough();
};

void TstCliHostile::checkNamesLinksAndSaveReplacesThem()
{
    QTemporaryDir outside;
    QVERIFY(testdata::writeBytes(outside.filePath("passwd"), "root:x:0:0\n"));
    const auto before = hostile::snapshot(outside.path());
    QTemporaryDir temp;
    const QString folder = temp.filePath("Blue/");
    QVERIFY(testdata::copyTree(bundled("Aurore"), folder));
    for (const QString &entry : QDir(folder).entryList({"startup.mp3"}, QDir::Files))
        QVERIFY(QFile::remove(folder + entry));
    QVERIFY(QFile::link(outside.filePath("passwd"), folder + "startup.mp3"));

    const CliRun checked = runCli({"check", folder});
    QCOMPARE(checked.code, 3);
    QVERIFY2(checked.err.contains("startup.mp3: link, not read"), qPrintable(checked.err));
    QVERIFY(checked.out.contains("startup.mp3: error"));

    const CliRun refused = runCli({"save", folder, temp.path(), "Blue", "--replace"});
    QCOMPARE(refused.code, 1); // asks first, as for every file that could not be used

    const CliRun saved = runCli({"save", folder, temp.path(), "Blue", "--replace", "--allow-defaults"});
    QCOMPARE(saved.code, 0);
    QVERIFY(!QFileInfo(folder + "startup.mp3").isSymLink());
    QVERIFY(testdata::readAll(folder + "startup.mp3") != testdata::readAll(outside.filePath("passwd")));
    QCOMPARE(hostile::snapshot(outside.path()), before);
    QCOMPARE(runCli({"check", folder}).code, 0);
}

// Every picture a 1-bit PNG promising 8000x8000: each named too large, none decoded.
void TstCliHostile::checkOfAPictureBomb()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath("Bomb/");
    QVERIFY(QDir().mkpath(folder + "ico"));
    const QByteArray bomb = hostile::monoPng({8000, 8000});
    for (const skin::ComponentInfo &info : skin::kComponents)
        QVERIFY(testdata::writeBytes(folder + QString::fromLatin1(info.file.data(), qsizetype(info.file.size())), bomb));

    const CliRun checked = runCli({"check", folder});
    QCOMPARE(checked.code, 3);
    QCOMPARE(checked.err.count("too large"), qsizetype(skin::kComponents.size()));
}

void TstCliHostile::checkOfAnUnlistableFolder()
{
    if (hostile::runningAsRoot())
        QSKIP("permissions do not stop root: a folder that cannot be listed cannot be made");
    QTemporaryDir temp;
    const QString folder = temp.filePath("Locked/");
    QVERIFY(testdata::copyTree(bundled("Aurore"), folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner));
    const CliRun checked = runCli({"check", folder});
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(checked.code, 1);
    QVERIFY2(checked.err.contains("cannot be listed"), qPrintable(checked.err));
    QCOMPARE(checked.out, QString());
}

// A FIFO named like a skin file is no file: the check names it at once (never waiting for a
// writer), its indicator stays black, and a save asks first as for a broken picture.
void TstCliHostile::entriesThatAreNoFilesAreErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("sound") << "startup.mp3";
    QTest::newRow("picture") << "logo.bmp";
    QTest::newRow("icon") << "ico/nds.bmp";
    QTest::newRow("menu background") << "submenu.bmp";
    QTest::newRow("settings") << "skin.ini";
}

void TstCliHostile::entriesThatAreNoFilesAreErrors()
{
    QFETCH(QString, name);
    QTemporaryDir temp;
    const QString folder = temp.filePath("Pipe/");
    QVERIFY(testdata::copyTree(bundled("Aurore"), folder));
    QVERIFY(QFile::remove(folder + name));
    QCOMPARE(::mkfifo(QFile::encodeName(folder + name).constData(), 0644), 0);

    const CliRun checked = runCli({"check", folder});
    QCOMPARE(checked.code, 3);
    QVERIFY2(checked.err.contains(QFileInfo(name).fileName() + ": cannot be read")
                 && checked.err.contains("not a regular file"),
             qPrintable(checked.err));
    QCOMPARE(runCli({"save", folder, temp.path(), "Out"}).code, 1);
    QVERIFY(!QFileInfo::exists(temp.filePath("Out")));
}

void TstCliHostile::importOfAFifoNeverBlocks()
{
    QTemporaryDir temp;
    const QString fifo = temp.filePath("photo.png");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const CliRun run = runCli({"edit", bundled("Aurore"), "--import", "desktop=" + fifo, "--render", temp.filePath("o.png")});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains("not a regular file"), qPrintable(run.err));
}

// Files the system will not open are errors with its reason, whatever part of the skin they
// are: a sound that cannot be read would fail the save half-way, an icon folder that cannot be
// listed would have the defaults written over the skin's own icons.
void TstCliHostile::checkOfUnreadableSoundAndIcons()
{
    if (hostile::runningAsRoot())
        QSKIP("permissions do not stop root");
    QTemporaryDir temp;
    const QString folder = temp.filePath("Locked/");
    QVERIFY(testdata::copyTree(bundled("Aurore"), folder));
    QVERIFY(QFile::setPermissions(folder + "startup.mp3", QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(folder + "ico", QFileDevice::WriteOwner));
    const CliRun checked = runCli({"check", folder});
    const CliRun saved = runCli({"save", folder, temp.path(), "Out"});
    QFile::setPermissions(folder + "ico", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(checked.code, 3);
    QVERIFY2(checked.err.contains("startup.mp3: cannot be read: Permission denied"), qPrintable(checked.err));
    QVERIFY2(checked.err.contains("nds.bmp: cannot be read: the folder ico cannot be listed: Permission denied"),
             qPrintable(checked.err));
    QVERIFY(checked.out.contains("startup.mp3: error"));
    QCOMPARE(saved.code, 1);
    QVERIFY(!QFileInfo::exists(temp.filePath("Out")));
}

// Every writer treats a link at its output alike: the link is replaced by the new file, and
// the file it pointed to is never written; without --force, ini-write refuses it as it
// refuses any existing OUT.
void TstCliHostile::outputLinksAreReplacedNeverWrittenThrough_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    const QString aurore = bundled("Aurore");
    QTest::newRow("render") << QStringList{"render", aurore, "@"} << 0;
    QTest::newRow("edit --render") << QStringList{"edit", aurore, "--render", "@"} << 0;
    QTest::newRow("edit --export") << QStringList{"edit", aurore, "--export", "ADD=@", "--render", "@.png"} << 0;
    QTest::newRow("ini-write --force") << QStringList{"ini-write", "--layout", "sp4", "--force", aurore + "skin.ini", "@"}
                                       << 0;
    QTest::newRow("ini-write") << QStringList{"ini-write", "--layout", "sp4", aurore + "skin.ini", "@"} << 1;
}

void TstCliHostile::outputLinksAreReplacedNeverWrittenThrough()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QTemporaryDir temp;
    const QString decoy = temp.filePath("decoy");
    const QString out = temp.filePath("out.png");
    QVERIFY(testdata::writeBytes(decoy, "keep me"));
    QVERIFY(QFile::link(decoy, out));
    for (QString &arg : args)
        arg.replace("@", out);

    const CliRun run = runCli(args);
    QVERIFY2(run.code == code, qPrintable(run.err));
    QCOMPARE(testdata::readAll(decoy), QByteArray("keep me"));
    QCOMPARE(QFileInfo(out).isSymLink(), code != 0);
    if (code != 0)
        QVERIFY2(run.err.contains("exists (use --force"), qPrintable(run.err));
    else
        QVERIFY(QFileInfo(out).size() > 0);
}

QTEST_GUILESS_MAIN(TstCliHostile)
#include "tst_cli_hostile.moc"
