/*
 * Drives the library's skin-saving entry points against real temporary folders and checks what
 * lands on disk, what the user is asked and told, and how far the progress callback got. Each test
 * loads a skin from the test data into a SkinModel through load(), runs a save through a Run, then
 * compares the folder listing, file bytes and recorded messages with what it expects. Scripted
 * services stand in for the user: queued yes/no and dialog answers are consumed in order, and
 * every box shown is recorded with its buttons and title. Interface texts come from one built-in
 * table shared by all tests, so expected messages are built from the same keys the library uses.
 */
#include "i18n/InterfaceTexts.h"
#include "library/LoadSkinComponents.h"
#include "library/SkinName.h"
#include "library/WriteSkinFolder.h"
#include "platform/AudioProbe.h"
#include "platform/FolderLookup.h"
#include "platform/SafeFile.h"
#include "platform/ScriptedServices.h"
#include "platform/WebAddresses.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"
#include "support/Tones.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace library;
using Outcome = SaveResult::Outcome;

namespace {

// Copies exactly text.size() Latin-1 characters, because a string_view need not end in a
// terminator; used to turn component file names from the skin table into QStrings.
QString name(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

using testdata::collectionSkin;
using testdata::copySkin;

// Built once on first use, as a function-local static, and then shared by every test and every
// Run, so expected and displayed texts come from the same table.
const InterfaceTexts &texts()
{
    static const InterfaceTexts table = InterfaceTexts::builtIn();
    return table;
}
// Looks a key up in the shared table; the key is treated as Latin-1.
QString text(const char *key) { return texts().text(QString::fromLatin1(key)); }
// Every box a save shows is expected to carry this title: a fixed prefix joined to the text for
// one key.
QString saveTitle() { return QStringLiteral("Palomir: ") + text("Code01012"); }

// The folder must end in a slash, since the ini path is built by plain concatenation. Missing
// parts fall back to the default skin in the test data; the result is returned for tests that
// check ok() or the interruption state.
LoadSkinResult load(SkinModel &model, const QString &folder)
{
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    LoadSkinOptions options;
    options.defaultFolder = testdata::sourceData() + QStringLiteral("/Defaut/");
    options.programPage = webaddress::programPage();
    return LoadSkinComponents(model, options);
}

// Every save of a suite records its progress and its boxes.
struct Run {
    // Records every message and dialog, and answers from the queued yesNoAnswers and dialogAnswers
    // or from defaultYes; with none queued and defaultYes unset, a question counts as No, which is
    // why a plain Run refuses any replacement.
    ScriptedServices services;
    // Each value the save reported, in order; the first is 0 and the last equals result.progress
    // on a completed save.
    QList<int> progress;
    SaveResult result;

    // The callback captures this, so the Run must stay where it is for as long as the save runs. A
    // QCOMPARE failing inside the lambda returns only from the lambda, but the failure is still
    // recorded for the test.
    SaveContext context()
    {
        return {services, texts(), [this](int value, int maximum) {
                    QCOMPARE(maximum, kSaveProgressMaximum);
                    progress << value;
                }};
    }
    // A message with OK and Cancel buttons is counted as a notice, and any other as a question, so
    // questions() is simply the rest of the list.
    QStringList notices() const
    {
        QStringList list;
        for (const auto &m : services.messages) {
            if (m.buttons == Services::Buttons::OkCancel)
                list << m.text;
        }
        return list;
    }
    int questions() const { return int(services.messages.size() - notices().size()); }
};

// The load leaves the menu background's mode in the document; the options are the defaults.
SaveOptions optionsFor(const LoadSkinResult &)
{
    // The argument is ignored, so every caller gets default options whatever was loaded.
    return SaveOptions();
}

// The header fields the shell checks: 40-byte header, 24 bits, uncompressed, bottom-up.
void verifyShellBmp(const QString &path, QSize size)
{
    // Needs at least 54 bytes: the 14-byte file header plus the 40-byte info header. Offsets 14,
    // 18, 22, 28 and 30 hold the info-header size, width, height, bits per pixel and compression,
    // as the BMP format lays them out.
    const QByteArray bytes = testdata::readAll(path);
    QVERIFY2(bytes.size() >= 54, qPrintable(path));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(testdata::le32(bytes, 14), 40u);
    QCOMPARE(int(testdata::le32(bytes, 18)), size.width());
    QCOMPARE(int(testdata::le32(bytes, 22)), size.height()); // positive: bottom-up
    QCOMPARE(testdata::le16(bytes, 28), quint16(24));
    QCOMPARE(testdata::le32(bytes, 30), 0u);
}

// Lists the files under folder as paths relative to it, with '/' before names inside sub-folders;
// empty folders add nothing and hidden entries are skipped because the filter lacks QDir::Hidden.
// Each level is sorted, so the result can be compared with a sorted expected list.
QStringList filesIn(const QString &folder)
{
    QStringList names;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir()) {
            for (const QString &inner : filesIn(entry.filePath()))
                names << entry.fileName() + QLatin1Char('/') + inner;
        } else {
            names << entry.fileName();
        }
    }
    names.sort();
    return names;
}

// A loaded Aurore saved once into `parent` as "Aurore".
void saveAurore(const QString &parent)
{
    // A fresh model, no scripted answers and an empty progress callback. The parent must not
    // already hold an Aurore folder, since the unanswered replace question would count as No and
    // the outcome would not be Saved.
    SkinModel model;
    const LoadSkinResult loaded = load(model, collectionSkin(QStringLiteral("Aurore")));
    ScriptedServices services;
    const SaveResult result = WriteSkinFolder(model, parent, QStringLiteral("Aurore"), optionsFor(loaded),
                                              {services, texts(), {}});
    // A failure here returns only from this helper; the test is marked failed but its own steps go
    // on.
    QCOMPARE(result.outcome, Outcome::Saved);
}

} // namespace

// Every slot builds its own temporary folders, so the tests do not depend on each other's order;
// the _data slots supply rows to the slot of the same name.
class TstWriteSkinFolder : public QObject
{
    Q_OBJECT

private slots:
    void savedSkinReopensIdentical();
    void optionsChooseTheOptionalFiles_data();
    void optionsChooseTheOptionalFiles();
    void replacingAsksTwice_data();
    void replacingAsksTwice();
    void replacingLeavesNoCaseTwins();
    void savingOntoItselfKeepsTheSounds();
    void identicalFileIsNotCopiedAgain();
    void failureStopsWithOneNotice_data();
    void failureStopsWithOneNotice();
    void readOnlyFolderFails();
    void folderFailureComesBeforeAnyItem_data();
    void folderFailureComesBeforeAnyItem();
    void brokenFilesAskBeforeTheDefaults();
    void replacingRemovesTheOldSkinsOptionalFiles();
    void folderFoundRegardlessOfCase();
    void crossedSoundsBothArrive();
    void goneSoundIsNamed();
    void soundsAreConvertedAndNamed();
    void leftoverTemporaryFilesAreSwept();
    void wholeFolderReplaced_data();
    void wholeFolderReplaced();
    void interruptedSaveIsCompletedOnOpen();
    void skinNames_data();
    void skinNames();
    void everyEntryRefusesABadTitle();
    void collectionEntry();
    void cardEntry_data();
    void cardEntry();
    void saveAsEntry();
};

// Loaded from a copy whose names are all upper case, saved, reopened: the same canvases
// pixel for pixel and the same settings, with every file as the shell wants it.
void TstWriteSkinFolder::savedSkinReopensIdentical()
{
    // Every name of the copy is upper-cased, so the save must write each file under the name and
    // case the shell expects, whatever was read.
    QTemporaryDir temp;
    const QString upper = temp.filePath(QStringLiteral("AURORE")) + QLatin1Char('/');
    copySkin(collectionSkin(QStringLiteral("Aurore")), upper, [](const QString &n) { return n.toUpper(); });
    SkinModel model;
    const LoadSkinResult loaded = load(model, upper);
    QVERIFY(loaded.ok());
    QCOMPARE(model.indicator(QStringLiteral("Rlogo")), SkinModel::ReportState::Found);

    const QString collection = temp.filePath(QStringLiteral("Collection")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(collection));
    Run run;
    // The collection exists but holds no Aurore, so no question is asked and both folders are
    // created.
    run.result = WriteSkinFolder(model, collection, QStringLiteral("Aurore"), optionsFor(loaded), run.context());

    QCOMPARE(run.result.outcome, Outcome::Saved);
    // 46 is the start 0, then 2 once the two folders exist, then one step for each of 44 items,
    // ending at 2 + 44 = 46.
    QCOMPARE(run.result.progress, 46);
    QCOMPARE(run.progress.first(), 0);
    QCOMPARE(run.progress.last(), 46);
    QCOMPARE(run.progress.size(), 2 + 44); // the start, the two folders, then each item
    QCOMPARE(run.progress[1], 2);
    QCOMPARE(run.questions(), 0);
    // The only notice is the completion box, under the save title checked next.
    QCOMPARE(run.notices(), QStringList{text("Code01020")});
    QCOMPARE(run.services.messages.last().title, saveTitle());

    const QString saved = collection + QStringLiteral("Aurore/");
    QCOMPARE(run.result.folder, saved);
    QStringList expected;
    // The expected list holds each component file of the table plus the four extras, and nothing
    // else; any stray or case-twin file would make the comparison fail.
    for (const skin::ComponentInfo &info : skin::kComponents) {
        expected << name(info.file);
        verifyShellBmp(saved + name(info.file), QSize(info.width, info.height));
    }
    expected << QStringLiteral("SKIN.INI") << QStringLiteral("startup.mp3") << QStringLiteral("shutdown.mp3")
             << QStringLiteral("Preview.jpg");
    expected.sort();
    QCOMPARE(filesIn(saved), expected);
    // The start-up sound and the preview are expected byte for byte as read from the upper-case
    // copy, under their new names.
    QCOMPARE(testdata::readAll(saved + QStringLiteral("startup.mp3")), testdata::readAll(upper + QStringLiteral("STARTUP.MP3")));
    QCOMPARE(testdata::readAll(saved + QStringLiteral("Preview.jpg")), testdata::readAll(upper + QStringLiteral("PREVIEW.JPG")));

    SkinModel reopened;
    const LoadSkinResult again = load(reopened, saved);
    QVERIFY(again.ok());
    // Every indicator but RPLM and RURL must be found after reopening.
    for (const QString &indicator : SkinModel::indicatorNames()) {
        if (indicator != QLatin1String("RPLM") && indicator != QLatin1String("RURL"))
            QVERIFY2(reopened.indicator(indicator) == SkinModel::ReportState::Found, qPrintable(indicator));
    }
    // Canvases are compared as images, pixel for pixel, and each failure names the component's
    // file.
    for (int i = 0; i < SkinModel::componentCount(); ++i)
        QVERIFY2(reopened.canvas(i).image() == model.canvas(i).image(), skin::kComponents[std::size_t(i)].file.data());
    for (const QString &setting : SkinModel::settingNames())
        QCOMPARE(reopened.setting(setting), model.setting(setting));
    for (int r = 0; r < SkinModel::windowRectCount(); ++r)
        QVERIFY(reopened.windowRect(r) == model.windowRect(r));
}

void TstWriteSkinFolder::optionsChooseTheOptionalFiles_data()
{
    // Each row but "all" turns off one option: the qbmenub copy, the menu-background picture, or
    // the preview.
    QTest::addColumn<bool>("qbmenub");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("preview");
    QTest::newRow("all") << true << true << true;
    QTest::newRow("no qbmenub copy") << false << true << true;
    QTest::newRow("plain menu background") << true << false << true;
    QTest::newRow("no preview copy") << true << true << false;
}

void TstWriteSkinFolder::optionsChooseTheOptionalFiles()
{
    QFETCH(bool, qbmenub);
    QFETCH(bool, picture);
    QFETCH(bool, preview);
    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Aurore")));
    QTemporaryDir temp;
    SaveOptions options;
    options.copyQbmenub = qbmenub;
    // The menu background's mode lives in the model, not in SaveOptions, so the row sets it there.
    model.setMenuBackgroundMode(picture ? MenuBackgroundMode::Picture : MenuBackgroundMode::PlainColour);
    options.savePreview = preview;
    Run run;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Blue"), options, run.context());

    QCOMPARE(run.result.outcome, Outcome::Saved);
    // Skipped items still step the progress, so a fresh save always ends at 46.
    QCOMPARE(run.result.progress, 46); // the optional items count all the same
    const QString saved = temp.filePath(QStringLiteral("Blue/"));
    QCOMPARE(QFileInfo::exists(saved + QStringLiteral("qbmenub.bmp")), qbmenub);
    QCOMPARE(QFileInfo::exists(saved + QStringLiteral("submenu.bmp")), picture);
    QCOMPARE(QFileInfo::exists(saved + QStringLiteral("Preview.jpg")), preview);
    // qbmenu.bmp is written whatever the options say.
    QVERIFY(QFileInfo::exists(saved + QStringLiteral("qbmenu.bmp")));
}

void TstWriteSkinFolder::replacingAsksTwice_data()
{
    // Answers are consumed in order: the first to the question about replacing the skin, the
    // second to the one about its settings file; with one No the second question is never asked.
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("picturesRewritten");
    QTest::addColumn<bool>("iniRewritten");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("replace all") << QList<bool>{true, true} << Outcome::Saved << true << true
                                 << QStringList{text("Code01020")};
    // One closing message says what was written and what was not.
    QTest::newRow("keep SKIN.INI") << QList<bool>{true, false} << Outcome::Saved << true << false
                                   << QStringList{text("Code01020") + QLatin1Char('\n') + text("Code09011")};
    // A refused replace writes nothing and yields only the refusal notice.
    QTest::newRow("keep the skin") << QList<bool>{false} << Outcome::Refused << false << false
                                   << QStringList{text("Code01009")};
}

void TstWriteSkinFolder::replacingAsksTwice()
{
    QFETCH(QList<bool>, answers);
    QFETCH(Outcome, outcome);
    QFETCH(bool, picturesRewritten);
    QFETCH(bool, iniRewritten);
    QFETCH(QStringList, notices);

    QTemporaryDir temp;
    saveAurore(temp.path());
    const QString saved = temp.filePath(QStringLiteral("Aurore/"));
    // The same marker goes into a skin picture, the settings file and a file that is not the
    // skin's, so each can be checked for being rewritten or kept.
    const QByteArray mark = "left by hand";
    QVERIFY(testdata::writeBytes(saved + QStringLiteral("logo.bmp"), mark));
    QVERIFY(testdata::writeBytes(saved + QStringLiteral("SKIN.INI"), mark));
    QVERIFY(testdata::writeBytes(saved + QStringLiteral("notes.txt"), mark));

    SkinModel model;
    const LoadSkinResult loaded = load(model, collectionSkin(QStringLiteral("Aurore")));
    Run run;
    run.services.yesNoAnswers = answers;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), optionsFor(loaded), run.context());

    QCOMPARE(run.result.outcome, outcome);
    // One question for each queued answer: two when the skin is replaced, one when it is refused.
    QCOMPARE(run.questions(), answers.size());
    // The question names the folder it is about.
    QCOMPARE(run.services.messages.first().text, text("Code01013") + QLatin1Char('\n') + text("Code01014")
                                                     + QLatin1Char('\n') + QDir::toNativeSeparators(temp.filePath("Aurore")));
    QCOMPARE(run.services.messages.first().title, saveTitle());
    QCOMPARE(run.notices(), notices);
    // A completed replace ends at 44, two below a fresh save's 46; a refused one never moves from
    // 0.
    QCOMPARE(run.result.progress, outcome == Outcome::Saved ? 44 : 0);
    // iniSkipped holds only when the second question was asked and answered No.
    QCOMPARE(run.result.iniSkipped, answers.size() == 2 && !answers[1]);
    QCOMPARE(testdata::readAll(saved + QStringLiteral("logo.bmp")) != mark, picturesRewritten);
    QCOMPARE(testdata::readAll(saved + QStringLiteral("SKIN.INI")) != mark, iniRewritten);
    QCOMPARE(testdata::readAll(saved + QStringLiteral("notes.txt")), mark); // other files stay
}

// A folder holding lower-case skin.ini and an upper-case LOGO.BMP ends with one of each.
void TstWriteSkinFolder::replacingLeavesNoCaseTwins()
{
    // The old folder holds a lower-case settings file, an upper-case picture and an upper-case ICO
    // folder with an upper-case icon, so every name clashes in case with what the save writes.
    QTemporaryDir temp;
    const QString target = temp.filePath(QStringLiteral("Blue/"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("ICO")));
    QVERIFY(testdata::writeBytes(target + QStringLiteral("skin.ini"), "[SkinInfo]\r\nTitle=Old\r\n"));
    QVERIFY(testdata::writeBytes(target + QStringLiteral("LOGO.BMP"), "old"));
    QVERIFY(testdata::writeBytes(target + QStringLiteral("ICO/BMP.BMP"), "old"));

    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Lagon")));
    Run run;
    // defaultYes answers Yes to both questions without queueing them.
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Blue"), {}, run.context());

    QCOMPARE(run.result.outcome, Outcome::Saved);
    QCOMPARE(run.result.progress, 44);
    QCOMPARE(run.questions(), 2); // the skin, then its settings file
    const QStringList files = filesIn(target);
    QVERIFY(files.contains(QStringLiteral("SKIN.INI")));
    QVERIFY(!files.contains(QStringLiteral("skin.ini")));
    QVERIFY(files.contains(QStringLiteral("logo.bmp")));
    QVERIFY(!files.contains(QStringLiteral("LOGO.BMP")));
    // The icons go into the folder's own ICO, not a second ico beside it.
    QVERIFY(files.contains(QStringLiteral("ICO/bmp.bmp")));
    QVERIFY(!files.contains(QStringLiteral("ICO/BMP.BMP")));
    // On a case-sensitive file system a separate "ico" folder could appear beside ICO; the test
    // expects the existing one to be used.
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("ico")));
    // The new settings file carries Lagon's title, so the old file was replaced and not kept
    // beside it.
    QVERIFY(testdata::readAll(target + QStringLiteral("SKIN.INI")).contains("Title=Lagon"));
}

// A skin saved back into the folder it was opened from keeps its sounds and preview, also
// when their names differ in case from what the save writes.
void TstWriteSkinFolder::savingOntoItselfKeepsTheSounds()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("Aurore/"));
    // Only these two names are upper-cased; shutdown.mp3 keeps its name, so both cases of the rule
    // are covered.
    copySkin(collectionSkin(QStringLiteral("Aurore")), folder, [](const QString &n) {
        return n == QLatin1String("startup.mp3") || n == QLatin1String("Preview.jpg") ? n.toUpper() : n;
    });
    const QByteArray startup = testdata::readAll(folder + QStringLiteral("STARTUP.MP3"));
    const QByteArray shutdown = testdata::readAll(folder + QStringLiteral("shutdown.mp3"));
    const QByteArray preview = testdata::readAll(folder + QStringLiteral("PREVIEW.JPG"));
    // Empty reads would make the later comparisons pass trivially, so real contents are required
    // first.
    QVERIFY(!startup.isEmpty() && !shutdown.isEmpty() && !preview.isEmpty());

    SkinModel model;
    const LoadSkinResult loaded = load(model, folder);
    // The model keeps the path as found on disk, in its upper-case spelling.
    QCOMPARE(model.startupSound(), folder + QStringLiteral("STARTUP.MP3"));
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), optionsFor(loaded), run.context());

    QCOMPARE(run.result.outcome, Outcome::Saved);
    // Saving onto an existing folder ends at 44, as for any replace.
    QCOMPARE(run.result.progress, 44);
    QCOMPARE(testdata::readAll(folder + QStringLiteral("STARTUP.MP3")), startup);
    QCOMPARE(testdata::readAll(folder + QStringLiteral("shutdown.mp3")), shutdown);
    QCOMPARE(testdata::readAll(folder + QStringLiteral("PREVIEW.JPG")), preview);
    const QStringList files = filesIn(folder);
    // Neither a lower-case twin is created nor the upper-case file renamed.
    QVERIFY(!files.contains(QStringLiteral("startup.mp3")));
    QVERIFY(!files.contains(QStringLiteral("Preview.jpg")));
}

// A destination that is a hard link to the source is that file: it stays the same file,
// where a copy would have replaced it with a new one.
void TstWriteSkinFolder::identicalFileIsNotCopiedAgain()
{
    QTemporaryDir temp;
    saveAurore(temp.path());
    const QString target = temp.filePath(QStringLiteral("Aurore/"));
    // The chosen sound lies outside the skin folder, and the skin's startup.mp3 is then made a
    // hard link to it.
    const QString sound = temp.filePath(QStringLiteral("own-startup.mp3"));
    QVERIFY(testdata::writeBytes(sound, "ID3 my own sound"));
    QVERIFY(QFile::remove(target + QStringLiteral("startup.mp3")));
    // ::link returns 0 on success; afterwards both names refer to one file on disk.
    QCOMPARE(::link(QFile::encodeName(sound).constData(), QFile::encodeName(target + QStringLiteral("startup.mp3")).constData()), 0);

    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Aurore")));
    model.setStartupSound(sound);
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), {}, run.context());

    QCOMPARE(run.result.outcome, Outcome::Saved);
    // isSameFile from the library must still hold after the save, so the destination was left in
    // place rather than replaced by a new copy.
    QVERIFY(isSameFile(sound, target + QStringLiteral("startup.mp3")));
    // The source bytes are unchanged, so nothing was written through the link either.
    QCOMPARE(testdata::readAll(sound), QByteArray("ID3 my own sound"));
}

void TstWriteSkinFolder::failureStopsWithOneNotice_data()
{
    // When asFolder is true, a non-empty folder takes the item's name; otherwise a plain file
    // takes the name of the icon folder.
    QTest::addColumn<QString>("obstacle"); // made in the existing skin folder
    QTest::addColumn<bool>("asFolder");
    // The stage name the save reports and that its failure notice ends with.
    QTest::addColumn<QString>("stage");
    // The value expected both in result.progress and as the last callback value when the save
    // stops at that stage.
    QTest::addColumn<int>("progress");
    // Replacing: 0, then 5 screens, the bars, the menu background, 10 icons, 24 commands, ...
    QTest::newRow("screen") << "client.bmp" << true << "Images des menus" << 2;
    QTest::newRow("menu bar copy") << "qbmenub.bmp" << true << "qbmenub copy" << 5;
    QTest::newRow("menu background") << "submenu.bmp" << true << "Image Submenu" << 6;
    QTest::newRow("icon folder") << "ico" << false << "Image Icônes" << 7;
    QTest::newRow("command") << "titlea.bmp" << true << "Image Commandes" << 37;
    QTest::newRow("settings") << "SKIN.INI" << true << "Skin.ini" << 41;
    QTest::newRow("start-up sound") << "startup.mp3" << true << "Audio StartUp" << 42;
    QTest::newRow("shut-down sound") << "shutdown.mp3" << true << "Audio ShutDown" << 43;
    QTest::newRow("preview") << "Preview.jpg" << true << "Preview copy" << 44;
}

// A failure at any stage stops the save with one notice naming the stage, and no
// completion box; nothing is put in place and no temporary file stays.
void TstWriteSkinFolder::failureStopsWithOneNotice()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, asFolder);
    QFETCH(QString, stage);
    QFETCH(int, progress);

    QTemporaryDir temp;
    const QString target = temp.filePath(QStringLiteral("Aurore/"));
    QVERIFY(QDir().mkpath(target));
    // The "inside" entry keeps the obstacle folder from being empty.
    if (asFolder)
        QVERIFY(QDir().mkpath(target + obstacle + QStringLiteral("/inside")));
    else
        QVERIFY(testdata::writeBytes(target + obstacle, "a file"));
    // Snapshot of what the folder held before, for checking that a failed save changes none of it.
    const QStringList before = filesIn(target);

    SkinModel model;
    const LoadSkinResult loaded = load(model, collectionSkin(QStringLiteral("Aurore")));
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), optionsFor(loaded), run.context());

    QCOMPARE(run.result.outcome, Outcome::Failed);
    QCOMPARE(run.result.stage, stage);
    QVERIFY(!run.result.error.isEmpty());
    // The notice is the text for one key, then " :" and the stage name, with no space after the
    // colon.
    QCOMPARE(run.notices(), QStringList{text("Code01011") + QStringLiteral(" :") + stage});
    QCOMPARE(run.services.messages.last().title, saveTitle());
    QCOMPARE(run.result.progress, progress);
    QCOMPARE(run.progress.last(), progress);

    // Its result is not checked: in the row where "ico" is a file, this call simply fails. filesIn
    // lists no empty folders either way.
    QDir(target).mkpath(QStringLiteral("ico")); // made by the save unless the obstacle is there
    QStringList after = filesIn(target);
    QCOMPARE(after, before);
}

// A folder we may not write into: the first file fails and nothing is half-written.
void TstWriteSkinFolder::readOnlyFolderFails()
{
    // The effective user id 0 is not stopped by mode bits, so the test cannot fail the save there.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the super-user");
    QTemporaryDir temp;
    saveAurore(temp.path());
    const QString target = temp.filePath(QStringLiteral("Aurore/"));
    const QByteArray logo = testdata::readAll(target + QStringLiteral("logo.bmp"));
    // Read and search only: entries can be listed and read but not created, renamed or removed.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner));

    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Lagon")));
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), {}, run.context());
    // Write permission is restored before any check, so a failed QCOMPARE that returns early still
    // leaves a folder QTemporaryDir can delete.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(run.result.outcome, Outcome::Failed);
    // The first stage fails, and the old logo keeps its bytes.
    QCOMPARE(run.notices(), QStringList{text("Code01011") + QStringLiteral(" :Images des menus")});
    QCOMPARE(testdata::readAll(target + QStringLiteral("logo.bmp")), logo);
}

void TstWriteSkinFolder::folderFailureComesBeforeAnyItem_data()
{
    QTest::addColumn<QString>("entry");
    // Each row is one way the skin folder cannot be made, reached through one of three entry
    // points.
    QTest::newRow("parent missing") << "parent missing";
    QTest::newRow("name taken by a file") << "name taken by a file";
    QTest::newRow("collection cannot be made") << "collection cannot be made";
    QTest::newRow("card shell is a file") << "card shell is a file";
}

// The skin folder cannot be made: one notice naming "Dossier", no completion box, and
// nothing written anywhere.
void TstWriteSkinFolder::folderFailureComesBeforeAnyItem()
{
    QFETCH(QString, entry);
    QTemporaryDir temp;
    const QString root = temp.path() + QLatin1Char('/');
    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Lagon")));
    Run run;
    run.services.defaultYes = true;
    if (entry == QLatin1String("parent missing")) {
        // The parent folder does not exist and is not created.
        run.result = WriteSkinFolder(model, root + QStringLiteral("absent/"), QStringLiteral("Blue"), {}, run.context());
    } else if (entry == QLatin1String("name taken by a file")) {
        // A plain file already has the skin's name.
        QVERIFY(testdata::writeBytes(root + QStringLiteral("Blue"), "a file"));
        run.result = WriteSkinFolder(model, root, QStringLiteral("Blue"), {}, run.context());
    } else if (entry == QLatin1String("collection cannot be made")) {
        // The collection's own parent is missing, so even the collection cannot be made;
        // defaultYes agrees to creating it.
        run.result = SaveIntoCollection(model, root + QStringLiteral("absent/Collection/"), {}, run.context());
    } else {
        // On the card entry, a plain file takes the name of the shell folder.
        QVERIFY(testdata::writeBytes(root + QStringLiteral("qbshell"), "a file"));
        run.result = SaveOntoCard(model, root, {}, run.context());
    }

    QCOMPARE(run.result.outcome, Outcome::Failed);
    QCOMPARE(run.result.stage, QStringLiteral("Dossier"));
    QCOMPARE(run.notices(), QStringList{text("Code01011") + QStringLiteral(" :Dossier")});
    QCOMPARE(run.result.progress, 0);
    // At most the one file a row put in the way; no folder of any kind is left at the root.
    QVERIFY(filesIn(root).size() <= 1); // only the file set up in the way
    QVERIFY(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// A skin whose titlea.bmp is broken: saving asks first, naming the file; No writes nothing,
// Yes writes the default picture for it and the skin's own files beside it.
void TstWriteSkinFolder::brokenFilesAskBeforeTheDefaults()
{
    QTemporaryDir temp;
    // A copy of Aurore whose titlea.bmp starts like a bitmap but holds no picture.
    const QString broken = temp.filePath(QStringLiteral("Cassee/"));
    QVERIFY(testdata::copyTree(collectionSkin(QStringLiteral("Aurore")), broken));
    QVERIFY(testdata::writeBytes(broken + QStringLiteral("titlea.bmp"), "BM not a picture"));

    SkinModel model;
    // Lagon is loaded into the same model first, so the later load replaces a skin rather than
    // starting from an empty model.
    load(model, collectionSkin(QStringLiteral("Lagon")));
    const LoadSkinResult loaded = load(model, broken);
    // Exactly one load problem is expected: the broken titlea.bmp.
    QCOMPARE(model.loadProblems().size(), 1);

    const QString parent = temp.filePath(QStringLiteral("Out/"));
    QVERIFY(QDir().mkpath(parent));
    // The expected question: the text for one key, the broken file's name, then the text for
    // another key, one per line.
    const QString question = text("Code01060") + QStringLiteral("\ntitlea.bmp\n")
        + text("Code01061");
    // Three entry points share the same refusal checks: the plain folder writer, the collection
    // and the save-as dialog.
    const std::array<std::function<SaveResult(Run &)>, 3> entries = {
        [&](Run &run) { return WriteSkinFolder(model, parent, QStringLiteral("Copie"), optionsFor(loaded), run.context()); },
        [&](Run &run) { return SaveIntoCollection(model, parent, optionsFor(loaded), run.context()); },
        [&](Run &run) {
            // The dialog's answer is queued, but the check below expects no dialog at all, since
            // the question comes and is refused first.
            run.services.dialogAnswers << parent + QStringLiteral("Copie");
            return SaveSkinAs(model, optionsFor(loaded), run.context());
        },
    };
    for (const auto &entry : entries) {
        Run refused;
        refused.services.yesNoAnswers = {false};
        refused.result = entry(refused);
        QCOMPARE(refused.result.outcome, Outcome::Refused);
        QCOMPARE(refused.services.messages.first().text, question);
        QCOMPARE(refused.questions(), 1);
        QCOMPARE(refused.notices(), QStringList{text("Code01009")});
        QVERIFY(refused.services.dialogs.isEmpty());
        // parent stays empty after every refusal.
        QCOMPARE(filesIn(parent), QStringList());
    }

    Run accepted;
    accepted.services.yesNoAnswers = {true};
    // Yes is queued only once, so a second question would find no answer and be refused.
    accepted.result = WriteSkinFolder(model, parent, QStringLiteral("Copie"), optionsFor(loaded), accepted.context());
    QCOMPARE(accepted.result.outcome, Outcome::Saved);
    QCOMPARE(accepted.questions(), 1); // asked once, not again by the folder writer
    SkinModel reopened;
    load(reopened, parent + QStringLiteral("Copie/"));
    const int titlea = skin::componentIndex("titlea.bmp");
    const int titled = skin::componentIndex("titled.bmp");
    SkinModel defaults;
    load(defaults, testdata::sourceData() + QStringLiteral("/Defaut/"));
    SkinModel aurore;
    load(aurore, collectionSkin(QStringLiteral("Aurore")));
    // The broken component takes the default skin's picture while a sound one, titled.bmp, keeps
    // Aurore's.
    QCOMPARE(reopened.canvas(titlea).image(), defaults.canvas(titlea).image());
    QCOMPARE(reopened.canvas(titled).image(), aurore.canvas(titled).image());
}

// Saving Lagon over a saved Aurore: Aurore's bar variant, menu background and thumbnail
// must not stay to be read as Lagon's. A skin saved back into its own folder keeps them.
void TstWriteSkinFolder::replacingRemovesTheOldSkinsOptionalFiles()
{
    QTemporaryDir temp;
    saveAurore(temp.path());
    const QString target = temp.filePath(QStringLiteral("Aurore/"));
    // An old thumbnail in another format and case sits beside the usual preview.
    QVERIFY(testdata::writeBytes(target + QStringLiteral("PREVIEW.BMP"), "an old thumbnail"));
    QVERIFY(testdata::writeBytes(target + QStringLiteral("notes.txt"), "mine"));
    const QStringList optional{QStringLiteral("qbmenub.bmp"), QStringLiteral("submenu.bmp"), QStringLiteral("Preview.jpg"),
                               QStringLiteral("PREVIEW.BMP")};
    for (const QString &file : optional)
        QVERIFY2(QFileInfo::exists(target + file), qPrintable(file));

    SkinModel model;
    const LoadSkinResult lagon = load(model, collectionSkin(QStringLiteral("Lagon")));
    SaveOptions options = optionsFor(lagon);
    // With the qbmenub copy off, the old qbmenub.bmp must still go rather than be left behind.
    options.copyQbmenub = false;
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), options, run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    const QStringList files = filesIn(target);
    // None of the four optional files of the old skin may remain under any of these names.
    for (const QString &file : optional)
        QVERIFY2(!files.contains(file), qPrintable(file));
    // A file that was never the skin's stays, and the always-written qbmenu.bmp is there.
    QVERIFY(files.contains(QStringLiteral("notes.txt")));
    QVERIFY(files.contains(QStringLiteral("qbmenu.bmp")));

    // Its own folder: the files are the skin's own, kept whatever the options.
    const QString own = temp.filePath(QStringLiteral("Own/"));
    QVERIFY(testdata::copyTree(collectionSkin(QStringLiteral("Aurore")), own));
    SkinModel itself;
    load(itself, own);
    // Both optional copies are off, and the test expects all three optional files to stay because
    // the skin is saved back into the folder it was read from.
    SaveOptions none;
    none.copyQbmenub = false;
    none.savePreview = false;
    Run again;
    again.services.defaultYes = true;
    again.result = WriteSkinFolder(itself, temp.path(), QStringLiteral("Own"), none, again.context());
    QCOMPARE(again.result.outcome, Outcome::Saved);
    for (const QString &file : {QStringLiteral("qbmenub.bmp"), QStringLiteral("submenu.bmp"), QStringLiteral("Preview.jpg")})
        QVERIFY2(QFileInfo::exists(own + file), qPrintable(file));
}

// "aurore" beside "Aurore" is one folder on the card: the question is asked and the
// existing folder written into.
void TstWriteSkinFolder::folderFoundRegardlessOfCase()
{
    QTemporaryDir temp;
    saveAurore(temp.path());
    SkinModel model;
    const LoadSkinResult lagon = load(model, collectionSkin(QStringLiteral("Lagon")));
    Run refused;
    // A plain Run has no answer queued, so the replace question is refused.
    refused.result = WriteSkinFolder(model, temp.path(), QStringLiteral("aurore"), optionsFor(lagon), refused.context());
    QCOMPARE(refused.result.outcome, Outcome::Refused);
    // The question ends with the native path of the folder that exists, in its own case, not the
    // spelling that was asked for.
    QVERIFY(refused.services.messages.first().text.endsWith(QDir::toNativeSeparators(temp.filePath("Aurore"))));

    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("aurore"), optionsFor(lagon), run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    QCOMPARE(run.result.folder, temp.filePath(QStringLiteral("Aurore/")));
    // One folder in the parent, spelled as before.
    QCOMPARE(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Aurore")});
    QVERIFY(testdata::readAll(temp.filePath(QStringLiteral("Aurore/SKIN.INI"))).contains("Title=Lagon"));
}

// Each sound chosen as the other's file of the same folder: both are read before either
// is replaced, so they change places.
void TstWriteSkinFolder::crossedSoundsBothArrive()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("Aurore/"));
    QVERIFY(testdata::copyTree(collectionSkin(QStringLiteral("Aurore")), folder));
    // The two files must differ, or the swap could not be seen.
    const QByteArray startup = testdata::readAll(folder + QStringLiteral("startup.mp3"));
    const QByteArray shutdown = testdata::readAll(folder + QStringLiteral("shutdown.mp3"));
    QVERIFY(startup != shutdown);

    SkinModel model;
    const LoadSkinResult loaded = load(model, folder);
    // Start-up and shut-down each point at the other's file in the folder being written.
    model.setStartupSound(folder + QStringLiteral("shutdown.mp3"));
    model.setShutdownSound(folder + QStringLiteral("startup.mp3"));
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), optionsFor(loaded), run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    // Had either file been replaced before the other was read, both would end up with the same
    // bytes.
    QCOMPARE(testdata::readAll(folder + QStringLiteral("startup.mp3")), shutdown);
    QCOMPARE(testdata::readAll(folder + QStringLiteral("shutdown.mp3")), startup);
}

// A sound deleted after it was chosen is named in the completion box, not passed over.
void TstWriteSkinFolder::goneSoundIsNamed()
{
    QTemporaryDir temp;
    const QString sound = temp.filePath(QStringLiteral("jingle.mp3"));
    QVERIFY(testdata::writeBytes(sound, "ID3 jingle"));
    SkinModel model;
    const LoadSkinResult loaded = load(model, collectionSkin(QStringLiteral("Aurore")));
    model.setStartupSound(sound);
    // Removed after being chosen, so the model still holds its path.
    QVERIFY(QFile::remove(sound));

    Run run;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Copie"), optionsFor(loaded), run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    // A gone sound is named as the target file name, " : ", then the native path of the source.
    const QString named = QStringLiteral("startup.mp3 : ") + QDir::toNativeSeparators(sound);
    QCOMPARE(run.result.uncopiedSounds, QStringList{named});
    // One completion box: the completion text, then the text for another key, then the named
    // sound, one per line.
    QCOMPARE(run.notices(), QStringList{text("Code01020") + QLatin1Char('\n') + text("Code01062") + QLatin1Char('\n') + named});
    QVERIFY(!QFileInfo::exists(temp.filePath(QStringLiteral("Copie/startup.mp3"))));
    // The missing start-up sound is not written, while the shut-down sound is.
    QVERIFY(QFileInfo::exists(temp.filePath(QStringLiteral("Copie/shutdown.mp3"))));
}

// A WAV becomes an MP3 of its length (a cut one, of the part kept); a file the decoder
// cannot read is copied as it was; both are named in the completion box.
void TstWriteSkinFolder::soundsAreConvertedAndNamed()
{
    QTemporaryDir temp;
    const QString wav = temp.filePath(QStringLiteral("tone.wav"));
    // A tone of 1.2 seconds written in the WAV format.
    QVERIFY(tones::write(wav, tones::kWav, 1.2));
    const QString words = temp.filePath(QStringLiteral("words.mp3"));
    // 360 bytes of plain text under an .mp3 name, with no sound in it.
    QVERIFY(testdata::writeBytes(words, QByteArray("no sound ").repeated(40)));
    SkinModel model;
    const LoadSkinResult loaded = load(model, collectionSkin(QStringLiteral("Aurore")));
    model.setStartupSound(wav);
    model.setShutdownSound(words);

    SaveOptions options = optionsFor(loaded);
    // The first two values mark the part kept, 0.2 to 0.9, so the MP3 should last 0.9 − 0.2 = 0.7
    // seconds; the third value is only passed through here.
    options.startupCut = {0.2, 0.9, 0.1};
    Run run;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Sons"), options, run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    const QString converted = QStringLiteral("startup.mp3 : ") + QDir::toNativeSeparators(wav);
    const QString copied = QStringLiteral("shutdown.mp3 : ") + QDir::toNativeSeparators(words);
    QCOMPARE(run.result.convertedSounds, QStringList{converted});
    QCOMPARE(run.result.unconvertedSounds, QStringList{copied});
    // One box: the completion text, then a heading and its list for each kind of sound, each part
    // on its own line.
    QCOMPARE(run.notices(), QStringList{text("Code01020") + '\n' + text("Code09500") + '\n' + converted + '\n'
                                        + text("Code09501") + '\n' + copied});
    const audio::AudioProbe probe = audio::probeAudio(testdata::readAll(temp.filePath(QStringLiteral("Sons/startup.mp3"))));
    QCOMPARE(probe.kind, audio::AudioKind::Mpeg);
    // probe.mpeg is dereferenced without a check, relying on the kind compared just above; a
    // tolerance of 0.05 seconds around 0.7 is allowed.
    QVERIFY(std::abs(probe.mpeg->seconds - 0.7) <= 0.05);
    // The unreadable file arrives byte for byte.
    QCOMPARE(testdata::readAll(temp.filePath(QStringLiteral("Sons/shutdown.mp3"))), testdata::readAll(words));
}

// What an interrupted save left behind goes with the next save into that folder; a
// complete save leaves no temporary file of its own.
void TstWriteSkinFolder::leftoverTemporaryFilesAreSwept()
{
    QTemporaryDir temp;
    saveAurore(temp.path());
    const QString target = temp.filePath(QStringLiteral("Aurore/"));
    // Two files carrying the staging prefix, one at the top and one inside ico, stand for what an
    // interrupted save left.
    QVERIFY(testdata::writeBytes(target + QStringLiteral(".palomir-staged-1a2b-logo.bmp"), "half"));
    QVERIFY(testdata::writeBytes(target + QStringLiteral("ico/.palomir-staged-3c-nds.bmp"), "half"));
    // A hidden file without the staging prefix must be left alone.
    QVERIFY(testdata::writeBytes(target + QStringLiteral(".hidden-but-mine"), "mine"));

    SkinModel model;
    const LoadSkinResult loaded = load(model, collectionSkin(QStringLiteral("Aurore")));
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), optionsFor(loaded), run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    QStringList left;
    // QDir::Hidden is needed because the staged files start with a dot; the search goes into
    // sub-folders.
    QDirIterator it(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).fileName().startsWith(QLatin1String(".palomir-staged-")))
            left << file;
    }
    // No staged file is left anywhere in the folder, neither the planted ones nor any of the
    // save's own.
    QCOMPARE(left, QStringList());
    QCOMPARE(testdata::readAll(target + QStringLiteral(".hidden-but-mine")), QByteArray("mine"));
}

namespace {

// Returns the inode number of the path, or 0 when stat fails, so the caller must check a path that
// exists.
qulonglong inode(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qulonglong(st.st_ino) : 0;
}

} // namespace

void TstWriteSkinFolder::wholeFolderReplaced_data()
{
    // false lets the new folder take the old one's place; true forces the path that replaces files
    // in place under a journal.
    QTest::addColumn<bool>("journal");
    QTest::newRow("folders exchanged") << false;
    QTest::newRow("files under a journal") << true;
}

// Replacing a skin, whether the new folder takes the old one's place or the files are
// replaced in place: what is not the skin's stays (files, sub-folders, links as links), the
// case twin goes, and nothing of the save is left beside the folder or in it.
void TstWriteSkinFolder::wholeFolderReplaced()
{
    QFETCH(bool, journal);
    if (journal)
        qputenv("PALOMIR_FORCE_SAVE_JOURNAL", "1");
    // The guard unsets the variable when the test returns, also early after a failed check, so it
    // does not leak into later rows or tests.
    const auto restore = qScopeGuard([] { qunsetenv("PALOMIR_FORCE_SAVE_JOURNAL"); });
    QTemporaryDir temp;
    saveAurore(temp.path());
    const QString target = temp.filePath(QStringLiteral("Aurore/"));
    // The settings file is given a lower-case name, so the save has a case twin to remove.
    QVERIFY(QFile::rename(target + QStringLiteral("SKIN.INI"), target + QStringLiteral("skin.ini")));
    QVERIFY(QDir().mkpath(target + QStringLiteral("extra/deep")));
    QVERIFY(testdata::writeBytes(target + QStringLiteral("extra/deep/notes.txt"), "mine"));
    // A relative symbolic link to a file two folders down, to check that it stays a link.
    QVERIFY(QFile::link(QStringLiteral("extra/deep/notes.txt"), target + QStringLiteral("notes-link")));
    // Dropping read permission for others lets the test check that the folder's mode survives the
    // save.
    QVERIFY(QFile::setPermissions(target, QFile::permissions(target) & ~QFile::ReadOther));
    const qulonglong before = inode(target);

    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Lagon")));
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), {}, run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);

    // A new folder in the old one's place, or the same folder.
    QCOMPARE(inode(target) != before, !journal);
    QVERIFY(!(QFile::permissions(target) & QFile::ReadOther));
    const QStringList files = filesIn(target);
    QVERIFY(files.contains(QStringLiteral("SKIN.INI")));
    QVERIFY(!files.contains(QStringLiteral("skin.ini")));
    QVERIFY(testdata::readAll(target + QStringLiteral("SKIN.INI")).contains("Title=Lagon"));
    QCOMPARE(testdata::readAll(target + QStringLiteral("extra/deep/notes.txt")), QByteArray("mine"));
    // symLinkTarget returns an absolute path, hence the comparison with the target folder's own
    // file.
    QCOMPARE(QFileInfo(target + QStringLiteral("notes-link")).symLinkTarget(), target + QStringLiteral("extra/deep/notes.txt"));
    // Nothing else is left in the parent, hidden entries included: no staging or old folder beside
    // the skin.
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Aurore")});
    QVERIFY(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".palomir").isEmpty());

    // What a killed save left beside the folder goes with the next save of that skin only.
    QVERIFY(QDir().mkpath(temp.filePath(QStringLiteral(".palomir-staged-5e-Aurore/ico"))));
    QVERIFY(QDir().mkpath(temp.filePath(QStringLiteral(".palomir-staged-6f-Other"))));
    Run again;
    again.services.defaultYes = true;
    again.result = WriteSkinFolder(model, temp.path(), QStringLiteral("Aurore"), {}, again.context());
    QCOMPARE(again.result.outcome, Outcome::Saved);
    // Only the leftover named after Aurore goes; the other skin's stays.
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral(".palomir-staged-6f-Other"), QStringLiteral("Aurore")}));
}

// A save interrupted after its journal was written: the next open completes it (renames,
// removals and the case twin) before reading, and says so; the next save too.
void TstWriteSkinFolder::interruptedSaveIsCompletedOnOpen()
{
    QTemporaryDir temp;
    saveAurore(temp.path());
    const QString target = temp.filePath(QStringLiteral("Aurore/"));
    // Lagon's settings file supplies the new content the interrupted save was putting in place.
    const QString lagonIni = collectionSkin(QStringLiteral("Lagon")) + QStringLiteral("skin.ini");
    const QByteArray newIni = testdata::readAll(lagonIni);
    QVERIFY(!newIni.isEmpty());
    // The first line heads the journal; each further line is a tab-separated record. The checks
    // after the open show what they stand for: the staged settings file becomes SKIN.INI, the
    // lower-case skin.ini goes, and qbmenub.bmp is removed.
    const QString journal = QStringLiteral("palomir-journal 1\n"
                                           "R\t.palomir-staged-1-SKIN.INI\tSKIN.INI\n"
                                           "T\tskin.ini\tSKIN.INI\n"
                                           "D\tqbmenub.bmp\n");
    // A lambda so the same interrupted state can be made twice. A failed QVERIFY inside it returns
    // only from the lambda.
    const auto interrupt = [&] {
        QVERIFY(testdata::writeBytes(target + QStringLiteral(".palomir-staged-1-SKIN.INI"), newIni));
        QVERIFY(testdata::writeBytes(target + QStringLiteral("skin.ini"), "[SkinInfo]\r\nTitle=Twin\r\n"));
        QVERIFY(testdata::writeBytes(target + QStringLiteral(".palomir-journal"), journal.toUtf8()));
        // The removal record needs a file to act on, which the first completion takes away.
        QVERIFY(QFileInfo::exists(target + QStringLiteral("qbmenub.bmp")));
    };
    interrupt();

    SkinModel model;
    const LoadSkinResult loaded = load(model, target);
    // The load reports that it finished an interrupted save.
    QCOMPARE(loaded.interruption, LoadSkinResult::Interruption::Finished);
    // The model reads the completed folder, so it sees Lagon's title and not Aurore's or the
    // twin's.
    QCOMPARE(model.setting(QStringLiteral("Title")), QStringLiteral("Lagon"));
    QCOMPARE(testdata::readAll(target + QStringLiteral("SKIN.INI")), newIni);
    const QStringList files = filesIn(target);
    QVERIFY(!files.contains(QStringLiteral("skin.ini")));
    QVERIFY(!files.contains(QStringLiteral("qbmenub.bmp")));
    // Neither the journal nor the staged file stays.
    QVERIFY(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".palomir").isEmpty());
    SkinModel again;
    // A second open finds nothing to complete.
    QCOMPARE(load(again, target).interruption, LoadSkinResult::Interruption::None);

    // Interrupted again, then saved over: the save completes it first, then writes its skin.
    QVERIFY(QFile::copy(collectionSkin(QStringLiteral("Aurore")) + QStringLiteral("qbmenub.bmp"),
                        target + QStringLiteral("qbmenub.bmp")));
    interrupt();
    SkinModel aurore;
    load(aurore, collectionSkin(QStringLiteral("Aurore")));
    Run run;
    run.services.defaultYes = true;
    run.result = WriteSkinFolder(aurore, temp.path(), QStringLiteral("Aurore"), {}, run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    // The save first completes the journal, then writes its own skin, so Aurore's title is what
    // remains.
    QVERIFY(testdata::readAll(target + QStringLiteral("SKIN.INI")).contains("Title=Aurore"));
    QVERIFY(!filesIn(target).contains(QStringLiteral("skin.ini")));
    QVERIFY(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".palomir").isEmpty());
}

void TstWriteSkinFolder::skinNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SkinNameProblem>("problem");
    using P = SkinNameProblem;
    QTest::newRow("plain") << "Blue" << P::None;
    QTest::newRow("inner space and dot") << "Aurore v2.1 final" << P::None;
    // A leading dot is allowed; only names made of dots alone are refused.
    QTest::newRow("leading dot") << ".hidden" << P::None;
    QTest::newRow("accents") << QStringLiteral("Été à Noël") << P::None;
    QTest::newRow("empty") << "" << P::Empty;
    QTest::newRow("dot") << "." << P::DotName;
    QTest::newRow("dot dot") << ".." << P::DotName;
    QTest::newRow("tab") << "a\tb" << P::ControlCharacter;
    QTest::newRow("line feed") << "a\nb" << P::ControlCharacter;
    QTest::newRow("delete") << QStringLiteral("a\x7f") << P::ControlCharacter;
    // A slash is refused as a reserved character, even in a name that also starts with dots.
    QTest::newRow("slash") << "../evil" << P::ReservedCharacter;
    QTest::newRow("backslash") << "..\\.." << P::ReservedCharacter;
    // Range-for over a QByteArray visits its seven characters without the terminator, so each gets
    // a row named after it.
    for (const char c : QByteArray("<>:\"|?*"))
        QTest::newRow(qPrintable(QStringLiteral("char %1").arg(QLatin1Char(c)))) << QStringLiteral("a%1b").arg(QLatin1Char(c)) << P::ReservedCharacter;
    QTest::newRow("trailing dot") << "Blue." << P::TrailingDotOrSpace;
    QTest::newRow("trailing space") << "Blue " << P::TrailingDotOrSpace;
    // Devices on Windows and FAT, whatever the case and the extension.
    for (const char *device : {"CON", "nul", "Aux", "PRN", "COM1", "com9", "LPT1", "lpt9", "CON.txt", "nul.tar.gz", "COM1 .ini",
                               "CONIN$", "conout$.txt", "COM\u00B9", "lpt\u00B3.bmp"})
        QTest::newRow(device) << QString::fromUtf8(device) << P::DeviceName;
    // Near misses that only contain or resemble a device name, or add a digit or letter, are to be
    // accepted.
    for (const char *near : {"CONSOLE", "NULL", "COM", "COM0", "COM10", "LPT", "xCON", "Aux-Blue", "ACON.txt", "CONIN"})
        QTest::newRow(near) << QString::fromLatin1(near) << P::None;
    QTest::newRow("euro sign") << QStringLiteral("\u20acuro") << P::None; // Windows-1252 has it
    // Its letters other than ó fall outside Windows-1252; ó is inside it and is checked below not
    // to be named.
    QTest::newRow("polish") << QStringLiteral("\u0141\u00f3d\u017a") << P::NotWindows1252;
    // A character outside the Basic Multilingual Plane, stored as a surrogate pair.
    QTest::newRow("outside the plane") << QStringLiteral("Blue \U0001F600") << P::NotWindows1252;
}

// Each refused name is explained in one box and writes nothing, not even the progress bar.
void TstWriteSkinFolder::skinNames()
{
    QFETCH(QString, name);
    QFETCH(SkinNameProblem, problem);
    QCOMPARE(skinNameProblem(name), problem);
    // A name has a refusal text exactly when it has a problem.
    QCOMPARE(skinNameRefusal(name).isEmpty(), problem == SkinNameProblem::None);
    if (problem == SkinNameProblem::None)
        return;
    QVERIFY(!skinNameRefusal(name).contains(QLatin1Char('\n'))); // one line, also on the command line
    if (problem == SkinNameProblem::NotWindows1252) {
        // Names the characters that would not survive skin.ini, and only those.
        QVERIFY(skinNameRefusal(name).startsWith(text("Code01063") + QLatin1Char(' ') + charactersOutsideWindows1252(name).front()));
        QVERIFY(!charactersOutsideWindows1252(name).contains(QChar(0xf3)));
    }

    SkinModel model;
    QTemporaryDir temp;
    const QString parent = temp.filePath(QStringLiteral("Skins/"));
    QVERIFY(QDir().mkpath(parent));
    Run run;
    // An empty model is enough, since the name is refused before anything is read or written.
    run.result = WriteSkinFolder(model, parent, name, {}, run.context());
    QCOMPARE(run.result.outcome, Outcome::InvalidName);
    QCOMPARE(run.notices(), QStringList{skinNameRefusal(name)});
    QCOMPARE(run.services.messages.last().title, saveTitle());
    // The progress callback is never called, not even with 0.
    QVERIFY(run.progress.isEmpty());
    // Nothing at all is made, not even the parent's own Skins folder, which is empty and so
    // unlisted.
    QCOMPARE(filesIn(temp.path()), QStringList());
}

// The collection, the card and the dialog refuse the same names before any question.
void TstWriteSkinFolder::everyEntryRefusesABadTitle()
{
    QTemporaryDir temp;
    SkinModel model;
    // A title that climbs out of its folder; the collection and the card derive the skin's folder
    // name from it.
    model.setSetting(QStringLiteral("Title"), QStringLiteral("../.."));
    const std::array<std::function<SaveResult(Run &)>, 3> entries = {
        [&](Run &run) { return SaveIntoCollection(model, temp.filePath(QStringLiteral("Collection/")), {}, run.context()); },
        [&](Run &run) { return SaveOntoCard(model, temp.path() + QLatin1Char('/'), {}, run.context()); },
        [&](Run &run) {
            // The name typed in the dialog contains a reserved character.
            run.services.dialogAnswers << temp.filePath(QStringLiteral("a:b"));
            return SaveSkinAs(model, {}, run.context());
        },
    };
    for (const auto &entry : entries) {
        Run run;
        const SaveResult result = entry(run);
        QCOMPARE(result.outcome, Outcome::InvalidName);
        // The refusal comes before any question, in one notice, and nothing is written.
        QCOMPARE(run.questions(), 0);
        QCOMPARE(run.notices().size(), 1);
        QCOMPARE(filesIn(temp.path()), QStringList());
    }
}

void TstWriteSkinFolder::collectionEntry()
{
    QTemporaryDir temp;
    const QString collection = temp.filePath(QStringLiteral("Collection/"));
    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Lagon")));

    // Missing: a question naming it; No creates nothing.
    Run refused;
    // The collection folder does not exist and no answer is queued, so the question is refused.
    refused.result = SaveIntoCollection(model, collection, {}, refused.context());
    QCOMPARE(refused.result.outcome, Outcome::Refused);
    // The question opens with a fixed French line naming the missing folder and ends with the path
    // as given.
    QCOMPARE(refused.services.messages.first().text,
             QStringLiteral("Impossible de trouver le dossier: Collection\n") + text("Code01032") + QLatin1Char('\n')
                 + text("Code01033") + QLatin1Char('\n') + collection);
    QCOMPARE(refused.notices(), QStringList{text("Code01034")});
    QVERIFY(!QFileInfo::exists(collection));

    // Yes creates the folder and saves the skin under its title.
    Run created;
    created.services.yesNoAnswers = {true};
    created.result = SaveIntoCollection(model, collection, {}, created.context());
    QCOMPARE(created.result.outcome, Outcome::Saved);
    QCOMPARE(created.result.folder, collection + QStringLiteral("Lagon/"));
    // A new collection and a new skin folder: 46, as for any fresh save.
    QCOMPARE(created.result.progress, 46);

    // Present: straight to the save, which now asks to replace.
    Run again;
    // Nothing is queued this time, so the replace question that follows is refused.
    again.result = SaveIntoCollection(model, collection, {}, again.context());
    QCOMPARE(again.result.outcome, Outcome::Refused);
    QCOMPARE(again.services.messages.first().text, text("Code01013") + QLatin1Char('\n') + text("Code01014")
                                                       + QLatin1Char('\n') + QDir::toNativeSeparators(collection + "Lagon"));
}

void TstWriteSkinFolder::cardEntry_data()
{
    // Folders made under the volume before the save, as a relative path; "" for a bare volume.
    QTest::addColumn<QString>("prepared"); // folders the volume holds
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("skinFolder"); // where the skin lands, "" for nowhere
    // Key of the first question's text: one when the skin folder exists, another when it must be
    // made.
    QTest::addColumn<QString>("firstQuestionKey");
    QTest::newRow("found, yes") << "qbshell/skin" << QList<bool>{true} << Outcome::Saved << "qbshell/skin/Lagon/" << "Code01035";
    QTest::newRow("found upper case") << "QBSHELL/Skin" << QList<bool>{true} << Outcome::Saved << "QBSHELL/Skin/Lagon/" << "Code01035";
    QTest::newRow("found, no") << "qbshell/skin" << QList<bool>{false} << Outcome::Refused << "" << "Code01035";
    QTest::newRow("bare volume, yes") << "" << QList<bool>{true} << Outcome::Saved << "qbshell/skin/Lagon/" << "Code01037";
    // Only the shell folder exists, in its own case; the skin folder is made inside it under the
    // lower-case name.
    QTest::newRow("shell without skin") << "QbShell" << QList<bool>{true} << Outcome::Saved << "QbShell/skin/Lagon/" << "Code01037";
    QTest::newRow("bare volume, no") << "" << QList<bool>{false} << Outcome::Refused << "" << "Code01037";
}

// A temporary folder stands in for the card's volume.
void TstWriteSkinFolder::cardEntry()
{
    QFETCH(QString, prepared);
    QFETCH(QList<bool>, answers);
    QFETCH(Outcome, outcome);
    QFETCH(QString, skinFolder);
    QFETCH(QString, firstQuestionKey);

    QTemporaryDir temp;
    const QString volume = temp.path() + QLatin1Char('/');
    // A bare-volume row gets nothing made.
    if (!prepared.isEmpty())
        QVERIFY(QDir().mkpath(volume + prepared));
    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Lagon")));
    Run run;
    run.services.yesNoAnswers = answers;
    run.result = SaveOntoCard(model, volume, {}, run.context());

    QCOMPARE(run.result.outcome, outcome);
    QVERIFY(run.services.messages.first().text.startsWith(text(firstQuestionKey.toLatin1().constData()) + QLatin1Char('\n')));
    // Compared without regard to case, so the question ends with the skin folder path however it
    // is spelled on disk.
    QVERIFY(run.services.messages.first().text.endsWith(QLatin1Char('\n') + volume + QStringLiteral("qbshell/skin/"), Qt::CaseInsensitive));
    if (skinFolder.isEmpty()) {
        // The refusal notice's key follows from the question that was refused.
        QCOMPARE(run.notices(), QStringList{text(firstQuestionKey == QLatin1String("Code01035") ? "Code01009" : "Code01034")});
        QCOMPARE(filesIn(volume).size(), 0);
        return;
    }
    QCOMPARE(run.result.folder, volume + skinFolder);
    // The skin folder itself is new, so 46.
    QCOMPARE(run.result.progress, 46);
    QVERIFY(QFileInfo::exists(volume + skinFolder + QStringLiteral("SKIN.INI")));
    // One shell folder only, however it was spelled.
    QCOMPARE(QDir(volume).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void TstWriteSkinFolder::saveAsEntry()
{
    QTemporaryDir temp;
    SkinModel model;
    load(model, collectionSkin(QStringLiteral("Lagon")));

    Run cancelled;
    // No dialog answer queued, so the dialog counts as cancelled.
    cancelled.result = SaveSkinAs(model, {}, cancelled.context());
    QCOMPARE(cancelled.result.outcome, Outcome::Cancelled);
    QCOMPARE(cancelled.services.dialogs.size(), 1);
    const ScriptedServices::Dialog &dialog = cancelled.services.dialogs.first();
    QVERIFY(dialog.save);
    QCOMPARE(dialog.title, QStringLiteral("Tessaly QBY1: ") + text("Code01041"));
    QCOMPARE(dialog.initialName, QStringLiteral("Lagon"));
    QCOMPARE(dialog.filter, QStringLiteral("Skin QBX1 (*.*) |*.*"));
    // A cancel shows no box and reports no progress.
    QVERIFY(cancelled.services.messages.isEmpty());
    QVERIFY(cancelled.progress.isEmpty());

    // The name typed is the skin folder, inside the folder chosen.
    const QString themes = temp.filePath(QStringLiteral("Themes/Blue/"));
    QVERIFY(QDir().mkpath(themes));
    Run run;
    run.services.dialogAnswers << themes + QStringLiteral("Blue");
    run.result = SaveSkinAs(model, {}, run.context());
    QCOMPARE(run.result.outcome, Outcome::Saved);
    // The skin lands in Themes/Blue/Blue/, a folder inside the chosen one.
    QCOMPARE(run.result.folder, themes + QStringLiteral("Blue/"));
    QVERIFY(QFileInfo::exists(themes + QStringLiteral("Blue/logo.bmp")));
}

// Creates a core application without a GUI and runs every slot; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TstWriteSkinFolder)
#include "tst_writeskinfolder.moc"
