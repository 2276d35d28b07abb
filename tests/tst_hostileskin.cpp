// Skin folders made as an attacker would share them: links to files outside, a linked icon
// folder, a skin folder that is itself a link, picture bombs, files and folders that cannot
// be read. Loading and saving them must never read, write or remove anything outside the
// folder, and never decode more than the budget.
#include "i18n/InterfaceTexts.h"
#include "library/LoadSkinComponents.h"
#include "library/WriteSkinFolder.h"
#include "platform/Picture.h"
#include "platform/ScriptedServices.h"
#include "platform/StagedFiles.h"
#include "platform/WebAddresses.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/HostileFolder.h"
#include "support/TestData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace library;
using Outcome = SaveResult::Outcome;
using State = SkinModel::ReportState;

namespace {

const InterfaceTexts &texts()
{
    static const InterfaceTexts table = InterfaceTexts::builtIn();
    return table;
}

QString defaultFolder() { return testdata::sourceData() + QStringLiteral("/Defaut/"); }

LoadSkinResult load(SkinModel &model, const QString &folder, qint64 budget = picture::kSkinLoadBudgetBytes)
{
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    LoadSkinOptions options;
    options.defaultFolder = defaultFolder();
    options.programPage = webaddress::programPage();
    options.pictureBudget = budget;
    return LoadSkinComponents(model, options);
}

QString reasonFor(const LoadSkinResult &loaded, const QString &file)
{
    for (const LoadFailure &failure : loaded.failures) {
        if (failure.file == file)
            return failure.reason;
    }
    return {};
}

// A place outside the skin: files an attacker would aim at, and an icon folder of its own.
struct Outside {
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    Outside()
    {
        testdata::writeBytes(path("profile"), "export PATH=/usr/bin\n");
        testdata::writeBytes(path("passwd"), "root:x:0:0:root:/root:/bin/sh\n");
        testdata::writeBytes(path("song.mp3"), "ID3 not the skin's");
        QDir(dir.path()).mkdir(QStringLiteral("icons"));
        testdata::writeBytes(path("icons/NDS.BMP"), "a file the twin clean-up must not take");
        QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
    }
};

// Aurore in `folder`, with its skin.ini, logo, start-up sound, preview and icon folder
// replaced by links to `outside`.
void makeLinkedSkin(const QString &folder, const Outside &outside)
{
    QVERIFY(testdata::copyTree(testdata::collectionSkin(QStringLiteral("Aurore")), folder));
    for (const char *name : {"skin.ini", "SKIN.INI", "logo.bmp", "LOGO.BMP", "startup.mp3", "STARTUP.MP3",
                             "Preview.jpg", "Preview.bmp"})
        QFile::remove(folder + QString::fromLatin1(name));
    QVERIFY(QDir(folder + "ico").removeRecursively());
    QVERIFY(QDir(folder + "ICO").removeRecursively());
    QVERIFY(QFile::link(outside.path("profile"), folder + "SKIN.INI"));
    QVERIFY(QFile::link(outside.path("passwd"), folder + "logo.bmp"));
    QVERIFY(QFile::link(outside.path("song.mp3"), folder + "startup.mp3"));
    QVERIFY(QFile::link(outside.path("passwd"), folder + "Preview.jpg"));
    QVERIFY(QFile::link(outside.path("icons"), folder + "ico"));
}

QStringList tempFilesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (StagedFiles::isTempName(QFileInfo(path).fileName()))
            found << path;
    }
    return found;
}

} // namespace

class TstHostileSkin : public QObject
{
    Q_OBJECT

private slots:
    void linksAreReportedNotRead();
    void savingOverLinksTouchesNothingOutside();
    void linkedSkinFolderIsRefused_data();
    void linkedSkinFolderIsRefused();
    void linkedCardFoldersAreRefused();
    void pipesAreNotOpened();
    void pictureBombTakesTheDefaults();
    void budgetBoundsTheWholeLoad();
    void unlistableFolderFailsTheOpen();
};

// Every link of the skin counts as missing, with its reason; nothing outside is read into
// the model (the linked sound is not the skin's sound).
void TstHostileSkin::linksAreReportedNotRead()
{
    Outside outside;
    QTemporaryDir temp;
    const QString folder = temp.filePath("Blue/");
    makeLinkedSkin(folder, outside);

    SkinModel model;
    const LoadSkinResult loaded = load(model, folder);
    const struct {
        const char *file;
        const char *indicator;
    } linked[] = {{"SKIN.INI", "Rskin"}, {"logo.bmp", "Rlogo"}, {"startup.mp3", "Rstartup"},
                  {"ico/nds.bmp", "Rnds"}, {"ico/bmp.bmp", "Rbmp"}, {"Preview.jpg", nullptr}};
    for (const auto &l : linked) {
        QCOMPARE(reasonFor(loaded, QString::fromLatin1(l.file)), QStringLiteral("link, not read"));
        if (l.indicator)
            QCOMPARE(model.indicator(QString::fromLatin1(l.indicator)), State::NotDealt);
    }
    QCOMPARE(model.indicator("Rqbmenu"), State::Found); // the rest is the skin's own
    QCOMPARE(model.indicator("RPreview"), State::DefaultUsed);
    QCOMPARE(model.startupSound(), defaultFolder() + "startup.mp3");
    QCOMPARE(model.setting("Title"), QStringLiteral("Blue")); // not the linked file's
    // The default logo stands in, not the bytes of the linked file.
    SkinModel plain;
    load(plain, defaultFolder());
    QCOMPARE(model.canvas(0).image(), plain.canvas(0).image());
}

// The everyday collection save of a linked skin over itself: every link is replaced by a
// real file or folder, the outside is the same byte for byte, and nothing new appears there.
void TstHostileSkin::savingOverLinksTouchesNothingOutside()
{
    Outside outside;
    QTemporaryDir temp;
    const QString parent = temp.filePath("Collection/");
    const QString folder = parent + "Blue/";
    makeLinkedSkin(folder, outside);
    const auto before = hostile::snapshot(outside.dir.path());

    SkinModel model;
    load(model, folder);
    ScriptedServices services;
    services.defaultYes = true; // the defaults question, then "replace"
    SaveOptions options;
    const SaveResult saved = SaveIntoCollection(model, parent, options, {services, texts(), {}});
    QCOMPARE(saved.outcome, Outcome::Saved);

    QCOMPARE(hostile::snapshot(outside.dir.path()), before);
    for (const char *name : {"SKIN.INI", "logo.bmp", "startup.mp3", "ico", "ico/nds.bmp"}) {
        const QString path = folder + QString::fromLatin1(name);
        QVERIFY2(QFileInfo::exists(path) && !QFileInfo(path).isSymLink(), name);
    }
    QVERIFY(QFileInfo(folder + "ico").isDir());
    QCOMPARE(testdata::readAll(folder + "startup.mp3"), testdata::readAll(defaultFolder() + "startup.mp3"));
    QVERIFY(!testdata::readAll(folder + "SKIN.INI").contains("export"));
    QVERIFY(!QFileInfo::exists(folder + "Preview.jpg") || !QFileInfo(folder + "Preview.jpg").isSymLink());
    QCOMPARE(tempFilesBelow(temp.path()), QStringList());
    QCOMPARE(tempFilesBelow(outside.dir.path()), QStringList());
}

// A skin folder that is a link, under the name given or a case twin of it, is refused at
// "Dossier" before any question, and nothing is written where it points.
void TstHostileSkin::linkedSkinFolderIsRefused_data()
{
    QTest::addColumn<QString>("linkName");
    QTest::newRow("same name") << "Blue";
    QTest::newRow("case twin") << "BLUE";
}

void TstHostileSkin::linkedSkinFolderIsRefused()
{
    QFETCH(QString, linkName);
    Outside outside;
    QTemporaryDir temp;
    const QString parent = temp.path() + "/";
    QVERIFY(QFile::link(outside.path("elsewhere"), parent + linkName));
    const auto before = hostile::snapshot(outside.dir.path());

    SkinModel model;
    const LoadSkinResult loaded = load(model, testdata::collectionSkin(QStringLiteral("Aurore")));
    QVERIFY(loaded.ok());
    ScriptedServices services;
    services.defaultYes = true;
    const SaveResult saved = WriteSkinFolder(model, parent, QStringLiteral("Blue"), {}, {services, texts(), {}});
    QCOMPARE(saved.outcome, Outcome::Failed);
    QCOMPARE(saved.stage, QStringLiteral("Dossier"));
    QVERIFY(saved.error.contains("link"));
    for (const auto &message : services.messages)
        QVERIFY(message.buttons != Services::Buttons::YesNo); // refused before "replace?"
    QCOMPARE(hostile::snapshot(outside.dir.path()), before);
}

// On the card, qbshell/ or qbshell/skin/ as a link would take the save off the card.
void TstHostileSkin::linkedCardFoldersAreRefused()
{
    for (const char *linked : {"qbshell", "qbshell/skin"}) {
        Outside outside;
        QTemporaryDir card;
        const QString root = card.path() + "/";
        if (QByteArray(linked) == "qbshell/skin")
            QVERIFY(QDir(root).mkdir("qbshell"));
        QVERIFY(QFile::link(outside.path("elsewhere"), root + QString::fromLatin1(linked)));
        const auto before = hostile::snapshot(outside.dir.path());

        SkinModel model;
        load(model, testdata::collectionSkin(QStringLiteral("Aurore")));
        ScriptedServices services;
        services.defaultYes = true;
        const SaveResult saved = SaveOntoCard(model, root, {}, {services, texts(), {}});
        QCOMPARE(saved.outcome, Outcome::Failed);
        QCOMPARE(saved.stage, QStringLiteral("Dossier"));
        QCOMPARE(hostile::snapshot(outside.dir.path()), before);
    }
}

// 1-bit PNGs of 8000x8000 named as every component: each is refused by its header, reported
// too large, and the default stands in.
// A named pipe called like a skin file would block the load that opened it: it is no file.
void TstHostileSkin::pipesAreNotOpened()
{
#ifdef Q_OS_UNIX
    QTemporaryDir temp;
    const QString folder = temp.filePath("Pipes/");
    QVERIFY(QDir().mkpath(folder + "ico"));
    for (const char *name : {"logo.bmp", "SKIN.INI", "startup.mp3", "ico/nds.bmp", "Preview.jpg"})
        QCOMPARE(::mkfifo(QFile::encodeName(folder + QString::fromLatin1(name)).constData(), 0600), 0);

    SkinModel model;
    load(model, folder);
    SkinModel plain;
    load(plain, defaultFolder());
    QCOMPARE(model.canvas(0).image(), plain.canvas(0).image());
    QCOMPARE(model.startupSound(), defaultFolder() + "startup.mp3");
    QCOMPARE(model.setting("Title"), QStringLiteral("Pipes"));
#else
    QSKIP("no named pipes here");
#endif
}

void TstHostileSkin::pictureBombTakesTheDefaults()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath("Bomb/");
    QVERIFY(QDir().mkpath(folder + "ico"));
    const QByteArray bomb = hostile::monoPng({8000, 8000});
    QVERIFY(bomb.size() < 64 * 1024);
    for (const skin::ComponentInfo &info : skin::kComponents)
        QVERIFY(testdata::writeBytes(folder + QString::fromLatin1(info.file.data(), qsizetype(info.file.size())), bomb));

    SkinModel model;
    const LoadSkinResult loaded = load(model, folder);
    QCOMPARE(loaded.failures.size(), skin::kComponents.size());
    for (const LoadFailure &failure : loaded.failures)
        QVERIFY2(failure.reason.startsWith("too large"), qPrintable(failure.file + ": " + failure.reason));
    QCOMPARE(model.indicator("Rlogo"), State::NotDealt);
    QCOMPARE(model.canvas(0).image().size(), QSize(256, 192));
}

// Pictures each within the per-picture limit stop being decoded once the load's budget is
// spent; the rest take the defaults and say why.
void TstHostileSkin::budgetBoundsTheWholeLoad()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath("Heavy/");
    QVERIFY(QDir().mkpath(folder + "ico"));
    const QSize side(400, 400);
    const QByteArray heavy = hostile::monoPng(side);
    for (const skin::ComponentInfo &info : skin::kComponents)
        QVERIFY(testdata::writeBytes(folder + QString::fromLatin1(info.file.data(), qsizetype(info.file.size())), heavy));

    // Room for five such pictures and a little more: the sixth does not fit.
    const qint64 budget = 5 * picture::decodedBytes(side) + 1000;
    SkinModel model;
    const LoadSkinResult loaded = load(model, folder, budget);
    QCOMPARE(qsizetype(loaded.failures.size()), qsizetype(skin::kComponents.size()) - 5);
    for (const LoadFailure &failure : loaded.failures)
        QVERIFY2(failure.reason.contains("MiB"), qPrintable(failure.file + ": " + failure.reason));
    QCOMPARE(model.indicator("Rlogo"), State::Found); // the first ones, in load order
}

// A skin folder that cannot be listed is one failure of the open, not a report of defaults.
void TstHostileSkin::unlistableFolderFailsTheOpen()
{
    if (hostile::runningAsRoot())
        QSKIP("permissions do not stop root: a folder that cannot be listed cannot be made");
    QTemporaryDir temp;
    const QString folder = temp.filePath("Locked/");
    QVERIFY(testdata::copyTree(testdata::collectionSkin(QStringLiteral("Aurore")), folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner));

    SkinModel model;
    model.setSetting("Title", "Before");
    const LoadSkinResult loaded = load(model, folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!loaded.folderError.isEmpty());
    QCOMPARE(loaded.failures.size(), std::size_t(1));
    QCOMPARE(model.setting("Title"), QStringLiteral("Before"));
    QVERIFY(model.loadProblems().isEmpty());
}

QTEST_GUILESS_MAIN(TstHostileSkin)
#include "tst_hostileskin.moc"
