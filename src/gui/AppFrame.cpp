#include "gui/AppFrame.h"

#include "gui/DisabledWhile.h"
#include "app/CaptionTargets.h"
#include "app/OptionsFile.h"
#include "app/WebAddresses.h"
#include "gui/BundledPictures.h"
#include "gui/CommandsIconsWindow.h"
#include "gui/Controls.h"
#include "gui/HomePage.h"
#include "gui/MainWindow.h"
#include "gui/OptionsWindow.h"
#include "gui/PhotoWindow.h"
#include "gui/ResultWindow.h"
#include "gui/SavePage.h"
#include "gui/SkinInfoControls.h"
#include "gui/SkinIniWindow.h"
#include "gui/TabControl.h"
#include "gui/WorkWindow.h"
#include "i18n/LanguageFile.h"
#include "i18n/TextTable.h"
#include "library/CardFolder.h"
#include "library/LoadReport.h"
#include "library/LoadSkinComponents.h"
#include "library/RebuildLists.h"
#include "library/Volumes.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The scene a window shows, if it shows one.
std::optional<preview::SceneWindow> sceneOf(std::string_view window)
{
    if (window == "Lanceur")
        return preview::SceneWindow::Main;
    if (window == "LanceurINI")
        return preview::SceneWindow::Editor;
    if (window == "LanceurPhoto")
        return preview::SceneWindow::Photo;
    return std::nullopt;
}

// A picture box shows the picture of `path`, a skin folder's file, or nothing when there is
// none or it cannot be read within a skin picture's limits.
void showPictureFile(QLabel *box, const QString &path)
{
    picture::Budget budget;
    const PictureResult picture = path.isEmpty() ? PictureResult{} : picture::loadFromSkin(path, budget);
    if (picture.ok())
        box->setPixmap(QPixmap::fromImage(picture.image));
    else
        box->clear();
}

// The lists of the windows, as the rebuild of the lists writes to them.
class WindowLists : public library::ListsView
{
public:
    explicit WindowLists(const AppFrame &frame)
        : m_frame(frame)
    {
    }

    void clear(library::ListRef list) override
    {
        if (auto *combo = comboBox(list))
            combo->clear();
        else if (auto *box = listBox(list))
            box->clear();
    }

    void setPlaceholder(library::ListRef list, const QString &text) override
    {
        if (auto *combo = comboBox(list)) {
            combo->setPlaceholderText(text);
            combo->setCurrentIndex(-1);
        }
    }

    void append(library::ListRef list, const QString &entry) override
    {
        if (auto *combo = comboBox(list)) {
            // Adding to a list that shows its prompt keeps the prompt showing.
            const bool prompting = combo->currentIndex() < 0;
            combo->addItem(entry);
            if (prompting)
                combo->setCurrentIndex(-1);
        } else if (auto *box = listBox(list)) {
            box->addItem(entry);
        }
    }

    void setEnabled(library::ListRef list, bool enabled) override
    {
        if (QWidget *w = find(list))
            w->setEnabled(enabled);
    }

private:
    QWidget *find(library::ListRef list) const
    {
        const FrameWindow *window = m_frame.window(list.window);
        return window ? window->findChild<QWidget *>(nameOf(list.control)) : nullptr;
    }
    QComboBox *comboBox(library::ListRef list) const { return qobject_cast<QComboBox *>(find(list)); }
    QListWidget *listBox(library::ListRef list) const { return qobject_cast<QListWidget *>(find(list)); }

    const AppFrame &m_frame;
};

} // namespace

AppFrame::AppFrame(const AppPaths &paths, Services &services, QObject *parent)
    : QObject(parent),
      m_paths(paths),
      m_services(services),
      m_state(paths),
      m_preview(std::make_unique<preview::PreviewScenes>(m_model)),
      m_main(std::make_unique<MainWindow>()),
      m_editor(std::make_unique<SkinIniWindow>()),
      m_commands(std::make_unique<CommandsIconsWindow>()),
      m_options(std::make_unique<OptionsWindow>()),
      m_photo(std::make_unique<PhotoWindow>()),
      m_result(std::make_unique<ResultWindow>(m_model)),
      m_work(std::make_unique<WorkWindow>())
{
    // The scenes start as designed, the program's own game icon included.
    m_preview->setGameIcon(preview::defaultGameIcon());
    m_main->showScene(m_preview->scene(preview::SceneWindow::Main));
    m_editor->showScene(m_preview->scene(preview::SceneWindow::Editor));
    m_photo->showScene(m_preview->scene(preview::SceneWindow::Photo));
    // The photo workshop's built-in console, until a colour is chosen.
    m_photo->setConsolePicture(picture::load(m_paths.defaultConsolePicture()).image);
    connectWindows();

    // The card drive lists hold the mounted volumes from the start, as drive lists do.
    for (const char *name : {"DriverCard2", "DriverCard"}) {
        if (auto *drives = qobject_cast<QComboBox *>(control("Lanceur", name)))
            fillDriveList(drives);
    }
    m_home = std::make_unique<HomePage>(*this);
    m_skinInfo = std::make_unique<SkinInfoControls>(*this);
    m_savePage = std::make_unique<SavePage>(*this);
}

AppFrame::~AppFrame() = default;

FrameWindow *AppFrame::window(std::string_view name) const
{
    const FrameWindow *all[] = {m_main.get(), m_editor.get(), m_commands.get(), m_options.get(),
                                m_photo.get(), m_result.get(), m_work.get()};
    for (const FrameWindow *w : all) {
        if (w->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
            return const_cast<FrameWindow *>(w);
    }
    return nullptr;
}

void AppFrame::connectWindows()
{
    for (FrameWindow *w : {static_cast<FrameWindow *>(m_main.get()), static_cast<FrameWindow *>(m_editor.get()),
                           static_cast<FrameWindow *>(m_commands.get()), static_cast<FrameWindow *>(m_options.get()),
                           static_cast<FrameWindow *>(m_photo.get()), static_cast<FrameWindow *>(m_result.get())})
        connect(w, &FrameWindow::closedByUser, this, &AppFrame::endProgram);

    MainWindow *main = m_main.get();
    connect(main, &MainWindow::pageEntered, this, &AppFrame::RefreshPreviewPictures);
    connect(main, &MainWindow::optionsRequested, this, [this] { switchWindow(m_options.get(), m_main.get()); });
    connect(main, &MainWindow::reportRequested, this, &AppFrame::openReportWindow);
    connect(main, &MainWindow::editorRequested, this, [this] { switchWindow(m_editor.get(), m_main.get()); });
    connect(main, &MainWindow::commandsRequested, this, [this] {
        switchWindow(m_commands.get(), m_main.get());
        m_commands->tabs()->setCurrentIndex(CommandsIconsWindow::kCommandsPage);
    });
    connect(main, &MainWindow::iconsRequested, this, [this] {
        switchWindow(m_commands.get(), m_main.get());
        m_commands->tabs()->setCurrentIndex(CommandsIconsWindow::kIconsPage);
    });
    connect(main, &MainWindow::photoRequested, this, [this] { switchWindow(m_photo.get(), m_main.get()); });
    connect(main, &MainWindow::programPageLinkClicked, this, [this] { OpenWebAddress(webaddress::programPage()); });
    connect(main, &MainWindow::authorPageLinkClicked, this, [this] { OpenWebAddress(webaddress::authorPage()); });
    connect(main, &MainWindow::forumBannerClicked, this, [this] { OpenWebAddress(webaddress::forum()); });

    connect(m_editor.get(), &SkinIniWindow::backRequested, this, [this] { switchWindow(m_main.get(), m_editor.get()); });
    connect(m_commands.get(), &CommandsIconsWindow::backRequested, this, [this] {
        // The new command bitmaps and icons show in the preview on the way back.
        RefreshPreviewPictures();
        ComposeFileWindow();
        switchWindow(m_main.get(), m_commands.get());
    });
    connect(m_options.get(), &OptionsWindow::backRequested, this, [this] {
        ApplyPreviewIcon();
        switchWindow(m_main.get(), m_options.get());
    });
    connect(m_photo.get(), &PhotoWindow::backRequested, this, [this] { switchWindow(m_main.get(), m_photo.get()); });
    connect(m_result.get(), &ResultWindow::backRequested, this, [this] { switchWindow(m_main.get(), m_result.get()); });
}

void AppFrame::switchWindow(FrameWindow *to, FrameWindow *from)
{
    to->show();
    to->activateWindow();
    if (from != to)
        from->hide();
}

void AppFrame::openReportWindow()
{
    const library::ReportQuestion question = library::resultWindowQuestion(m_texts);
    if (m_services.ask(question.title, question.text))
        switchWindow(m_result.get(), m_main.get());
}

void AppFrame::endProgram()
{
    // Quitting closes the other windows too; the program ends once.
    if (m_ending)
        return;
    m_ending = true;
    if (m_exit)
        m_exit();
    else
        QCoreApplication::quit();
}

QWidget *AppFrame::control(std::string_view window, std::string_view control) const
{
    const FrameWindow *w = this->window(window);
    return w ? w->findChild<QWidget *>(nameOf(control)) : nullptr;
}

void AppFrame::setControlText(std::string_view window, std::string_view control, const QString &text)
{
    if (QWidget *c = this->control(window, control))
        controls::setCaption(c, text);
}

// --- Interface texts and lists -------------------------------------------------------------

void AppFrame::ApplyLanguageFile()
{
    // The whole file is read before any caption changes.
    const std::optional<LanguageFileContent> content = languagefile::read(m_state.LanguageFile);
    if (!content)
        return;
    languagefile::applyMessages(m_texts, *content);

    for (const captiontargets::CaptionTarget &target : captiontargets::all()) {
        const QString key = nameOf(target.key);
        const i18n::TextKey *info = i18n::findTextKey(target.key);
        // Caption keys take the file's text, empty when the file lacks them; message keys
        // show the stored text, which the file may just have replaced.
        QString text = info && info->kind == i18n::KeyKind::Caption ? content->captions.value(key) : m_texts.text(key);
        QWidget *c = control(target.window, target.control);
        if (!c) {
            // The menu titles and the text-window sample are elements of a scene; any
            // other missing control belongs to a window part not built yet.
            if (const std::optional<preview::SceneWindow> scene = sceneOf(target.window))
                m_preview->scene(*scene).setCaption(nameOf(target.control), text);
            continue;
        }
        if (target.page >= 0) {
            if (auto *tabs = qobject_cast<QTabWidget *>(c); tabs && target.page < tabs->count())
                tabs->setTabText(target.page, text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        } else {
            controls::setCaption(c, text);
        }
    }
}

void AppFrame::LoadBuiltInTexts()
{
    m_texts.loadBuiltInTexts();
}

bool AppFrame::RebuildLists()
{
    WindowLists lists(*this);
    return library::RebuildLists(m_paths, m_state, m_texts, m_services, lists);
}

void AppFrame::OpenWebAddress(const QString &address)
{
    m_services.openWebAddress(address);
}

void AppFrame::RefreshPreviewPictures()
{
    m_preview->RefreshPreviewPictures();
}

void AppFrame::ComposeFileWindow()
{
    m_preview->ComposeFileWindow();
}

void AppFrame::ApplyPreviewIcon()
{
    applyPreviewIcon(QString::fromLatin1(preview::kDefaultIconAlias));
}

void AppFrame::applyPreviewIcon(const QString &defaultAlias)
{
    if (m_state.Icon != QLatin1String("1")) {
        m_preview->setGameIcon(preview::defaultGameIcon());
        m_preview->showDefaultIconLabel(defaultAlias);
        setControlText("LanceurOptions", "TxtIcons", QString::fromLatin1(preview::kDefaultIconLabel));
        return;
    }
    // The custom icon: its picture, or the default one when its file is gone or unreadable;
    // its label, "Palomir" while none was given.
    const PictureResult icon =
        m_state.IconDirectory.isEmpty() ? PictureResult{} : picture::load(m_state.IconDirectory);
    m_preview->setGameIcon(icon.ok() ? icon.image : preview::defaultGameIcon());
    const QString label = m_state.IconName.trimmed();
    m_preview->showCustomIconLabel(label.isEmpty() ? QString::fromLatin1(preview::kDefaultIconLabel) : label);
}

bool AppFrame::LoadSkinComponents()
{
    library::LoadSkinOptions options;
    options.defaultFolder = m_paths.defaultFolder();
    options.programPage = webaddress::programPage();
    options.thumbnail = library::ThumbnailOptions::fromState(m_state);
    auto *swapBox = qobject_cast<QAbstractButton *>(control("Lanceur", "CheckAFFsucmenub"));
    options.swapMenuBars = swapBox && swapBox->isChecked();

    library::LoadSkinHooks hooks;
    hooks.showThumbnail = [this](const library::SkinThumbnail &thumbnail) { showSkinThumbnail(thumbnail); };
    hooks.menuBarSwap = [this](const library::MenuBarSwap &swap) {
        if (auto *box = qobject_cast<QAbstractButton *>(control("Lanceur", "CheckAFFsucmenub"))) {
            box->setEnabled(swap.enabled);
            box->setChecked(swap.ticked);
        }
    };
    hooks.menuBackgroundMode = [this](library::MenuBackgroundMode mode) {
        m_menuBackground = mode;
        const char *option = mode == library::MenuBackgroundMode::Picture ? "Option2" : "Option1";
        if (auto *choice = qobject_cast<QAbstractButton *>(control("LanceurINI", option)))
            choice->setChecked(true);
    };
    hooks.previewCopy = [this](const library::PreviewCopy &copy) {
        m_preview->showCopy(copy.element, copy.item, preview::WindowMask(copy.windows), copy.picture);
    };
    hooks.composeFileWindow = [this] { ComposeFileWindow(); };

    // A group that fails shows as black indicators in the report; the load goes on.
    const library::LoadSkinResult result = library::LoadSkinComponents(m_model, options, hooks);
    m_result->setReportFolder(QDir::toNativeSeparators(result.reportFolder));
    return true;
}

void AppFrame::showSkinThumbnail(const library::SkinThumbnail &thumbnail)
{
    auto *logo = qobject_cast<QLabel *>(control("Lanceur", "ImgPreviewLogo"));
    auto *preview = qobject_cast<QLabel *>(control("Lanceur", "ImgPreview"));
    if (!logo || !preview)
        return;
    if (!thumbnail.visible) {
        // Hidden, they keep their pictures and size.
        logo->hide();
        preview->hide();
        return;
    }
    showPictureFile(logo, thumbnail.logoPicture);
    preview->setGeometry(thumbnail.previewGeometry());
    showPictureFile(preview, thumbnail.previewPicture);
    logo->show();
    preview->show();
}

void AppFrame::applyOptionsToMainWindow()
{
    // Any text but "0" ticks a box.
    const bool diagnostic = m_state.OptDiag != QLatin1String("0");
    if (QWidget *list = control("Lanceur", "CbListeDiagnostic"))
        list->setVisible(diagnostic);
    if (QWidget *skins = control("Lanceur", "CblisteOpenSkin"))
        skins->setGeometry(456, 88, 297, diagnostic ? 147 : 212);
    if (QWidget *open = control("Lanceur", "CmdOpenCollection"))
        open->move(456, diagnostic ? 240 : 304);

    const bool thumbnails = m_state.OptPreview01 != QLatin1String("0");
    for (const char *name : {"ImgPreview", "ImgPreviewLogo"}) {
        if (QWidget *thumbnail = control("Lanceur", name))
            thumbnail->setVisible(thumbnails);
    }

    if (auto *banner = qobject_cast<QLabel *>(control("Lanceur", "ImgSponsor01")))
        banner->setPixmap(bundledpictures::forumBanner(m_state.Forum));
}

// --- Start-up ---------------------------------------------------------------------------------

bool AppFrame::runStartup()
{
    return startup::run(m_paths, m_state, m_services, *this);
}

void AppFrame::showCalibration(int calibrageY, int calibrageX)
{
    setControlText("LanceurPhoto", "TcalibrageY", QString::number(calibrageY));
    setControlText("LanceurPhoto", "TcalibrageX", QString::number(calibrageX));
}

void AppFrame::showDefaultOptions(const AppState &state)
{
    setControlText("LanceurOptions", "OptMyURL", state.MyURL);
    setControlText("Lanceur", "URLINI", webaddress::programPage());
    setControlText("LanceurOptions", "LbFolderSelect", state.CollectionFolder);
}

bool AppFrame::readOptionsFile()
{
    const OptionsFileResult result = ReadOptionsFile(m_state, m_paths, m_paths.optionsFile());
    if (!result)
        return false;
    showCalibration(m_state.CalibrageY, m_state.CalibrageX);
    setControlText("LanceurOptions", "LbFolderSelect", m_state.CollectionFolder);
    setControlText("LanceurOptions", "OptMyURL", m_state.MyURL.isEmpty() ? webaddress::forum() : m_state.MyURL);
    applyOptionsToMainWindow();
    // As the program starts, the default icon's alias line reads differently from the one
    // "Retour" of the options writes.
    if (result.has(OptionKey::Icon))
        applyPreviewIcon(QString::fromLatin1(preview::kStartupAlias));
    return true;
}

bool AppFrame::applyLanguageFile()
{
    ApplyLanguageFile();
    return true;
}

void AppFrame::loadBuiltInTexts()
{
    LoadBuiltInTexts();
}

void AppFrame::rebuildLists()
{
    RebuildLists();
}

void AppFrame::useDefaultSounds(const QString &startupSound, const QString &shutdownSound)
{
    m_model.setStartupSound(startupSound);
    m_model.setShutdownSound(shutdownSound);
}

bool AppFrame::applyDateBar(const QString &dateLine)
{
    m_preview->setDateLine(dateLine);
    return true;
}

void AppFrame::useDefaultSkinSource(const QString &iniPath, const QString &sourceFolder)
{
    m_model.setIniPath(iniPath);
    m_model.setSourceFolder(sourceFolder);
}

bool AppFrame::loadDefaultSkin()
{
    // Nothing can be clicked while the skin loads; the window is usable again afterwards,
    // also when loading failed.
    const DisabledWhile enable(m_main.get());
    return LoadSkinComponents();
}

void AppFrame::enableSaveButtons()
{
    enableSaveCommands();
}

void AppFrame::enableSaveCommands()
{
    for (const char *name : {"cmdSaveInIAS", "CmdSaveSkinAs"}) {
        if (QWidget *command = control("Lanceur", name))
            command->setEnabled(true);
    }
}

bool AppFrame::checkCardFolder()
{
    CheckCardFolder();
    return true;
}

bool AppFrame::listCardSkins()
{
    // A card folder that cannot be listed to its end ends the start-up here.
    return m_home->listCardSkins();
}

bool AppFrame::fillPhotoStrips()
{
    m_photo->fillStrips();
    return true;
}

void AppFrame::showMainWindow()
{
    m_main->setCurrentPage(0);
    m_main->show();
}

// --- Card drives -------------------------------------------------------------------------------

void AppFrame::fillDriveList(QComboBox *list)
{
    const QString chosen = driveRoot(list);
    const QList<Services::Drive> drives = m_services.drives();
    const QSignalBlocker quiet(list);
    list->clear();
    int current = volumes::defaultCardDrive(drives);
    for (int i = 0; i < drives.size(); ++i) {
        const Services::Drive &drive = drives[i];
        const QString shown = QDir::toNativeSeparators(drive.root);
        list->addItem(drive.label.isEmpty() ? shown : shown + QStringLiteral(" [") + drive.label + QLatin1Char(']'),
                      drive.root);
        if (drive.root == chosen)
            current = i;
    }
    list->setCurrentIndex(current);
}

QString AppFrame::driveRoot(const QComboBox *list)
{
    return list ? list->currentData().toString() : QString();
}

void AppFrame::CheckCardFolder()
{
    auto *check = qobject_cast<QLabel *>(control("Lanceur", "LbResultatCheckFolder"));
    if (!check)
        return;
    const QString root = driveRoot(qobject_cast<QComboBox *>(control("Lanceur", "DriverCard")));
    check->setText(library::cardCheckText(library::CheckCardFolder(root), m_texts));
}

void AppFrame::refreshDateBar()
{
    ReadClock(m_state, m_services.now());
    m_preview->setDateLine(DateLine(m_state));
}

// --- Skin information and saving ---------------------------------------------------------------

library::MenuBackgroundMode AppFrame::menuBackgroundMode() const
{
    if (auto *picture = qobject_cast<QAbstractButton *>(control("LanceurINI", "Option2")))
        return picture->isChecked() ? library::MenuBackgroundMode::Picture : library::MenuBackgroundMode::PlainColour;
    return m_menuBackground;
}
