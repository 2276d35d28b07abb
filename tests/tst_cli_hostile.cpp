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

QTEST_GUILESS_MAIN(TstCliHostile)
#include "tst_cli_hostile.moc"
