#include "gui/AppFrame.h"

#include "app/CaptionTargets.h"
#include "app/OptionsFile.h"
#include "app/WebAddresses.h"
#include "gui/BundledPictures.h"
#include "gui/CommandsIconsWindow.h"
#include "gui/Controls.h"
#include "gui/MainWindow.h"
#include "gui/OptionsWindow.h"
#include "gui/PhotoWindow.h"
#include "gui/ResultWindow.h"
#include "gui/SkinIniWindow.h"
#include "gui/TabControl.h"
#include "gui/WorkWindow.h"
#include "i18n/LanguageFile.h"
#include "i18n/TextTable.h"
#include "library/RebuildLists.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace {

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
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
      m_main(std::make_unique<MainWindow>()),
      m_editor(std::make_unique<SkinIniWindow>()),
      m_commands(std::make_unique<CommandsIconsWindow>()),
      m_options(std::make_unique<OptionsWindow>()),
      m_photo(std::make_unique<PhotoWindow>()),
      m_result(std::make_unique<ResultWindow>()),
      m_work(std::make_unique<WorkWindow>())
{
    connectWindows();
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
    const QString text = m_texts.text(QStringLiteral("Code01051")) + QLatin1Char('\n')
        + m_texts.text(QStringLiteral("Code01052"));
    if (m_services.ask(QStringLiteral("Palomir: ") + m_texts.text(QStringLiteral("Code01048")), text))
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
        QWidget *c = control(target.window, target.control);
        if (!c)
            continue; // a control of a window part not built yet
        const QString key = nameOf(target.key);
        const i18n::TextKey *info = i18n::findTextKey(target.key);
        // Caption keys take the file's text, empty when the file lacks them; message keys
        // show the stored text, which the file may just have replaced.
        QString text = info && info->kind == i18n::KeyKind::Caption ? content->captions.value(key) : m_texts.text(key);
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

void AppFrame::RebuildLists()
{
    WindowLists lists(*this);
    library::RebuildLists(m_paths, m_state, m_texts, m_services, lists);
}

void AppFrame::OpenWebAddress(const QString &address)
{
    m_services.openWebAddress(address);
}

void AppFrame::RefreshPreviewPictures()
{
    // Filled in by the preview: copies the skin's pictures into the three scenes.
}

void AppFrame::ComposeFileWindow()
{
    // Filled in by the preview: composes the file window with its icons.
}

void AppFrame::ApplyPreviewIcon()
{
    // Filled in by the options window: the chosen game icon into the three scenes.
}

bool AppFrame::LoadSkinComponents()
{
    // Filled in by the skin loader: the skin of SourceFolder and IniPath into the model.
    return true;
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
    // Filled in by the preview: the date bar texts of the three scenes.
    Q_UNUSED(dateLine);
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
    m_main->setEnabled(false);
    const bool loaded = LoadSkinComponents();
    m_main->setEnabled(true);
    return loaded;
}

void AppFrame::enableSaveButtons()
{
    for (const char *name : {"cmdSaveInIAS", "CmdSaveSkinAs"}) {
        if (QWidget *command = control("Lanceur", name))
            command->setEnabled(true);
    }
}

bool AppFrame::checkCardFolder()
{
    // Filled in by the card listing: the save page's card drive.
    return true;
}

bool AppFrame::listCardSkins()
{
    // Filled in by the card listing: the home page's card drive and its skins.
    return true;
}

bool AppFrame::fillPhotoStrips()
{
    // Filled in by the photo workshop: the strips ImgCache01 and ImgCache02.
    return true;
}

void AppFrame::showMainWindow()
{
    m_main->setCurrentPage(0);
    m_main->show();
}
