/*
 * Drives startup::run with a fake host and scripted services to check the start-up sequence.
 * FakeHost logs each step it is asked to do, and LoggingServices logs each message box into the
 * same Log, so one list shows steps and boxes in order. Before every case, init makes a fresh
 * program folder holding empty DATA/Options.ini and DATA/Language/Francais.ini and a copy of the
 * Defaut skin. A step is made to fail by naming it in FakeHost::failAt, by returning false or by
 * throwing. The cases then check run's result, the single error box, what still runs afterwards,
 * the locale-to-language mapping and storing the system language.
 */
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/OptionsFile.h"
#include "app/Startup.h"
#include "platform/ScriptedServices.h"
#include "support/TestData.h"

#include <QtTest>

#include <stdexcept>

namespace {

// One log for the host's steps and the boxes shown, so their order can be checked.
struct Log {
    QStringList entries;
};

// Logs each box text as "box TEXT" and then forwards it, so ScriptedServices still records it in
// services.messages, which the cases read.
class LoggingServices : public ScriptedServices
{
public:
    // Keeps a reference, so the Log must outlive the services.
    explicit LoggingServices(Log &log)
        : m_log(log)
    {
    }
    Answer message(const QString &title, const QString &text, Buttons buttons, Icon icon) override
    {
        m_log.entries.append("box " + text);
        return ScriptedServices::message(title, text, buttons, icon);
    }

private:
    Log &m_log;
};

// Steps that return void only log. Steps that return bool go through step(), so any of them can be
// made to fail.
class FakeHost : public StartupHost
{
public:
    FakeHost(Log &log, AppState &state)
        : m_log(log), m_state(state)
    {
    }

    QString failAt;     // the step that reports a failure
    bool throwing = false; // ... by throwing rather than returning false
    // The default matches the Francais.ini that init creates.
    QString languageInOptions = QStringLiteral("Francais");

    // Logs y before x; a normal run expects "-29 -3".
    void showCalibration(int y, int x) override { log(QString("showCalibration %1 %2").arg(y).arg(x)); }
    void showDefaultOptions(const AppState &state) override
    {
        // Logs the language and the collection folder separated by "|", as they stand when the
        // defaults are shown.
        log("showDefaultOptions " + state.Language + "|" + state.CollectionFolder);
    }
    bool readOptions() override
    {
        // Sets the language before logging, standing in for what the options file held; an empty
        // value stands for an options file with no language.
        m_state.Language = languageInOptions;
        return step("readOptions");
    }
    // Logs only the file name of the LanguageFile that run set before this call.
    bool applyLanguage() override { return step("applyLanguage " + QFileInfo(m_state.LanguageFile).fileName()); }
    // When the options file is missing, the expected entry is "useBuiltInTexts .ini", the file
    // name made from an empty language.
    void useBuiltInTexts() override { log("useBuiltInTexts " + QFileInfo(m_state.LanguageFile).fileName()); }
    void fillLists() override { log("fillLists"); }
    void useDefaultSounds(const QString &a, const QString &b) override
    {
        log("useDefaultSounds " + QFileInfo(a).fileName() + " " + QFileInfo(b).fileName());
    }
    bool applyDateBar(const QString &line) override { return step("applyDateBar " + line); }
    void useDefaultSkinSource(const QString &ini, const QString &folder) override
    {
        log("useDefaultSkinSource " + QFileInfo(ini).fileName() + " " + QDir(folder).dirName());
    }
    bool loadDefaultSkin() override { return step("loadDefaultSkin"); }
    void enableSaveButtons() override { log("enableSaveButtons"); }
    bool testCardFolder() override { return step("testCardFolder"); }
    bool fillCardList() override { return step("fillCardList"); }
    bool fillPhotoStrips() override { return step("fillPhotoStrips"); }
    void showMainWindow() override { log("showMainWindow"); }

private:
    void log(const QString &entry) { m_log.entries.append(entry); }
    // Logs before deciding, so a failing step still appears in the log, where the cases look for
    // it.
    bool step(const QString &entry)
    {
        log(entry);
        // A prefix match, so "applyLanguage" matches "applyLanguage Francais.ini"; an empty failAt
        // never fails.
        if (!failAt.isEmpty() && entry.startsWith(failAt)) {
            // Lets the cases check that run treats a thrown exception like a returned false.
            if (throwing)
                throw std::runtime_error("step failed");
            return false;
        }
        return true;
    }

    // References, so the Log and the AppState must outlive the host.
    Log &m_log;
    AppState &m_state;
};

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void runsEveryStepInOrder();
    void missingOptionsFileIsReportedBeforeTheMainWindow();
    void failingStepSkipsTheRest_data();
    void failingStepSkipsTheRest();
    void screenshotsFolderIsCreatedOnlyWhenMissing();
    void brokenDefaultFolderIsReportedOnce_data();
    void brokenDefaultFolderIsReportedOnce();
    void languageOfTheSystem_data();
    void languageOfTheSystem();
    void noLanguageInTheOptionsTakesTheSystemsAndKeepsIt();

private:
    QString dataPath(const QString &name) const { return m_dir->path() + "/DATA/" + name; }

    // Held by pointer so init can replace it before each case; the old folder and its files go
    // with the old object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt calls init before every test function, so each case starts from the same files.
void TstStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // mkpath also creates DATA itself.
    QVERIFY(QDir(m_dir->path()).mkpath("DATA/Language"));
    // Both files are left empty; only their existence matters here, because the fake host does the
    // reading.
    for (const char *file : {"Options.ini", "Language/Francais.ini"}) {
        QFile f(dataPath(QLatin1String(file)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Copies the test data's Defaut skin, which the broken-folder cases then damage.
    QVERIFY(testdata::copyTree(testdata::sourceData() + "/Defaut/", dataPath("Defaut/")));
}

void TstStartup::runsEveryStepInOrder()
{
    Log log;
    const AppPaths paths(m_dir->path());
    AppState state(paths);
    // The expected showDefaultOptions entry has an empty language, so run must reset the state to
    // defaults before showing them.
    state.Language = "left over";
    LoggingServices services(log);
    FakeHost host(log, state);
    QVERIFY(startup::run(paths, state, services, host));
    const QStringList expected{
        "showCalibration -29 -3",
        "showDefaultOptions |" + paths.defaultCollectionFolder(),
        "readOptions",
        "applyLanguage Francais.ini",
        "fillLists",
        "useDefaultSounds startup.mp3 shutdown.mp3",
        "applyDateBar 2009/3/7 9:5:7 25.5C",
        "useDefaultSkinSource skin.ini Defaut",
        "loadDefaultSkin",
        "enableSaveButtons",
        "testCardFolder",
        "fillCardList",
        "fillPhotoStrips",
        "showMainWindow",
    };
    QCOMPARE(log.entries, expected);
    // run sets LanguageFile from the language that readOptions put in the state.
    QCOMPARE(state.LanguageFile, paths.languageFile("Francais"));
}

void TstStartup::missingOptionsFileIsReportedBeforeTheMainWindow()
{
    QVERIFY(QFile::remove(dataPath("Options.ini")));
    Log log;
    const AppPaths paths(m_dir->path());
    AppState state(paths);
    LoggingServices services(log);
    FakeHost host(log, state);
    QVERIFY(startup::run(paths, state, services, host));

    // run still returns true; the missing file gives exactly one box.
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].title, QString("Palomir: Error Detected"));
    QCOMPARE(services.messages[0].buttons, Services::Buttons::OkCancel);
    QCOMPARE(services.messages[0].icon, Services::Icon::Information);
    const qsizetype box = log.entries.indexOf("box Error: Options.ini File not found");
    // Index 2 means the box comes right after calibration and defaults, and readOptions is never
    // called.
    QCOMPARE(box, 2);
    // Start-up goes on with the defaults: no language, so the built-in texts.
    QCOMPARE(log.entries.at(box + 1), QString("useBuiltInTexts .ini"));
    QCOMPARE(log.entries.last(), QString("showMainWindow"));
}

// Most failures show "Error: " with nothing after, because the fake fails without a message; the
// options and MicroSD skin-list steps carry their own text.
void TstStartup::failingStepSkipsTheRest_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<bool>("throwing");
    QTest::addColumn<QString>("box");
    QTest::newRow("options") << "readOptions" << false << "Error: Chargement des options";
    QTest::newRow("language") << "applyLanguage" << false << "Error: ";
    QTest::newRow("date bar") << "applyDateBar" << false << "Error: ";
    QTest::newRow("default skin") << "loadDefaultSkin" << false << "Error: ";
    QTest::newRow("default skin throws") << "loadDefaultSkin" << true << "Error: ";
    QTest::newRow("card folder") << "testCardFolder" << false << "Error: ";
    QTest::newRow("card skins") << "fillCardList" << false
                                << "Error: Création de la liste des dossiers des skins de la MicroSD";
    QTest::newRow("photo strips") << "fillPhotoStrips" << false << "Error: ";
}

void TstStartup::failingStepSkipsTheRest()
{
    QFETCH(QString, failAt);
    QFETCH(bool, throwing);
    QFETCH(QString, box);
    Log log;
    const AppPaths paths(m_dir->path());
    AppState state(paths);
    LoggingServices services(log);
    FakeHost host(log, state);
    host.failAt = failAt;
    host.throwing = throwing;
    // Any failing step makes run return false, yet the main window still shows.
    QVERIFY(!startup::run(paths, state, services, host));

    // The failing step, its box, then only the main window.
    const qsizetype failed = log.entries.indexOf(QRegularExpression(QRegularExpression::escape(failAt) + ".*"));
    QVERIFY(failed >= 0);
    // After the failed step there must be exactly its box and the main window, so every later step
    // is skipped.
    QCOMPARE(log.entries.mid(failed + 1), (QStringList{"box " + box, "showMainWindow"}));
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].title, QString("Palomir: Error Detected"));
}

void TstStartup::screenshotsFolderIsCreatedOnlyWhenMissing()
{
    const AppPaths paths(m_dir->path());
    {
        Log log;
        AppState state(paths);
        LoggingServices services(log);
        FakeHost host(log, state);
        QVERIFY(startup::run(paths, state, services, host));
        // The first run creates the screenshots folder.
        QVERIFY(QFileInfo(paths.screenshotsFolder()).isDir());
    }
    // A file placed in the folder must survive a second run, which shows the folder is not remade.
    QFile kept(paths.screenshotsFolder() + "kept.png");
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    {
        Log log;
        AppState state(paths);
        LoggingServices services(log);
        FakeHost host(log, state);
        QVERIFY(startup::run(paths, state, services, host));
        QVERIFY(kept.exists());
    }
    // Without a DATA folder the screenshots folder cannot be made: that step fails before
    // the options are read, and the main window still shows.
    const AppPaths bare(m_dir->path() + "/bare");
    QVERIFY(QDir().mkpath(bare.programFolder()));
    Log log;
    AppState state(bare);
    LoggingServices services(log);
    FakeHost host(log, state);
    QVERIFY(!startup::run(bare, state, services, host));
    // After calibration and defaults come only the box and the main window; readOptions is never
    // logged.
    QCOMPARE(log.entries.mid(2), (QStringList{"box Error: ", "showMainWindow"}));
}

void TstStartup::brokenDefaultFolderIsReportedOnce_data()
{
    // "remove" deletes the whole folder, "NAME=garbage" overwrites NAME with bytes that are not a
    // picture, and any other value deletes that file.
    QTest::addColumn<QString>("damage"); // what is done to DATA/Defaut
    QTest::addColumn<QString>("text");   // the box's text after "Error: "
    QTest::newRow("gone") << "remove" << "the default skin folder was not found:\n%1\n";
    QTest::newRow("a picture missing") << "logo.bmp" << "the default skin folder is damaged:\n%1\n\nMissing or unreadable: logo.bmp.\n";
    QTest::newRow("garbage icon") << "ico/nds.bmp=garbage"
                                  << "the default skin folder is damaged:\n%1\n\nMissing or unreadable: ico/nds.bmp.\n";
    QTest::newRow("no skin.ini") << "skin.ini" << "the default skin folder is damaged:\n%1\n\nMissing or unreadable: skin.ini.\n";
}

void TstStartup::brokenDefaultFolderIsReportedOnce()
{
    QFETCH(QString, damage);
    QFETCH(QString, text);
    const AppPaths paths(m_dir->path());
    if (damage == "remove")
        QVERIFY(QDir(paths.defaultFolder()).removeRecursively());
    else if (damage.endsWith("=garbage"))
        QVERIFY(testdata::writeBytes(paths.defaultFolder() + damage.chopped(8), "BM not a picture"));
    else
        QVERIFY(QFile::remove(paths.defaultFolder() + damage));

    Log log;
    AppState state(paths);
    LoggingServices services(log);
    FakeHost host(log, state);
    // A damaged default folder is reported but does not make run fail.
    QVERIFY(startup::run(paths, state, services, host));

    // One box naming the folder, just before the default skin loads; the sequence goes on.
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].title, QString("Palomir: Error Detected"));
    // %1 becomes the folder in native separators; startsWith allows more text after it.
    QVERIFY2(services.messages[0].text.startsWith("Error: " + text.arg(QDir::toNativeSeparators(paths.defaultFolder()))),
             qPrintable(services.messages[0].text));
    // DotMatchesEverythingOption is needed because the box text has newlines and the whole entry
    // must match.
    const qsizetype box = log.entries.indexOf(QRegularExpression("box .*", QRegularExpression::DotMatchesEverythingOption));
    QCOMPARE(log.entries.at(box + 1), QString("loadDefaultSkin"));
    QCOMPARE(log.entries.last(), QString("showMainWindow"));
    QVERIFY(log.entries.contains("fillPhotoStrips"));
}

void TstStartup::languageOfTheSystem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // Each French region maps to Francais; every other locale here, "C" included, gives English.
    QTest::newRow("France") << "fr_FR" << "Francais";
    QTest::newRow("Canada, French") << "fr_CA" << "Francais";
    QTest::newRow("Belgium, French") << "fr_BE" << "Francais";
    QTest::newRow("United States") << "en_US" << "English";
    QTest::newRow("Germany") << "de_DE" << "English";
    QTest::newRow("C") << "C" << "English";
}

void TstStartup::languageOfTheSystem()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(startup::languageOfLocale(QLocale(locale)), language);
}

void TstStartup::noLanguageInTheOptionsTakesTheSystemsAndKeepsIt()
{
    const AppPaths paths(m_dir->path());
    // Depends on the machine running the test, so the expectations are built from it.
    const QString system = startup::languageOfLocale(QLocale::system());
    // Both rounds run in one case, so the options file written in the first round is still there
    // in the second.
    for (const QString &inOptions : {QString(), QStringLiteral("Deutsch")}) {
        Log log;
        AppState state(paths);
        LoggingServices services(log);
        FakeHost host(log, state);
        host.languageInOptions = inOptions;
        QVERIFY(startup::run(paths, state, services, host));
        AppState stored(paths);
        // Reads the file run wrote back into a separate state, apart from the one run used.
        QVERIFY(ReadOptionsFile(stored, paths, paths.optionsFile()));
        if (inOptions.isEmpty()) {
            // Stored, so that the next start finds it chosen.
            QCOMPARE(state.Language, system);
            QCOMPARE(stored.Language, system);
            QCOMPARE(state.LanguageFile, paths.languageFile(system));
        } else {
            // A chosen language always wins, and the file is left as it was.
            QCOMPARE(state.Language, inOptions);
            // Still the system language written in the first round; run does not overwrite a
            // chosen language.
            QCOMPARE(stored.Language, system);
        }
    }
}

// Creates a QCoreApplication only; no GUI is needed.
QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
