/*
 * Tests how the application frame starts up. Each test builds a fresh program folder in a
 * temporary directory, constructs an AppFrame over it with recording services, and runs
 * runStartup. It then checks the message boxes raised, which windows were built or shown, the
 * contents of the lists, the captions in the chosen language, and the paths the skin model
 * reports. WatchingServices lets a test check, box by box, whether the main window was already
 * visible when that box appeared. The last test uses an installed layout, where start-up must copy
 * what it needs to a per-user folder and leave the installed data untouched.
 */
#include "app/CaptionTargets.h"
#include "app/EditorArgs.h"
#include "gui/AppFrame.h"
#include "gui/Editor.h"
#include "gui/HomePage.h"
#include "gui/MainWindow.h"
#include "gui/TabControl.h"
#include "i18n/LanguageFile.h"
#include "i18n/TextTable.h"
#include "app/RebuildLists.h"
#include "platform/ScriptedServices.h"
#include "platform/TextFile.h"
#include "preview/PreviewScenes.h"
#include "support/GuiFixture.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

namespace {

using guitest::WatchingServices;

// Copies with an explicit length because a string_view need not end in a null; caption targets
// hold their control names and keys as string_views.
QString str(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

class TstGuiStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void withoutOptionsTheBoxComesBeforeTheMainWindow();
    void startsInTheLanguageTheOptionsName();
    void failingStepStillShowsAUsableMainWindow();
    void skinOnTheCommandLineOpensAfterStartUp();
    void installedProgramWritesOnlyToThePerUserFolder();

private:
    // The trailing slash lets every path below be built by plain concatenation.
    QString program() const { return m_dir->path() + "/program/"; }
    // Copies one shipped language file from the test sources into the program's DATA/Language; a
    // failed copy is recorded as a test failure.
    void copyLanguage(const QString &name)
    {
        QVERIFY(QFile::copy(testdata::sourceData() + "/Language/" + name + ".ini",
                            program() + "DATA/Language/" + name + ".ini"));
    }
    // frame.window builds a window that has not been made yet, so tests that check builtWindow
    // must do so before any lookup through this helper.
    template <typename T>
    T *find(AppFrame &frame, const char *window, const char *name)
    {
        return frame.window(window)->findChild<T *>(QLatin1String(name));
    }

    // Replaced in each init, which deletes the previous test's folder along with everything
    // written into it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstGuiStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir root(program());
    // The two collection folders are why the skin lists below count 2 entries; DATA/Defaut stays
    // empty and no Options.ini exists unless a test adds them.
    for (const char *folder : {"DATA/Collection/Blue", "DATA/Collection/Rouge", "DATA/Language", "DATA/Defaut"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
}

void TstGuiStartup::withoutOptionsTheBoxComesBeforeTheMainWindow()
{
    copyLanguage("Francais");
    WatchingServices services;
    AppFrame frame{AppPaths(program()), services};
    services.mainWindow = frame.mainWindow();
    // A missing options file must not end the program, so any exit request fails the test.
    frame.setExitHandler([] { QFAIL("the program ended"); });
    QVERIFY(frame.runStartup());

    // The options box, then one box for the empty default folder, naming it; both before
    // the main window shows.
    QCOMPARE(services.messages.size(), 2);
    QCOMPARE(services.messages[0].title, QString("Palomir: Error Detected"));
    QCOMPARE(services.messages[0].text, QString("Error: Options.ini File not found"));
    QCOMPARE(services.messages[1].title, QString("Palomir: Error Detected"));
    QVERIFY(services.messages[1].text.startsWith("Error: the default skin folder is damaged:\n"
                                                 + QDir::toNativeSeparators(program() + "DATA/Defaut/")));
    QVERIFY(services.messages[1].text.contains("skin.ini"));
    // One flag per box: false means the box appeared while the main window was still hidden.
    QCOMPARE(services.mainVisibleAtBox, (QList<bool>{false, false}));

    // Only the main window is made; the others are made when first asked for, below.
    for (const char *name : {"LanceurINI", "LanceurCommandesIcones", "LanceurOptions", "LanceurPhoto",
                             "LanceurResult"})
        QVERIFY2(!frame.builtWindow(name), name);
    // Only the main window shows, on its home page, usable.
    QVERIFY(frame.mainWindow()->isVisible());
    QVERIFY(frame.mainWindow()->isEnabled());
    QCOMPARE(frame.mainWindow()->currentPage(), 0);
    for (const char *name : {"LanceurINI", "LanceurCommandesIcones", "LanceurOptions", "LanceurPhoto",
                             "LanceurResult"})
        QVERIFY2(!frame.window(name)->isVisible(), name);

    // Start-up creates the screenshots folder inside DATA.
    QVERIFY(QFileInfo(program() + "DATA/ScreenShots").isDir());
    QCOMPARE(find<QListWidget>(frame, "Lanceur", "CblisteOpenSkin")->count(), 2);
    auto *model = find<QComboBox>(frame, "LanceurCommandesIcones", "CbCommandes");
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->currentIndex(), -1);
    QCOMPARE(model->placeholderText(), QString("Sélectionnez un model existant"));
    auto *languages = find<QComboBox>(frame, "LanceurOptions", "CblisteLangue");
    QVERIFY(languages->isEnabled());
    QCOMPARE(languages->itemText(0), QString("Francais"));
    QCOMPARE(languages->placeholderText(), QString("Select your language:"));
    // Every list the rebuild names stands in its window and received the collection.
    for (const library::ListRef &list : library::kCollectionLists) {
        QWidget *control = find<QWidget>(frame, list.window.data(), list.control.data());
        QVERIFY2(control, list.control.data());
        const auto *box = qobject_cast<QListWidget *>(control);
        const auto *combo = qobject_cast<QComboBox *>(control);
        QCOMPARE(box ? box->count() : combo ? combo->count() : -1, 2);
    }
    // These two combo boxes must show a prompt rather than stay blank.
    for (const library::ListRef &list : {library::kConsoleColourList, library::kGameIconList}) {
        auto *combo = find<QComboBox>(frame, list.window.data(), list.control.data());
        QVERIFY2(combo && !combo->placeholderText().isEmpty(), list.control.data());
    }

    // No language named: built-in messages, designed captions.
    QCOMPARE(frame.texts().text("CMD47"), QString("Retour"));
    QCOMPARE(find<QLabel>(frame, "Lanceur", "Titre01")->text(), QString("Version Française"));
    QCOMPARE(frame.model().startupSound(), program() + "DATA/Defaut/startup.mp3");
    QCOMPARE(frame.model().iniPath(), program() + "DATA/Defaut/skin.ini");
    QCOMPARE(frame.model().sourceFolder(), program() + "DATA/Defaut/");

    // An empty default folder: the report shows what could not be loaded.
    QCOMPARE(frame.model().indicator("Rlogo"), SkinModel::ReportState::NotDealt);
    QCOMPARE(frame.model().indicator("Rstartup"), SkinModel::ReportState::DefaultUsed);
    QCOMPARE(frame.preview().scene(preview::SceneWindow::Photo).find("TTitleD_Text")->caption,
             QString("2009/3/7 9:5:7 25.5C"));
}

void TstGuiStartup::startsInTheLanguageTheOptionsName()
{
    copyLanguage("Francais");
    copyLanguage("English");
    QVERIFY(testdata::copyTree(testdata::sourceData() + "/Defaut/", program() + "DATA/Defaut/"));
    // Options.ini names English and sets OptDiag=0, which keeps the diagnostic list hidden.
    QVERIFY(textfile::writeLines(program() + "DATA/Options.ini", {"Language=English", "OptDiag=0"}));
    ScriptedServices services;
    AppFrame frame{AppPaths(program()), services};
    QVERIFY(frame.runStartup());
    QVERIFY(services.messages.isEmpty());
    QVERIFY(!find<QWidget>(frame, "Lanceur", "CbListeDiagnostic")->isVisible());
    QVERIFY(!frame.builtWindow("LanceurOptions"));

    // Each window made now shows the language applied at start-up.
    const std::optional<LanguageFileContent> english = languagefile::read(program() + "DATA/Language/English.ini");
    QVERIFY(english);
    int checked = 0;
    // For every caption target present, the expected English text comes from the captions or
    // messages section according to the key's kind. CRLF is folded to LF to match the widgets. The
    // shown text is a tab title when page is set, otherwise a button, label or combo placeholder
    // text; controls of other types are skipped.
    for (const captiontargets::CaptionTarget &t : captiontargets::all()) {
        QWidget *c = frame.window(t.window)->findChild<QWidget *>(str(t.control));
        if (!c)
            continue;
        // The card checks after the language rewrite the card status labels.
        if (t.control.starts_with("LbResultatCheckFolder"))
            continue;
        const QString key = str(t.key);
        const bool caption = i18n::findTextKey(t.key)->kind == i18n::KeyKind::Caption;
        QString text = caption ? english->captions.value(key) : english->messages.value(key);
        text.replace("\r\n", "\n");
        QString shown;
        if (t.page >= 0)
            shown = qobject_cast<QTabWidget *>(c)->tabText(t.page);
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            shown = b->text();
        else if (auto *l = qobject_cast<QLabel *>(c))
            shown = l->text();
        else if (auto *box = qobject_cast<QComboBox *>(c))
            shown = box->placeholderText();
        else
            continue;
        QCOMPARE(shown, text);
        ++checked;
    }
    // Guards against a loop that skipped nearly every target and so proved nothing.
    QVERIFY(checked > 60);
    // No volume holds a card folder: both status labels say so in English.
    for (const char *status : {"LbResultatCheckFolder", "LbResultatCheckFolder2"}) {
        if (auto *label = find<QLabel>(frame, "Lanceur", status))
            QCOMPARE(label->text(), english->messages.value("Ligne06003"));
    }
    // The home tab has been renamed away from the French title.
    QVERIFY(frame.mainWindow()->tabs()->tabText(0) != QString("Accueil"));
}

void TstGuiStartup::failingStepStillShowsAUsableMainWindow()
{
    // Without DATA the screenshots folder cannot be made: start-up stops there.
    const QString bare = m_dir->path() + "/bare/";
    QVERIFY(QDir().mkpath(bare));
    WatchingServices services;
    AppFrame frame{AppPaths(bare), services};
    services.mainWindow = frame.mainWindow();
    QVERIFY(!frame.runStartup());
    QCOMPARE(services.messages.size(), 1);
    // The error text comes with nothing after its prefix.
    QCOMPARE(services.messages[0].text, QString("Error: "));
    QCOMPARE(services.mainVisibleAtBox, QList<bool>{false});
    QVERIFY(frame.mainWindow()->isVisible());
    QVERIFY(frame.mainWindow()->isEnabled());
    // The steps after it did not run: no texts, no lists.
    QVERIFY(frame.texts().text("CMD07").isEmpty());
    QVERIFY(find<QComboBox>(frame, "Lanceur", "CbEcranFile")->placeholderText().isEmpty());
    QCOMPARE(frame.preview().scene(preview::SceneWindow::Main).find("TTitleD_Text")->caption,
             QString("2008/11/29 14:00:00 25.5C "));
}

void TstGuiStartup::skinOnTheCommandLineOpensAfterStartUp()
{
    QVERIFY(testdata::copyTree(testdata::sourceData() + "/Defaut/", program() + "DATA/Defaut/"));
    copyLanguage("Francais");
    QVERIFY(textfile::writeLines(program() + "DATA/Options.ini", {"Language=Francais"}));
    ScriptedServices services;
    // The question asked after opening a skin is answered No, so no report window opens.
    services.defaultYes = false; // no report window
    AppFrame frame{AppPaths(program()), services};
    QVERIFY(frame.runStartup());
    QVERIFY(services.messages.isEmpty());

    // As a double click: the skin in the model, then the question after opening it.
    const QString aurore = testdata::collectionSkin("Aurore");
    // chopped(1) drops the trailing slash; the model still reports the folder with one, as the
    // next comparison requires.
    openSkinFromCommandLine(frame, EditorArgs::parse({"palomir", aurore.chopped(1)}));
    QCOMPARE(frame.model().sourceFolder(), aurore);
    QCOMPARE(frame.model().iniPath(), aurore + "skin.ini");
    QCOMPARE(frame.model().indicator("Rlogo"), SkinModel::ReportState::Found);
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].buttons, Services::Buttons::YesNo);

    // A path that is no folder: one error box, and the skin stays.
    openSkinFromCommandLine(frame, EditorArgs::parse({"palomir", m_dir->path() + "/gone"}));
    QCOMPARE(services.messages.size(), 2);
    QCOMPARE(services.messages[1].title, QString("Palomir: Error Detected"));
    QCOMPARE(services.messages[1].text,
             "Error: no skin folder here:\n" + QDir::toNativeSeparators(m_dir->path() + "/gone/"));
    QCOMPARE(frame.model().sourceFolder(), aurore);
}

void TstGuiStartup::installedProgramWritesOnlyToThePerUserFolder()
{
    // The shipped DATA tree serves as the installed, shared copy.
    const QString installed = m_dir->path() + "/share/palomir/DATA/";
    QVERIFY(testdata::copyTree(testdata::sourceData() + "/", installed));
    // Records path, size and millisecond modification time for every entry, hidden ones included,
    // and sorts them so iteration order does not matter; equal listings before and after show
    // start-up added, removed and modified nothing there.
    const auto listing = [&installed] {
        QStringList entries;
        QDirIterator it(installed, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            entries.append(entry.filePath() + ' ' + QString::number(entry.size()) + ' '
                           + entry.lastModified().toString(Qt::ISODateWithMs));
        }
        entries.sort();
        return entries;
    };
    const QStringList before = listing();

    const QString user = m_dir->path() + "/home/.local/share/palomir/";
    ScriptedServices services;
    // AppPaths here separates the binary folder, the installed data and the per-user folder.
    AppFrame frame{AppPaths(m_dir->path() + "/bin", installed, user), services};
    QVERIFY(frame.runStartup());
    // The shipped options, language and collection, copied on this first start: no box.
    QVERIFY(services.messages.isEmpty());
    // On a first start the options, languages and collection are copied to the user folder, and
    // the screenshots folder is created there.
    for (const char *made : {"Options.ini", "Language/English.ini", "Collection/Lagon/skin.ini", "ScreenShots"})
        QVERIFY2(QFileInfo::exists(user + made), made);
    QCOMPARE(find<QListWidget>(frame, "Lanceur", "CblisteOpenSkin")->count(), 2);
    QCOMPARE(frame.homePage()->collectionSkinFolder("Lagon"), user + "Collection/Lagon/");
    // The default skin is read where it is installed.
    QCOMPARE(frame.model().sourceFolder(), installed + "Defaut/");
    QCOMPARE(frame.model().indicator("Rlogo"), SkinModel::ReportState::Found);
    // The default skin is read in place and never copied to the user folder.
    QVERIFY(!QFileInfo::exists(user + "Defaut"));
    QCOMPARE(listing(), before);
}

QTEST_MAIN(TstGuiStartup)
#include "tst_gui_startup.moc"
