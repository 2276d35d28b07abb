#include "gui/OptionsPage.h"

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
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

bool on(const QString &flag)
{
    return flag != QLatin1String("0");
}

QString flag(bool ticked)
{
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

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
    for (QDir dir(folder);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    QListWidgetItem *open = nullptr;
    for (const QString &path : chain) {
        const QString name = QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, list);
        item->setData(Qt::UserRole, path);
        open = item;
        ++depth;
    }
    const QDir dir(folder);
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub.fileName(), list);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    list->setCurrentItem(open);
}

} // namespace

OptionsPage::OptionsPage(const EditorContext &context, OptionsWindow &window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
    m_drives = find<QComboBox>("Drive1");
    m_folders = find<QListWidget>("Dir1");
    m_files = find<QListWidget>("File1");
    m_folderLabel = find<QLabel>("LbFolderSelect");
    m_iconFile = find<QLabel>("LbIconSelect");
    m_customIcon = find<QLabel>("imgIconeJeu(1)");
    m_iconName = find<QLineEdit>("TxtIcons");
    m_address = find<QLineEdit>("OptMyURL");
    m_customIcon->setPixmap(QPixmap::fromImage(preview::defaultGameIcon()));
    find<QLabel>("imgIconeJeu(0)")->setPixmap(QPixmap::fromImage(preview::defaultGameIcon()));

    AppState &state = m_context.state;
    onToggle("CheckPreview01", &AppState::OptPreview01);
    onToggle("CheckPreviewPerso", &AppState::OptPreview02);
    onToggle("CheckSavePreview", &AppState::OptPreview04);
    onToggle("CheckCopyqbmenub", &AppState::QBmenub);
    onToggle("CheckDiag", &AppState::OptDiag);
    connect(find<QCheckBox>("CheckPreview01"), &QCheckBox::toggled, this, [this] {
        enablePreviewChoices();
        emit homeOptionsChanged();
    });
    connect(find<QCheckBox>("CheckDiag"), &QCheckBox::toggled, this, &OptionsPage::homeOptionsChanged);

    // Option buttons react when they become selected.
    const auto onSelect = [this](const char *name, auto reaction) {
        connect(find<QRadioButton>(name), &QRadioButton::toggled, this, [reaction](bool selected) {
            if (selected)
                reaction();
        });
    };
    onSelect("OptionPreview01", [&state] { state.OptPreview03 = QStringLiteral("0"); });
    onSelect("OptionPreview02", [&state] { state.OptPreview03 = QStringLiteral("1"); });
    onSelect("OptIcone01", [this, &state] {
        state.Icon = QStringLiteral("0");
        emit iconOptionChosen(false);
    });
    onSelect("OptIcone02", [this, &state] {
        state.Icon = QStringLiteral("1");
        emit iconOptionChosen(true);
    });
    onSelect("OptBan01", [this, &state] {
        state.Forum = QStringLiteral("0");
        emit homeOptionsChanged();
    });
    onSelect("OptBan02", [this, &state] {
        state.Forum = QStringLiteral("1");
        emit homeOptionsChanged();
    });

    connect(m_address, &QLineEdit::textChanged, this, [&state](const QString &text) { state.MyURL = text; });
    connect(m_iconName, &QLineEdit::textChanged, this, [&state](const QString &text) { state.IconName = text; });
    connect(m_iconName, &QLineEdit::editingFinished, this, &OptionsPage::showIconLabelInScenes);

    // A user's pick: a language change, which rewrites the placeholders, fires none.
    auto *languages = find<QComboBox>("CblisteLangue");
    connect(languages, &QComboBox::activated, this, [this, languages](int index) {
        chooseLanguage(languages->itemText(index));
    });
    auto *icons = find<QComboBox>("CbIconCollection");
    connect(icons, &QComboBox::activated, this, [this, icons](int index) {
        chooseIconFile(m_context.paths.gameIconsFolder() + icons->itemText(index));
    });
    connect(m_drives, &QComboBox::activated, this, [this](int index) { showFolder(m_drives->itemData(index).toString()); });
    connect(m_folders, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        openCollectionFolder(item->data(Qt::UserRole).toString());
    });

    const auto onClick = [this](const char *name, auto reaction) {
        connect(find<QAbstractButton>(name), &QAbstractButton::clicked, this, reaction);
    };
    onClick("CmdImportIcons", [this] { importIcon(); });
    onClick("CmdOpenFolderIcons", [this] { openIconsFolder(); });
    onClick("CmdSaveOptionsINI", [this] { saveOptions(); });
    onClick("CmdLoadINI", [this] { loadOptions(); });

    showFolder(state.CollectionFolder);
    m_folderLabel->setText(QDir::toNativeSeparators(state.CollectionFolder));
}

template <typename T>
T *OptionsPage::find(const char *name) const
{
    T *found = m_window.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

QString OptionsPage::text(const char *key) const
{
    return m_context.texts.text(QLatin1String(key));
}

void OptionsPage::onToggle(const char *name, QString AppState::*option)
{
    connect(find<QCheckBox>(name), &QCheckBox::toggled, this,
            [this, option](bool ticked) { m_context.state.*option = flag(ticked); });
}

void OptionsPage::enablePreviewChoices()
{
    const bool thumbnails = find<QCheckBox>("CheckPreview01")->isChecked();
    for (const char *name : {"CheckPreviewPerso", "OptionPreview01", "OptionPreview02"})
        find<QWidget>(name)->setEnabled(thumbnails);
}

// --- Reading and writing ---------------------------------------------------------------------

bool OptionsPage::readOptions()
{
    const OptionsFileResult result = ReadOptionsFile(m_context.state, m_context.paths, m_context.paths.optionsFile());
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
        const auto show = [this](const char *name, bool ticked) {
            auto *box = find<QAbstractButton>(name);
            const QSignalBlocker quiet(box);
            box->setChecked(ticked);
        };
        show("CheckPreview01", on(state.OptPreview01));
        show("CheckPreviewPerso", on(state.OptPreview02));
        show(on(state.OptPreview03) ? "OptionPreview02" : "OptionPreview01", true);
        show(on(state.OptPreview03) ? "OptionPreview01" : "OptionPreview02", false);
        show("CheckSavePreview", on(state.OptPreview04));
        show("CheckDiag", on(state.OptDiag));
        show("CheckCopyqbmenub", on(state.QBmenub));
    }
    enablePreviewChoices();

    // The address box shows the forum's address while none is given; what it shows is saved.
    const QString address = state.MyURL.trimmed();
    m_address->setText(address.isEmpty() ? webaddress::forum() : address);
    m_iconName->setText(state.IconName.isEmpty() ? QStringLiteral("Palomir") : state.IconName);
    m_folderLabel->setText(QDir::toNativeSeparators(state.CollectionFolder));
    showFolder(state.CollectionFolder);

    // A custom icon whose file has gone shows the default picture and forgets the file, so
    // that what is shown is what will be saved.
    showIcon(state.IconDirectory);
    const bool custom = state.Icon == QLatin1String("1");
    find<QRadioButton>(custom ? "OptIcone02" : "OptIcone01")->setChecked(true);
    find<QRadioButton>(state.Forum == QLatin1String("1") ? "OptBan02" : "OptBan01")->setChecked(true);

    emit calibrationChanged();
    emit homeOptionsChanged();
    emit iconOptionChosen(custom);
    if (read.has(OptionKey::Icon))
        emit iconRead();
}

void OptionsPage::saveOptions()
{
    emit calibrationChanged();
    optionscommands::saveOptions(m_context.state, m_context.paths, m_context.services, m_context.texts);
}

void OptionsPage::loadOptions()
{
    AppState &state = m_context.state;
    state.CalibrageY = -29;
    state.CalibrageX = -3;
    emit calibrationChanged();
    const QString collection = state.CollectionFolder;
    if (QFileInfo(m_context.paths.optionsFile()).isFile()) {
        if (!readOptions())
            ShowErrorDetected(m_context.services, startup::readingOptionsStep());
        state.LanguageFile = m_context.paths.languageFile(state.Language);
        emit languageChosen();
        m_context.services.message(QStringLiteral("Palomir: "), text("Code01045"), Services::Buttons::OkCancel,
                                   Services::Icon::Question);
    } else {
        showOptionsFileNotFound(m_context.services);
    }
    if (state.CollectionFolder != collection)
        emit collectionFolderChanged();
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
        const QSignalBlocker quiet(m_drives);
        m_drives->clear();
        int chosen = -1;
        qsizetype longest = -1;
        for (const Services::Drive &drive : m_context.services.drives()) {
            const QString root = asFolder(drive.root);
            m_drives->addItem(drive.label.isEmpty() ? QDir::toNativeSeparators(root)
                                                    : QDir::toNativeSeparators(root) + QStringLiteral(" [") + drive.label + QLatin1Char(']'),
                              root);
            if (asFolder(path).startsWith(root) && root.size() > longest) {
                longest = root.size();
                chosen = m_drives->count() - 1;
            }
        }
        m_drives->setCurrentIndex(chosen);
    }
    fillFolderList(m_folders, path);
    // File1 lists the pictures of the folder shown.
    m_files->clear();
    const QDir dir(path);
    m_files->addItems(dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")}, QDir::Files,
                                    QDir::Name | QDir::IgnoreCase));
}

void OptionsPage::openCollectionFolder(const QString &folder)
{
    AppState &state = m_context.state;
    const QString chosen = asFolder(folder);
    showFolder(chosen);
    m_folderLabel->setText(QDir::toNativeSeparators(chosen));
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
    const optionscommands::GameIconChoice icon = optionscommands::chooseGameIcon(file);
    m_customIcon->setPixmap(QPixmap::fromImage(icon.picture));
    m_iconFile->setText(icon.file);
    m_context.state.IconDirectory = icon.file;
}

void OptionsPage::chooseIconFile(const QString &file)
{
    showIcon(file);
}

void OptionsPage::importIcon()
{
    const std::optional<QString> chosen = m_context.services.openFileDialog(
        QStringLiteral("Palomir QBX1: ") + text("Code01024"), QString(),
        text("Code01025") + QStringLiteral(" (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif"));
    if (!chosen)
        return;
    const DisabledWhile disabled(&m_window);
    showIcon(*chosen);
}

void OptionsPage::openIconsFolder()
{
    if (m_context.services.ask(QStringLiteral("Palomir: ") + text("Code01003"),
                               text("Code01004") + QLatin1Char('\n') + text("Code01005")))
        m_context.services.openFolder(m_context.paths.gameIconsFolder());
}

void OptionsPage::showIconLabelInScenes()
{
    const QString name = m_iconName->text().trimmed();
    const QString label = name.isEmpty() ? QStringLiteral("Palomir") : name;
    for (auto window : {preview::SceneWindow::Main, preview::SceneWindow::Photo, preview::SceneWindow::Editor})
        m_context.scenes.scene(window).setCaption(QStringLiteral("TFileSelectBG(0)"), label);
}
