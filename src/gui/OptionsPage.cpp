/*
 * Binds the options window's controls to AppState in both directions. The constructor connects
 * each control so that a change writes its field at once, as "0"/"1" or as text, and emits the
 * signals the frame uses. showOptions goes the other way: after readOptions or loadOptions it
 * fills every control from AppState, with check boxes blocked so that showing a value does not
 * rewrite it. The collection part keeps the drive box, folder list and file list in step with one
 * path. The icon part keeps the custom picture, its file label and AppState::IconDirectory
 * together through showIcon.
 */
#include "gui/OptionsPage.h"

#include "i18n/DialogTitle.h"
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/ErrorDetected.h"
#include "app/Startup.h"
#include "app/OptionsCommands.h"
#include "platform/WebAddresses.h"
#include "gui/DisabledWhile.h"
#include "gui/OptionsWindow.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Only "0" is off, so an empty text or any other value ticks the box.
bool on(const QString &flag)
{
    return flag != QLatin1String("0");
}

// The texts a toggle writes into AppState, and the ones on reads back.
QString flag(bool ticked)
{
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

// Forward slashes and one trailing slash, so that paths compare and prefix-match alike: "C:\Skins"
// becomes "C:/Skins/", and "C:/Skins/" stays as it is.
QString asFolder(QString path)
{
    path = QDir::fromNativeSeparators(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Each folder from the volume's root down to `folder`, then its sub-folders, as a folder
// list box shows them: indented by depth, the open one chosen.
void fillFolderList(QListWidget *list, const QString &folder)
{
    list->clear();
    QStringList chain;
    // Walks up with cdUp, prepending each step, until it reaches the root or a step fails; for
    // "/data/skins" the chain is "/", "/data", "/data/skins".
    for (QDir dir(folder);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    QListWidgetItem *open = nullptr;
    for (const QString &path : chain) {
        // The root keeps its whole native path as its name; the others show only their last part.
        const QString name = QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, list);
        // The full path, not the indented text, is what an activated item hands to
        // openCollectionFolder.
        item->setData(Qt::UserRole, path);
        // The last item of the chain, the folder itself, ends up chosen.
        open = item;
        ++depth;
    }
    const QDir dir(folder);
    // Sub-folders sit one level deeper than the folder, sorted by name ignoring case; with the
    // three-step chain above they are indented by six spaces.
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub.fileName(), list);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    list->setCurrentItem(open);
}

} // namespace

OptionsPage::OptionsPage(const EditorContext &context, OptionsWindow &window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window), m_first(window.firstPage()), m_second(window.secondPage())
{
    m_second.customIcon->setPixmap(QPixmap::fromImage(preview::defaultGameIcon()));
    m_second.defaultIcon->setPixmap(QPixmap::fromImage(preview::defaultGameIcon()));

    AppState &state = m_context.state;
    // Each box writes its own field as "1" or "0" on every toggle, whether the toggle comes from a
    // click or from code; showOptions blocks signals for that reason.
    onToggle(m_first.thumbnails, &AppState::OptPreview01);
    onToggle(m_first.customThumbnails, &AppState::OptPreview02);
    onToggle(m_first.savePreview, &AppState::OptPreview04);
    onToggle(m_first.copyMenuBarVariant, &AppState::QBmenub);
    onToggle(m_first.diagnostic, &AppState::OptDiag);
    // The thumbnails box also enables or disables the three choices that depend on it.
    connect(m_first.thumbnails, &QCheckBox::toggled, this, [this] {
        enablePreviewChoices();
        emit homeOptionsChanged();
    });
    connect(m_first.diagnostic, &QCheckBox::toggled, this, &OptionsPage::homeOptionsChanged);

    // Option buttons react when they become selected.
    const auto onSelect = [this](QRadioButton *option, auto reaction) {
        // Only the option that becomes selected reacts. The one losing the selection fires
        // toggled(false) and is ignored, so each pick writes its field once.
        connect(option, &QRadioButton::toggled, this, [reaction](bool selected) {
            if (selected)
                reaction();
        });
    };
    onSelect(m_first.logoAndFile, [&state] { state.OptPreview03 = QStringLiteral("0"); });
    onSelect(m_first.fileAndDesktop, [&state] { state.OptPreview03 = QStringLiteral("1"); });
    onSelect(m_second.defaultIconOption, [this, &state] {
        state.Icon = QStringLiteral("0");
        emit iconOptionChosen(false);
    });
    onSelect(m_second.customIconOption, [this, &state] {
        state.Icon = QStringLiteral("1");
        emit iconOptionChosen(true);
    });
    onSelect(m_second.proSilver, [this, &state] {
        state.Forum = QStringLiteral("0");
        emit homeOptionsChanged();
    });
    onSelect(m_second.subSilver2, [this, &state] {
        state.Forum = QStringLiteral("1");
        emit homeOptionsChanged();
    });

    connect(m_first.myUrl, &QLineEdit::textChanged, this, [&state](const QString &text) { state.MyURL = text; });
    connect(m_second.iconName, &QLineEdit::textChanged, this, [&state](const QString &text) { state.IconName = text; });
    connect(m_second.iconName, &QLineEdit::editingFinished, this, &OptionsPage::showIconLabelInScenes);

    // A user's pick: a language change, which rewrites the placeholders, fires none.
    QComboBox *languages = m_first.languages;
    connect(languages, &QComboBox::activated, this, [this, languages](int index) {
        chooseLanguage(languages->itemText(index));
    });
    QComboBox *icons = m_second.iconList;
    // The icon list holds bare file names, and the full path is built from the game icons folder.
    connect(icons, &QComboBox::activated, this, [this, icons](int index) {
        chooseIconFile(m_context.paths.gameIconsFolder() + icons->itemText(index));
    });
    connect(m_first.drives, &QComboBox::activated, this,
            [this](int index) { showFolder(m_first.drives->itemData(index).toString()); });
    // Activating an item, not merely selecting it, changes the collection folder.
    connect(m_first.folders, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        openCollectionFolder(item->data(Qt::UserRole).toString());
    });

    const auto onClick = [this](QAbstractButton *button, auto reaction) {
        connect(button, &QAbstractButton::clicked, this, reaction);
    };
    onClick(m_second.importIconButton, [this] { importIcon(); });
    onClick(m_second.openIconsFolderButton, [this] { openIconsFolder(); });
    onClick(m_first.saveButton, [this] { saveOptions(); });
    onClick(m_first.loadButton, [this] { loadOptions(); });

    // Starts the folder controls at the collection folder already in AppState.
    showFolder(state.CollectionFolder);
    m_first.folderLabel->setText(QDir::toNativeSeparators(state.CollectionFolder));
}

QString OptionsPage::text(const char *key) const
{
    return m_context.texts.text(QLatin1String(key));
}

void OptionsPage::onToggle(QCheckBox *box, QString AppState::*option)
{
    // option points at a QString member of AppState, and the lambda writes through
    // m_context.state, so the member chosen here decides which field each box owns.
    connect(box, &QCheckBox::toggled, this, [this, option](bool ticked) { m_context.state.*option = flag(ticked); });
}

void OptionsPage::enablePreviewChoices()
{
    const bool thumbnails = m_first.thumbnails->isChecked();
    // The custom thumbnails box and both preview options follow the thumbnails box and are greyed
    // while it is unticked.
    for (QWidget *choice : std::initializer_list<QWidget *>{m_first.customThumbnails, m_first.logoAndFile, m_first.fileAndDesktop})
        choice->setEnabled(thumbnails);
}

// --- Reading and writing ---------------------------------------------------------------------

bool OptionsPage::readOptions()
{
    const OptionsFileResult result = ReadOptionsFile(m_context.state, m_context.paths, m_context.paths.optionsFile());
    // On a failed read no control changes, and the caller decides what to report.
    if (!result)
        return false;
    showOptions(result);
    return true;
}

void OptionsPage::showOptions(const OptionsFileResult &read)
{
    AppState &state = m_context.state;
    {
        // The boxes show the texts as read: "yes" ticks the diagnostic box and stays "yes"
        // until the user clicks it.
        const auto show = [](QAbstractButton *box, bool ticked) {
            const QSignalBlocker quiet(box);
            box->setChecked(ticked);
        };
        // Any value but "0" selects the file-and-desktop option and clears its partner.
        const bool fileAndDesktop = on(state.OptPreview03);
        show(m_first.thumbnails, on(state.OptPreview01));
        show(m_first.customThumbnails, on(state.OptPreview02));
        show(fileAndDesktop ? m_first.fileAndDesktop : m_first.logoAndFile, true);
        show(fileAndDesktop ? m_first.logoAndFile : m_first.fileAndDesktop, false);
        show(m_first.savePreview, on(state.OptPreview04));
        show(m_first.diagnostic, on(state.OptDiag));
        show(m_first.copyMenuBarVariant, on(state.QBmenub));
    }
    // Run by hand because the blocked thumbnails box did not fire its own toggled reaction.
    enablePreviewChoices();

    // The address box shows the forum's address while none is given; what it shows is saved.
    const QString address = state.MyURL.trimmed();
    m_first.myUrl->setText(address.isEmpty() ? webaddress::forum() : address);
    // An empty icon name shows the same default text the box starts with.
    m_second.iconName->setText(state.IconName.isEmpty() ? QStringLiteral("Palomir") : state.IconName);
    m_first.folderLabel->setText(QDir::toNativeSeparators(state.CollectionFolder));
    showFolder(state.CollectionFolder);

    // A custom icon whose file has gone shows the default picture and forgets the file, so
    // that what is shown is what will be saved.
    showIcon(state.IconDirectory);
    // Only "1" counts as custom, and any other text selects the default option. These option
    // buttons are not blocked, so a change of selection runs their reactions and writes "0" or "1"
    // back into AppState.
    const bool custom = state.Icon == QLatin1String("1");
    (custom ? m_second.customIconOption : m_second.defaultIconOption)->setChecked(true);
    (state.Forum == QLatin1String("1") ? m_second.subSilver2 : m_second.proSilver)->setChecked(true);

    // Emitted whether or not any option button changed, because setChecked on an already selected
    // button fires no toggled and so runs none of its reactions.
    emit calibrationChanged();
    emit homeOptionsChanged();
    emit iconOptionChosen(custom);
    // iconRead goes out only when the file held an icon entry.
    if (read.has(OptionKey::Icon))
        emit iconRead();
}

void OptionsPage::saveOptions()
{
    // Calibration listeners are told first; then the options, as they stand in AppState, are
    // written.
    emit calibrationChanged();
    optionscommands::saveOptions(m_context.state, m_context.paths, m_context.services, m_context.texts);
}

void OptionsPage::loadOptions()
{
    AppState &state = m_context.state;
    // The calibration is reset to -29 and -3 before the read; these values stay unless the read
    // sets others.
    state.CalibrageY = -29;
    state.CalibrageX = -3;
    emit calibrationChanged();
    // Kept so that collectionFolderChanged goes out only when the read actually moved the
    // collection folder.
    const QString collection = state.CollectionFolder;
    if (QFileInfo(m_context.paths.optionsFile()).isFile()) {
        if (!readOptions())
            ShowErrorDetected(m_context.services, startup::readingOptionsStep());
        state.LanguageFile = m_context.paths.languageFile(state.Language);
        emit languageChosen();
        m_context.services.message(dialogTitle(TitlePrefix::Palomir), text("Code01045"), Services::Buttons::OkCancel,
                                   Services::Icon::Question);
    } else {
        showOptionsFileNotFound(m_context.services);
    }
    if (state.CollectionFolder != collection)
        emit collectionFolderChanged();
    // Recomputed whether or not the file was found, so languageReloaded always comes with the
    // current language's file.
    state.LanguageFile = m_context.paths.languageFile(state.Language);
    emit languageReloaded();
}

// --- Language and collection -----------------------------------------------------------------

void OptionsPage::chooseLanguage(const QString &language)
{
    m_context.state.Language = language;
    m_context.state.LanguageFile = m_context.paths.languageFile(language);
    emit languageChosen();
}

void OptionsPage::showFolder(const QString &folder)
{
    const QString path = QDir(folder).absolutePath();
    // Drive1 shows the volume that holds the folder.
    {
        // Signals are blocked while the box is refilled and its index set.
        const QSignalBlocker quiet(m_first.drives);
        m_first.drives->clear();
        // The drive whose root is the longest prefix of the folder wins. With roots "/" and
        // "/media/usb/", the folder "/media/usb/skins" picks the second (11 characters against 1).
        // No match leaves index -1, an empty box.
        int chosen = -1;
        qsizetype longest = -1;
        for (const Services::Drive &drive : m_context.services.drives()) {
            const QString root = asFolder(drive.root);
            m_first.drives->addItem(drive.label.isEmpty() ? QDir::toNativeSeparators(root)
                                                    : QDir::toNativeSeparators(root) + QStringLiteral(" [") + drive.label + QLatin1Char(']'),
                              root);
            if (asFolder(path).startsWith(root) && root.size() > longest) {
                longest = root.size();
                chosen = m_first.drives->count() - 1;
            }
        }
        m_first.drives->setCurrentIndex(chosen);
    }
    fillFolderList(m_first.folders, path);
    // File1 lists the pictures of the folder shown.
    m_first.files->clear();
    const QDir dir(path);
    // Only .bmp and .jpg files are listed, sorted by name ignoring case.
    m_first.files->addItems(dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QDir::Files,
                                    QDir::Name | QDir::IgnoreCase));
}

void OptionsPage::openCollectionFolder(const QString &folder)
{
    AppState &state = m_context.state;
    // Normalised with asFolder so that "x" and "x/" count as the same folder; the label and lists
    // update even when nothing changes.
    const QString chosen = asFolder(folder);
    showFolder(chosen);
    m_first.folderLabel->setText(QDir::toNativeSeparators(chosen));
    if (chosen == state.CollectionFolder)
        return;
    state.CollectionFolder = chosen;
    // Told now rather than found out at the next start.
    if (OptionsNotReadBack(state, m_context.paths).contains(OptionKey::MyCollectionFolder))
        optionscommands::warnNotReadBack({OptionKey::MyCollectionFolder}, m_context.services, m_context.texts);
    emit collectionFolderChanged();
}

// --- Game icon ------------------------------------------------------------------------------

void OptionsPage::showIcon(const QString &file)
{
    // chooseGameIcon gives the picture and file to use. IconDirectory takes that file, so a file
    // it rejects is forgotten in AppState as well as on screen.
    const optionscommands::GameIconChoice icon = optionscommands::chooseGameIcon(m_context.model, file);
    m_second.customIcon->setPixmap(QPixmap::fromImage(icon.picture));
    m_second.iconFile->setText(icon.file);
    m_context.state.IconDirectory = icon.file;
}

void OptionsPage::chooseIconFile(const QString &file)
{
    showIcon(file);
}

void OptionsPage::importIcon()
{
    const std::optional<QString> chosen = m_context.services.openFileDialog(
        dialogTitle(TitlePrefix::PalomirQbx1, text("Code01024")), QString(),
        pictureFilter(m_context.texts));
    if (!chosen)
        return;
    const DisabledWhile disabled(&m_window);
    showIcon(*chosen);
}

void OptionsPage::openIconsFolder()
{
    // The folder opens only if the user answers the question with yes.
    if (m_context.services.ask(dialogTitle(TitlePrefix::Palomir, text("Code01003")),
                               text("Code01004") + QLatin1Char('\n') + text("Code01005")))
        m_context.services.openFolder(m_context.paths.gameIconsFolder());
}

void OptionsPage::showIconLabelInScenes()
{
    // Called when editing finishes, not on each key. A blank or spaces-only name captions the
    // three scenes with the default name.
    const QString name = m_second.iconName->text().trimmed();
    const QString label = name.isEmpty() ? QStringLiteral("Palomir") : name;
    for (auto window : {preview::SceneWindow::Main, preview::SceneWindow::Photo, preview::SceneWindow::Editor})
        m_context.scenes.scene(window).setCaption(QStringLiteral("TFileSelectBG(0)"), label);
}
