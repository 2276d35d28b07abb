/*
 * Builds the program's windows and ties them to the shared skin model, edit session and preview
 * scenes. The constructor makes the main window, its page controllers, the drive lists and the
 * keys. The other five windows are made only when an accessor first asks for one, and each then
 * goes through adopt() for its close guard, captions, lists and keys. Every window's undo buttons
 * share one session history, and a step records the place where it was made as "objectName:page"
 * so that undo and redo can show that place again. Closing or quitting asks mayDropEdits(), and
 * endProgram() runs once. The start-up steps are public hooks that startup::run calls on this
 * frame.
 */
#include "gui/AppFrame.h"

#include "gui/DisabledWhile.h"
#include "app/OptionsFile.h"
#include "app/PageStepping.h"
#include "app/LibraryOptions.h"
#include "app/OptionsCommands.h"
#include "i18n/DialogTitle.h"
#include "platform/WebAddresses.h"
#include "gui/CommandsIconsPage.h"
#include "gui/CommandsIconsWindow.h"
#include "gui/ComponentPages.h"
#include "gui/CaptionWriter.h"
#include "gui/Controls.h"
#include "gui/DriveLists.h"
#include "gui/UndoControls.h"
#include "gui/WindowLists.h"
#include "gui/WindowMemory.h"
#include "gui/HandheldColoursBox.h"
#include "gui/HomePage.h"
#include "gui/MainWindow.h"
#include "gui/PreviewIcon.h"
#include "gui/OptionsPage.h"
#include "gui/OptionsWindow.h"
#include "gui/QtTranslations.h"
#include "gui/PhotoWindow.h"
#include "gui/PhotoWorkshop.h"
#include "gui/PreviewOptionsPage.h"
#include "skin/SkinComponents.h"
#include "preview/DisplayOptions.h"
#include "gui/ResultWindow.h"
#include "gui/SavePage.h"
#include "gui/SkinInfoControls.h"
#include "gui/SkinIniEditor.h"
#include "gui/SkinIniWindow.h"
#include "gui/TabControl.h"
#include "i18n/LanguageFile.h"
#include "library/LoadReport.h"
#include "skin/ShellCheck.h"
#include "platform/Services.h"
#include "platform/Picture.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <iterator>
#include <optional>

// The session, the display options and m_context all take the preview scenes by reference, so the
// scenes must exist before them. m_lists reads controls of the main window through listControls(),
// so it needs m_main.
AppFrame::AppFrame(const AppPaths &paths, Services &services, QObject *parent)
    : QObject(parent),
      m_paths(paths),
      m_services(services),
      m_state(paths),
      m_preview(std::make_unique<preview::PreviewScenes>(m_model)),
      m_session(std::make_unique<editors::EditSession>(m_model, *m_preview, m_texts, sessionEnvironment())),
      m_display(std::make_unique<preview::DisplayOptions>(*m_preview)),
      m_context{m_model, *m_session, *m_preview, m_services, m_texts, m_state, m_paths},
      m_main(std::make_unique<MainWindow>()),
      m_lists(std::make_unique<WindowLists>(m_paths, m_state, m_texts, m_services, listControls()))
{
    // The scenes start as designed, the program's own game icon included.
    m_preview->setGameIcon(preview::defaultGameIcon());
    // The main window's picture and its handheld colours box both act on the same Main scene, so a
    // colour chosen there shows in that picture.
    m_main->showScene(m_preview->scene(preview::SceneWindow::Main));
    handheldcoloursbox::bind(m_main->themePage().handheldColours, m_preview->scene(preview::SceneWindow::Main));
    connectWindows();

    // The card drive lists hold the mounted volumes from the start, as drive lists do.
    for (QComboBox *drives : {m_main->homePage().cardDrives, m_main->savePage().save.cardDrives})
        drivelists::fill(drives, m_services);
    // The page controllers are made after the drive lists are filled, so they start with mounted
    // volumes in the boxes.
    m_home = std::make_unique<HomePage>(m_context, *m_lists, *m_main);
    m_skinInfo = std::make_unique<SkinInfoControls>(m_context, m_main->themePage().info, m_main->savePage().skinIni);
    m_savePage = std::make_unique<SavePage>(m_context, *m_lists, *m_main, m_main->savePage());
    m_componentPages = std::make_unique<ComponentPages>(m_context, m_main->componentPages());
    m_previewOptions = std::make_unique<PreviewOptionsPage>(m_context, m_main->themePage().previewOptions, *m_display);
    // connectControllers() connects to m_home and m_savePage, so it must run after both are made.
    connectControllers();
    // Each step remembers where it was made, for its tooltip and to show that page again.
    m_session->setPlaceOfSteps([this] { return currentPlace(); });
    // Only the main window's undo buttons are bound here; each other window binds its own when it
    // is built.
    bindUndo(m_main.get(), m_main->undoButtons());
    // guardEdits() hands the guard to m_home, so it must come after the controllers exist.
    guardEdits();
    bindKeys();
}

AppFrame::~AppFrame() = default;

// Lists every list control of the main window: the collection, the menu bar list and the save
// page's settings list, then one list per screen frame and one per sound frame, each paired with
// the window that owns it.
std::vector<WindowLists::List> AppFrame::listControls() const
{
    const MainWindow *main = m_main.get();
    const ComponentPagesView &components = main->componentPages();
    std::vector<WindowLists::List> lists = {{main, main->homePage().collection},
                                            {main, components.menuBar.list},
                                            {main, main->savePage().settingsList}};
    for (const ComponentPagesView::ScreenFrame &screen : components.screens)
        lists.push_back({main, screen.list});
    for (const ComponentPagesView::SoundFrame &sound : components.sounds)
        lists.push_back({main, sound.list});
    return lists;
}

namespace {

// The windows by name, in the order the frame lists them.
constexpr std::string_view kWindowNames[] = {"Lanceur", "LanceurINI", "LanceurCommandesIcones",
                                             "LanceurOptions", "LanceurPhoto", "LanceurResult"};

} // namespace

// kWindowNames and all[] must keep the same order and length, because name i selects window i. For
// example, "LanceurPhoto" is index 4 and gives m_photo. A window that is not built yet gives
// nullptr, and so does an unknown name.
FrameWindow *AppFrame::builtWindow(std::string_view name) const
{
    const FrameWindow *all[] = {m_main.get(), m_editor.get(), m_commands.get(), m_options.get(),
                                m_photo.get(), m_result.get()};
    for (std::size_t i = 0; i < std::size(all); ++i) {
        if (kWindowNames[i] == name)
            return const_cast<FrameWindow *>(all[i]);
    }
    return nullptr;
}

// m_main exists from the constructor on, so it is always first in the result.
std::vector<FrameWindow *> AppFrame::windows() const
{
    // Only those built so far: the others are made when first shown.
    std::vector<FrameWindow *> built;
    for (const std::string_view name : kWindowNames) {
        if (FrameWindow *w = builtWindow(name))
            built.push_back(w);
    }
    return built;
}

// Searches from the last window to the first, so a visible secondary window is chosen over the
// main window. When none is visible, as before the first show, the main window is returned.
FrameWindow *AppFrame::shownWindow() const
{
    // The main window last: the others are shown over it only while it hides.
    const std::vector<FrameWindow *> all = windows();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return m_main.get();
}

// Unlike builtWindow(), this builds the five secondary windows on demand. "Lanceur" and unknown
// names fall through, and an unknown name gives nullptr.
FrameWindow *AppFrame::window(std::string_view name) const
{
    if (name == "LanceurINI")
        return skinIniWindow();
    if (name == "LanceurCommandesIcones")
        return commandsIconsWindow();
    if (name == "LanceurOptions")
        return optionsWindow();
    if (name == "LanceurPhoto")
        return photoWindow();
    if (name == "LanceurResult")
        return resultWindow();
    return builtWindow(name);
}

// Asking for a window makes it: the frame is never const itself, only the callers' view of it.
SkinIniWindow *AppFrame::skinIniWindow() const
{
    // The first call builds and wires the window, and later calls return the same one. The other
    // window accessors below follow the same pattern.
    if (!m_editor)
        const_cast<AppFrame *>(this)->buildEditor();
    return m_editor.get();
}

CommandsIconsWindow *AppFrame::commandsIconsWindow() const
{
    if (!m_commands)
        const_cast<AppFrame *>(this)->buildCommands();
    return m_commands.get();
}

OptionsWindow *AppFrame::optionsWindow() const
{
    if (!m_options)
        const_cast<AppFrame *>(this)->buildOptions();
    return m_options.get();
}

OptionsPage *AppFrame::optionsPage() const
{
    // Called only so that the window gets built: m_optionsPage is made inside buildOptions(), so
    // it stays null until then.
    optionsWindow();
    return m_optionsPage.get();
}

PhotoWindow *AppFrame::photoWindow() const
{
    if (!m_photo)
        const_cast<AppFrame *>(this)->buildPhoto();
    return m_photo.get();
}

ResultWindow *AppFrame::resultWindow() const
{
    if (!m_result)
        const_cast<AppFrame *>(this)->buildResult();
    return m_result.get();
}

// Every adopted window ends the program when the user closes it, after mayDropEdits() agrees.
void AppFrame::adopt(FrameWindow *window, std::vector<WindowLists::List> lists)
{
    connect(window, &FrameWindow::closedByUser, this, &AppFrame::endProgram);
    window->setCloseGuard([this] { return mayDropEdits(); });
    // Captions first, then the lists, as at start-up: a list's prompt is its caption.
    if (m_captions) {
        // m_captions is set only once a language file has been applied. The window's object name,
        // converted to Latin-1, selects that window's captions in the file.
        const QByteArray name = window->objectName().toLatin1();
        captionwriter::applyToWindow(*m_captions, m_texts, std::string_view(name.constData(), std::size_t(name.size())),
                                     [this](std::string_view w, std::string_view c) { return control(w, c); });
    }
    m_lists->attach(lists);
    bindWindowKeys(window);
}

void AppFrame::buildEditor()
{
    m_editor = std::make_unique<SkinIniWindow>();
    SkinIniWindow *editor = m_editor.get();
    editor->showScene(m_preview->scene(preview::SceneWindow::Editor));
    handheldcoloursbox::bind(editor->handheldColoursBox(), m_preview->scene(preview::SceneWindow::Editor));
    // "Back" returns to the main window and hides the editor.
    connect(editor, &SkinIniWindow::backRequested, this, [this] { switchWindow(m_main.get(), m_editor.get()); });
    adopt(editor, {{editor, editor->menuBackground().list}});
    m_skinIniEditor = std::make_unique<SkinIniEditor>(m_context, *editor);
    // When the session reads settings, for example on a load, the editor's rectangle selector is
    // reset so it does not keep an old choice.
    connect(m_session.get(), &editors::EditSession::settingsRead, m_skinIniEditor.get(), &SkinIniEditor::resetRectangleSelector);
    bindUndo(editor, editor->undoButtons());
    // The accessible names are written last, after the controller has set the window up.
    controls::writeNames(editor, m_texts);
}

void AppFrame::buildCommands()
{
    m_commands = std::make_unique<CommandsIconsWindow>();
    CommandsIconsWindow *commands = m_commands.get();
    // The command bitmaps and icons edited here are redrawn into the preview, and the file window
    // is composed again, before the main window comes back.
    connect(commands, &CommandsIconsWindow::backRequested, this, [this] {
        // The new command bitmaps and icons show in the preview on the way back.
        m_preview->RefreshPreviewPictures();
        m_preview->ComposeFileWindow();
        switchWindow(m_main.get(), m_commands.get());
    });
    // One list for the commands page, then one for each icon list on the icons page.
    std::vector<WindowLists::List> lists = {{commands, commands->commandsPage().commandsList}};
    for (const CommandsIconsWindow::IconList &icon : commands->iconsPage().lists)
        lists.push_back({commands, icon.list});
    adopt(commands, std::move(lists));
    m_commandsPage = std::make_unique<CommandsIconsPage>(m_context, *commands);
    bindUndo(commands, commands->undoButtons());
    controls::writeNames(commands, m_texts);
}

void AppFrame::buildOptions()
{
    m_options = std::make_unique<OptionsWindow>();
    OptionsWindow *options = m_options.get();
    connect(options, &OptionsWindow::backRequested, this, [this] {
        // "Back" applies the preview icon under the default alias, which differs from the alias
        // used at start-up (see the iconRead connection below).
        ApplyPreviewIcon();
        switchWindow(m_main.get(), m_options.get());
    });
    adopt(options, {{options, options->firstPage().languages}, {options, options->secondPage().iconList}});
    m_optionsPage = std::make_unique<OptionsPage>(m_context, *options);
    OptionsPage *page = m_optionsPage.get();
    connect(page, &OptionsPage::languageChosen, this, &AppFrame::ApplyLanguageFile);
    // A reload reapplies the language file if it still exists. If it does not, the program falls
    // back to its built-in texts, so captions are never left half-changed.
    connect(page, &OptionsPage::languageReloaded, this, [this] {
        if (QFileInfo(m_state.LanguageFile).isFile())
            ApplyLanguageFile();
        else
            useBuiltInTexts();
    });
    // A pick from a component list resolves against the folder the lists show.
    connect(page, &OptionsPage::collectionFolderChanged, this, [this] { m_lists->rebuildCollection(); });
    connect(page, &OptionsPage::homeOptionsChanged, m_home.get(), &HomePage::applyOptions);
    // The photo workshop may not be built yet; it reads the icon option from m_state itself when
    // it is made.
    connect(page, &OptionsPage::iconOptionChosen, this, [this](bool custom) {
        if (m_photoWorkshop)
            m_photoWorkshop->followIconOption(custom);
    });
    // As the program starts, the default icon's alias line reads differently from the one
    // "Retour" of the options writes.
    connect(page, &OptionsPage::iconRead, this, [this] { showPreviewIcon(QString::fromLatin1(preview::kStartupAlias)); });
    connect(page, &OptionsPage::calibrationChanged, this, [this] { showCalibration(m_state.CalibrageY, m_state.CalibrageX); });
    // The boxes show the options as they stand, read at start-up or defaults.
    page->showOptions(OptionsFileResult{});
    controls::writeNames(options, m_texts);
}

void AppFrame::buildPhoto()
{
    m_photo = std::make_unique<PhotoWindow>();
    PhotoWindow *photo = m_photo.get();
    photo->showScene(m_preview->scene(preview::SceneWindow::Photo));
    handheldcoloursbox::bind(photo->handheldColoursBox(), m_preview->scene(preview::SceneWindow::Photo));
    // The built-in console, until a colour is chosen.
    photo->setConsolePicture(picture::load(m_paths.defaultConsolePicture()).image);
    connect(photo, &PhotoWindow::backRequested, this, [this] { switchWindow(m_main.get(), m_photo.get()); });
    adopt(photo, {{photo, photo->pages().consoleColours}});
    m_photoWorkshop = std::make_unique<PhotoWorkshop>(m_context, *photo, *m_display);
    // The photo workshop's reload button does what the main window's does.
    connect(photo->commands().reloadButton, &QAbstractButton::clicked, m_home.get(), &HomePage::reloadSkin);
    // Calibration and the icon option are copied from m_state, because changes made before this
    // window existed reached only m_state. Icon "1" means the custom icon.
    m_photoWorkshop->showCalibration(m_state.CalibrageY, m_state.CalibrageX);
    m_photoWorkshop->followIconOption(m_state.Icon == QLatin1String("1"));
    photo->fillStrips();
    controls::writeNames(photo, m_texts);
}

void AppFrame::buildResult()
{
    m_result = std::make_unique<ResultWindow>(m_model, m_texts);
    ResultWindow *result = m_result.get();
    connect(result, &ResultWindow::backRequested, this, [this] { switchWindow(m_main.get(), m_result.get()); });
    adopt(result, {});
    controls::writeNames(result, m_texts);
    // The report folder and the shell findings may have been worked out by a load that happened
    // before this window existed, so both are passed on now.
    result->setReportFolder(m_reportFolder);
    showShellFindings();
}

void AppFrame::connectWindows()
{
    MainWindow *main = m_main.get();
    // Entering any main page refreshes the preview pictures, so they follow edits made elsewhere.
    connect(main, &MainWindow::pageEntered, m_preview.get(), &preview::PreviewScenes::RefreshPreviewPictures);
    connect(main, &MainWindow::optionsRequested, this, [this] { switchWindow(optionsWindow(), m_main.get()); });
    connect(main, &MainWindow::reportRequested, this, &AppFrame::openReportWindow);
    connect(main, &MainWindow::editorRequested, this, [this] { switchWindow(skinIniWindow(), m_main.get()); });
    connect(main, &MainWindow::commandsRequested, this, [this] {
        // commandsIconsWindow() builds the window if needed, so m_commands is non-null when the
        // tab is chosen on the next line.
        switchWindow(commandsIconsWindow(), m_main.get());
        m_commands->tabs()->setCurrentIndex(CommandsIconsWindow::kCommandsPage);
    });
    connect(main, &MainWindow::iconsRequested, this, [this] {
        switchWindow(commandsIconsWindow(), m_main.get());
        m_commands->tabs()->setCurrentIndex(CommandsIconsWindow::kIconsPage);
    });
    connect(main, &MainWindow::photoRequested, this, [this] { switchWindow(photoWindow(), m_main.get()); });
    connect(main, &MainWindow::programPageLinkClicked, this, [this] { m_services.openWebAddress(webaddress::programPage()); });
    connect(main, &MainWindow::authorPageLinkClicked, this, [this] { m_services.openWebAddress(webaddress::authorPage()); });
    connect(main, &MainWindow::forumBannerClicked, this, [this] { m_services.openWebAddress(webaddress::forum()); });
}

void AppFrame::connectControllers()
{
    HomePage *home = m_home.get();
    // The home page's request opens the result window directly, while the main window's request
    // goes through openReportWindow() and its question first.
    connect(home, &HomePage::reportRequested, this, [this] { switchWindow(resultWindow(), m_main.get()); });
    connect(home, &HomePage::skinOpened, m_savePage.get(), &SavePage::enableSaveCommands);
    connect(home, &HomePage::drivesRefreshed, m_savePage.get(), &SavePage::refreshCardDrive);

    // Runs after every load, including the default skin at start-up.
    connect(m_session.get(), &editors::EditSession::loaded, this, [this](const library::LoadSkinResult &result) {
        // A skin of an archive is named by the archive and its place there, not by the
        // private copy it was read from.
        const skinarchive::ArchiveOrigin origin = m_home->archiveOrigin();
        // For a plain folder this is the report folder in native separators. For an archive, the
        // archive path fills the %1 of text Code09402, and the inner path follows on a new line.
        m_reportFolder = origin.archive.isEmpty()
                             ? QDir::toNativeSeparators(result.reportFolder)
                             : m_texts.text(QStringLiteral("Code09402")).arg(QDir::toNativeSeparators(origin.archive))
                                   + QLatin1Char('\n') + QDir::toNativeSeparators(origin.inner);
        if (m_result)
            m_result->setReportFolder(m_reportFolder);
        // What the handheld's shell would make of the files as they are on disk.
        m_shellFindings = library::checkSkinForShell(m_model.sourceFolder());
        showShellFindings();
    });
}

void AppFrame::showShellFindings()
{
    // Nothing is checked before a skin is loaded.
    if (!m_result || m_model.sourceFolder().isEmpty())
        return;
    QStringList lines;
    for (const library::ShellFinding &finding : m_shellFindings)
        lines << library::shellFindingLine(finding, m_texts);
    m_result->setShellFindings(library::shellSummary(m_shellFindings.size(), m_texts), lines);
}

void AppFrame::switchWindow(FrameWindow *to, FrameWindow *from)
{
    // The target is shown and activated before the source hides. When to == from, nothing is
    // hidden.
    to->show();
    to->activateWindow();
    if (from != to)
        from->hide();
}

void AppFrame::openReportWindow()
{
    const library::ReportQuestion question = library::resultWindowQuestion(m_texts);
    // The result window opens only if the user answers yes.
    if (m_services.ask(question.title, question.text))
        switchWindow(resultWindow(), m_main.get());
}

void AppFrame::endProgram()
{
    // Quitting closes the other windows too; the program ends once.
    if (m_ending)
        return;
    // m_ending is set before anything else, so a closedByUser signal raised while the program ends
    // returns at once.
    m_ending = true;
    // The main window's place and page are saved for showMainWindow() to restore at the next
    // start.
    windowmemory::remember(*m_main);
    // An exit hook replaces QCoreApplication::quit() when one has been set.
    if (m_exit)
        m_exit();
    else
        QCoreApplication::quit();
}

void AppFrame::guardEdits()
{
    // The main window is not adopted, so its close guard and end-of-program connection are set up
    // here.
    connect(m_main.get(), &FrameWindow::closedByUser, this, &AppFrame::endProgram);
    m_main->setCloseGuard([this] { return mayDropEdits(); });
    m_home->setEditsGuard([this] { return mayDropEdits(); });
    // The main window's title says when there is something to save.
    const QString caption = m_main->windowTitle();
    connect(m_session.get(), &editors::EditSession::modifiedChanged, m_main.get(), [this, caption](bool modified) {
        m_main->setWindowTitle(modified ? caption + QStringLiteral(" *") : caption);
    });
}

// Returns true when the caller may go on and drop the edits.
bool AppFrame::mayDropEdits()
{
    if (!m_session->modified())
        return true;
    QString question = m_texts.text(QStringLiteral("Code01065"));
    const QString title = m_model.setting(QStringLiteral("Title"));
    // If the question text has a "%1", the skin title goes there. Otherwise the title is added
    // after a space: "Save %1?" with title Blue gives "Save Blue?", and "Save changes?" gives
    // "Save changes? Blue".
    question = question.contains(QLatin1String("%1")) ? question.arg(title) : question + QLatin1Char(' ') + title;
    switch (m_services.askToSave(dialogTitle(TitlePrefix::Palomir), question, m_texts.text(QStringLiteral("CMDSauver")),
                                 m_texts.text(QStringLiteral("CMDNePasSauver")),
                                 m_texts.text(QStringLiteral("CMDAbandon")))) {
    case Services::Answer::Discard:
        return true;
    case Services::Answer::Save:
        return saveDocument();
    // Any other answer, such as cancelling the dialog, keeps the edits and stops the close or
    // quit.
    default:
        return false;
    }
}

// Returns true only when the skin was saved in its own folder.
bool AppFrame::saveDocument()
{
    if (m_savePage->saveInOwnFolder())
        return true;
    // No folder of its own (or the save failed): the user chooses where, on the save page.
    showPlace(QStringLiteral("%1:%2").arg(m_main->objectName()).arg(MainWindow::kPageCount - 1));
    return false;
}

void AppFrame::quit()
{
    if (mayDropEdits())
        endProgram();
}

void AppFrame::showAbout()
{
    // Each line fills one text key with a folder in native separators through editors::stepName.
    const auto line = [this](const char *key, const QString &value) {
        return editors::stepName(m_texts, key, {QDir::toNativeSeparators(value)});
    };
    const QStringList lines = {programVersionCaption(),
                               QString(),
                               line("Code09101", m_paths.installedDataFolder()),
                               line("Code09102", m_paths.userDataFolder()),
                               QString(),
                               m_texts.text(QStringLiteral("Code09103")),
                               QString(),
                               m_texts.text(QStringLiteral("Code09104"))};
    m_services.notify(m_texts.text(QStringLiteral("CMDHabAide")), lines.join(QLatin1Char('\n')));
}

namespace {

// The shortcut is a child of `window`, so its keys act only while that window is active and it is
// destroyed with the window. Passing `receiver` as the context ends the connection when the frame
// is destroyed.
template <typename Action>
void bindKey(QObject *receiver, QWidget *window, const QKeySequence &keys, Action action)
{
    QObject::connect(new QShortcut(keys, window), &QShortcut::activated, receiver, action);
}

} // namespace

void AppFrame::bindKeys()
{
    const auto key = [this](QWidget *window, const QKeySequence &keys, auto action) { bindKey(this, window, keys, action); };
    // "Nouveau" and "Ouvrir" as their buttons run, the question before dropping edits included.
    key(m_main.get(), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { m_main->homePage().newButton->click(); });
    key(m_main.get(), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { m_main->homePage().openButton->click(); });
    // The shared keys are bound to the main window here; the other windows get them in adopt().
    bindWindowKeys(m_main.get());
}

void AppFrame::bindWindowKeys(FrameWindow *w)
{
    const auto key = [this](QWidget *window, const QKeySequence &keys, auto action) { bindKey(this, window, keys, action); };
    // Ctrl+S, Ctrl+Q and F1 act the same in every window that has them.
    key(w, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveDocument(); });
    key(w, QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { quit(); });
    key(w, QKeySequence(Qt::Key_F1), [this] { showAbout(); });
    // Only a tab control that is a direct child of the window is used, so tab controls nested
    // inside pages are not stepped.
    auto *tabs = w->findChild<TabControl *>(QString(), Qt::FindDirectChildrenOnly);
    if (tabs) {
        // The pages in turn, as "Précédent" and "Suivant" step them.
        const auto step = [tabs](bool forward) {
            const int count = tabs->count();
            const int at = tabs->currentIndex();
            tabs->setCurrentIndex(forward ? pagestepping::nextPage(at, count) : pagestepping::previousPage(at, count));
        };
        key(w, QKeySequence(Qt::CTRL | Qt::Key_PageUp), [step] { step(false); });
        key(w, QKeySequence(Qt::CTRL | Qt::Key_PageDown), [step] { step(true); });
    }
}

QString AppFrame::currentPlace() const
{
    const FrameWindow *w = shownWindow();
    const auto *tabs = w->findChild<TabControl *>(QString(), Qt::FindDirectChildrenOnly);
    // Gives the shown window's object name and its page, for example "Lanceur:3". The page is -1
    // when the window has no direct tab control.
    return QStringLiteral("%1:%2").arg(w->objectName()).arg(tabs ? tabs->currentIndex() : -1);
}

namespace {

struct Place {
    QString window;
    int page = -1;
};

// Splits at the last colon, so "LanceurINI:2" gives {"LanceurINI", 2}. Text with no colon gives an
// empty window name and page -1. A page part that is not a number reads as 0, as QString::toInt
// returns.
Place parsePlace(const QString &place)
{
    const qsizetype colon = place.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return {};
    return {place.left(colon), place.mid(colon + 1).toInt()};
}

} // namespace

// Gives an empty string for a window that is not built or an unknown one, and no page name when
// the page is outside the tab range.
QString AppFrame::placeCaption(const QString &place) const
{
    const Place at = parsePlace(place);
    FrameWindow *w = builtWindow(at.window.toStdString());
    if (!w)
        return QString();
    const auto *tabs = w->findChild<TabControl *>(QString(), Qt::FindDirectChildrenOnly);
    const QString page = tabs && at.page >= 0 && at.page < tabs->count() ? tabs->tabText(at.page) : QString();
    // The advanced editor's pages are only numbered: the button that opens it names it.
    if (w == m_editor.get()) {
        // For the editor the result is the text of the main window's "CmdEditAvancee" button,
        // followed by ", " and the tab text when there is one.
        const QString editor = m_main->findChild<QPushButton *>(QStringLiteral("CmdEditAvancee"))->text();
        return page.isEmpty() ? editor : editor + QStringLiteral(", ") + page;
    }
    return page;
}

// Does nothing for an unknown or unbuilt window. A page outside the tab range shows the window but
// leaves its current page as it is.
void AppFrame::showPlace(const QString &place)
{
    const Place at = parsePlace(place);
    FrameWindow *w = builtWindow(at.window.toStdString());
    if (!w)
        return;
    if (!w->isVisible())
        switchWindow(w, shownWindow());
    auto *tabs = w->findChild<TabControl *>(QString(), Qt::FindDirectChildrenOnly);
    if (tabs && at.page >= 0 && at.page < tabs->count())
        tabs->setCurrentIndex(at.page);
}

void AppFrame::bindUndo(QWidget *window, const undocontrols::UndoButtons &buttons)
{
    // A step made elsewhere says where, and its undo or redo shows that page.
    const auto tip = [this](const QString &step, const QString &place) {
        const QString where = placeCaption(place);
        return where.isEmpty() ? step : editors::stepName(m_texts, "Code09100", {step, where});
    };
    const auto undo = [this] {
        // The place is read before undo() runs, because undoing moves the history and would then
        // report a different step's place.
        const QString place = history().undoPlace();
        m_session->undo();
        showPlace(place);
    };
    const auto redo = [this] {
        const QString place = history().redoPlace();
        m_session->redo();
        showPlace(place);
    };
    // bind() returns a function that rewrites the tooltips; ApplyLanguageFile() and
    // useBuiltInTexts() call these after a change of texts.
    m_undoTips.push_back(undocontrols::bind(window, buttons, m_session->history(), undo, redo, tip));
}

// Both lambdas read m_state only when the session calls them, so option changes made after the
// constructor still apply.
editors::SessionEnvironment AppFrame::sessionEnvironment() const
{
    const auto folders = [this] {
        // The options may hold the collection folder without its final "/"; unset, there is none.
        const QString collection = m_state.CollectionFolder;
        // The trailing "/" matches the model's rule that folder paths end with "/". An empty
        // option gives an empty folder rather than the current directory.
        return editors::Folders{collection.isEmpty() ? QString() : QDir(collection).absolutePath() + QLatin1Char('/'),
                                m_paths.defaultFolder()};
    };
    const auto loadOptions = [this] {
        library::LoadSkinOptions options;
        options.defaultFolder = m_paths.defaultFolder();
        options.programPage = webaddress::programPage();
        options.thumbnail = thumbnailOptionsOf(m_state);
        return options;
    };
    return {folders, loadOptions};
}

QWidget *AppFrame::control(std::string_view window, std::string_view control) const
{
    const FrameWindow *w = builtWindow(window);
    // Finds a control by object name in a window that is already built. Windows not built yet give
    // nullptr, and their captions are written when adopt() runs.
    return w ? w->findChild<QWidget *>(QString::fromLatin1(control.data(), qsizetype(control.size()))) : nullptr;
}

// --- Interface texts and lists -------------------------------------------------------------

void AppFrame::ApplyLanguageFile()
{
    // The whole file is read before any caption changes.
    const std::optional<LanguageFileContent> content = languagefile::read(m_state.LanguageFile);
    // If the file cannot be read or parsed, nothing changes and the current texts stay in place.
    if (!content)
        return;
    // Kept so that windows built later get the same captions in adopt().
    m_captions = content;
    captionwriter::apply(*content, m_texts, *m_preview, [this](std::string_view window, std::string_view name) {
        return control(window, name);
    });
    // The card labels show their last check again, in the new texts.
    for (QLabel *check : {m_main->savePage().save.cardCheck, m_main->homePage().cardCheck})
        drivelists::showLastCardCheck(check, m_texts);
    // Texts the windows composed themselves follow at once, not at the next load.
    if (m_result) {
        // The result window's own texts are rebuilt in the new language right away, not at the
        // next load.
        m_result->showLoadProblems();
        m_result->showContrast();
    }
    showShellFindings();
    if (m_skinIniEditor)
        m_skinIniEditor->followLanguage();
    m_skinInfo->followLanguage();
    // The undo and redo tooltips are rebuilt from the new texts.
    for (const auto &showTips : m_undoTips)
        showTips();
    for (const FrameWindow *w : windows())
        controls::writeNames(w, m_texts);
    // Qt's own dialog texts follow the chosen language.
    qttranslations::use(m_state.Language);
}

void AppFrame::useBuiltInTexts()
{
    // m_captions is left as it is, so windows built later still go through adopt()'s caption step
    // with what it holds.
    m_texts.loadBuiltInTexts();
    for (const auto &showTips : m_undoTips)
        showTips();
    // The controls' accessible names, in these texts too.
    for (const FrameWindow *w : windows())
        controls::writeNames(w, m_texts);
    // The built-in texts are French, so Qt's dialogs are set to French too.
    qttranslations::use(QStringLiteral("Français"));
}

void AppFrame::ApplyPreviewIcon()
{
    showPreviewIcon(QString::fromLatin1(preview::kDefaultIconAlias));
}

void AppFrame::showPreviewIcon(const QString &defaultAlias)
{
    // When the options window exists, its label box is passed so the icon name shown there follows
    // the change.
    if (m_options) {
        previewicon::apply(m_context, defaultAlias, m_options->secondPage().iconName);
        return;
    }
    previewicon::apply(m_context, defaultAlias, nullptr);
    // What the options' label box would have taken, and so saved; it shows the program's
    // name while no label is given.
    if (m_state.Icon != QLatin1String("1") && !m_state.IconName.isEmpty())
        m_state.IconName = QString::fromLatin1(preview::kDefaultIconLabel);
}

// --- Start-up ---------------------------------------------------------------------------------

bool AppFrame::runStartup()
{
    // The frame itself is handed to startup::run, which calls the start-up hooks below on it; the
    // result tells whether the start-up succeeded.
    return startup::run(m_paths, m_state, m_services, *this);
}

void AppFrame::showCalibration(int calibrageY, int calibrageX)
{
    if (m_photoWorkshop)
        m_photoWorkshop->showCalibration(calibrageY, calibrageX);
}

void AppFrame::showDefaultOptions(const AppState &state)
{
    controls::setCaption(m_main->savePage().skinIni.urlToWrite, webaddress::programPage());
    // A window made later shows the state itself.
    if (m_options) {
        controls::setCaption(m_options->firstPage().myUrl, state.MyURL);
        controls::setCaption(m_options->firstPage().folderLabel, state.CollectionFolder);
    }
}

bool AppFrame::readOptions()
{
    // With the options window built, its page reads the file and updates its boxes. Otherwise the
    // file is read straight into m_state, and false means the read failed.
    if (m_options)
        return m_optionsPage->readOptions();
    const OptionsFileResult read = ReadOptionsFile(m_state, m_paths, m_paths.optionsFile());
    if (!read)
        return false;
    followReadOptions(read);
    return true;
}

void AppFrame::followReadOptions(const OptionsFileResult &read)
{
    // What the options window's boxes would make of the values read, were it shown: an empty
    // address reads as the forum's, and a custom icon whose file is gone or unreadable is
    // forgotten.
    const QString address = m_state.MyURL.trimmed();
    // An address that is empty after trimming becomes the forum's address.
    m_state.MyURL = address.isEmpty() ? webaddress::forum() : address;
    // chooseGameIcon gives back the icon file to keep, which is empty when the custom icon can no
    // longer be used.
    m_state.IconDirectory = optionscommands::chooseGameIcon(m_model, m_state.IconDirectory).file;
    showCalibration(m_state.CalibrageY, m_state.CalibrageX);
    m_home->applyOptions();
    if (m_photoWorkshop)
        m_photoWorkshop->followIconOption(m_state.Icon == QLatin1String("1"));
    // The preview icon is redrawn only when the file held an icon option, using the start-up
    // alias.
    if (read.has(OptionKey::Icon))
        showPreviewIcon(QString::fromLatin1(preview::kStartupAlias));
}

bool AppFrame::applyLanguage()
{
    // Always reports success: an unreadable language file just leaves the current texts in place.
    ApplyLanguageFile();
    return true;
}

void AppFrame::fillLists()
{
    m_lists->rebuild();
}

void AppFrame::useDefaultSounds(const QString &startupSound, const QString &shutdownSound)
{
    m_session->setSounds(startupSound, shutdownSound);
}

bool AppFrame::applyDateBar(const QString &dateLine)
{
    m_preview->setDateLine(dateLine);
    return true;
}

void AppFrame::useDefaultSkinSource(const QString &iniPath, const QString &sourceFolder)
{
    m_session->setSource(sourceFolder, iniPath);
}

bool AppFrame::loadDefaultSkin()
{
    // Nothing can be clicked while the skin loads; the window is usable again afterwards,
    // also when loading failed.
    const DisabledWhile enable(m_main.get());
    m_session->load();
    // Always true; a failed load is reported through the model's load report, not through this
    // result.
    return true;
}

void AppFrame::enableSaveButtons()
{
    m_savePage->enableSaveCommands();
}

bool AppFrame::testCardFolder()
{
    m_savePage->refreshCardCheck();
    return true;
}

bool AppFrame::fillCardList()
{
    // A card folder that cannot be listed to its end ends the start-up here.
    return m_home->fillCardList();
}

bool AppFrame::fillPhotoStrips()
{
    // The photo workshop fills its strips as it is made.
    if (m_photo)
        m_photo->fillStrips();
    return true;
}

void AppFrame::showMainWindow()
{
    // Page 0 is set first, and restore() may then switch to the page and place saved by
    // endProgram().
    m_main->setCurrentPage(0);
    // Where the user left it, on the page last shown.
    windowmemory::restore(*m_main);
    m_main->show();
}
