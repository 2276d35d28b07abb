/*
 * Controls the main window's home page. It fills the collection and card lists, previews the
 * selected skin as a thumbnail and an optional diagnostic list, and opens skins from double
 * clicks, the open dialog, drops, archives, new skins and skins made from a picture; it also
 * handles reload and settings import for the theme and save pages. Every open goes through the
 * context's EditSession while the main window is disabled, and a successful open ends with
 * skinOpened for the frame to act on. An unpacked archive copy is kept in m_openArchive and
 * m_archiveSkin while the skin read from it is open, so a reload can read it again and
 * archiveOrigin can name it.
 */
#include "gui/HomePage.h"

#include "i18n/DialogTitle.h"
#include "gui/DisabledWhile.h"
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/LibraryOptions.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Picture.h"
#include "gui/BundledPictures.h"
#include "gui/Controls.h"
#include "gui/DriveLists.h"
#include "gui/FileDrops.h"
#include "editors/EditSession.h"
#include "gui/WindowLists.h"
#include "gui/MainWindow.h"
#include "library/CardFolder.h"
#include "library/Diagnostic.h"
#include "library/LoadReport.h"
#include "library/SkinThumbnail.h"
#include "platform/FolderLookup.h"
#include "platform/Services.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace {

// A skin made from a picture is titled by the file's name, cut to what the logo shows well.
constexpr int kTitleFromFileName = 24;

// Forward slashes and a trailing slash let a name be appended directly: "C:\skins" becomes
// "C:/skins/".
QString asFolder(QString path)
{
    path = QDir::fromNativeSeparators(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString currentName(const QListWidget *list)
{
    // No current item gives an empty name.
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

// A single click previews; so does moving through the list with the keys. While a mouse
// button is down the click itself follows, and a list being emptied previews nothing.
bool previewOnRowChange(int row)
{
    // Row -1 is reported when a list is emptied. While a button is down, itemClicked follows and
    // previews, so the row change skips to avoid a second preview.
    return row >= 0 && QGuiApplication::mouseButtons() == Qt::NoButton;
}

// A picture box shows the picture of `path`, a skin folder's file, or nothing when there is
// none or it cannot be read within a skin picture's limits.
void showPictureFile(QLabel *box, const QString &path)
{
    // A fresh budget for each load.
    picture::Budget budget;
    const PictureResult picture = path.isEmpty() ? PictureResult{} : picture::loadFromSkin(path, budget);
    if (picture.ok())
        box->setPixmap(QPixmap::fromImage(picture.image));
    else
        box->clear();
}

} // namespace

HomePage::HomePage(const EditorContext &context, WindowLists &lists, MainWindow &mainWindow)
    : m_context(context), m_lists(lists), m_window(mainWindow), m_home(mainWindow.homePage())
{
    // The lambdas read the current item when they run, not when they are connected.
    const auto previewCollection = [this] {
        previewSkin(collectionSkinFolder(currentName(m_home.collection)), currentName(m_home.collection),
                    m_home.collectionCaption->text());
    };
    const auto previewCard = [this] {
        previewSkin(cardEntryFolder(currentName(m_home.card)), currentName(m_home.card), m_home.cardCaption->text());
    };
    connect(m_home.collection, &QListWidget::itemClicked, this, previewCollection);
    connect(m_home.collection, &QListWidget::currentRowChanged, this, [previewCollection](int row) {
        if (previewOnRowChange(row))
            previewCollection();
    });
    connect(m_home.card, &QListWidget::itemClicked, this, previewCard);
    connect(m_home.card, &QListWidget::currentRowChanged, this, [previewCard](int row) {
        if (previewOnRowChange(row))
            previewCard();
    });

    // A double click opens the skin.ini of the item's folder.
    connect(m_home.collection, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QString folder = collectionSkinFolder(item->text());
        openSkin(folder, folder + QStringLiteral("skin.ini"));
    });
    connect(m_home.card, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QString folder = cardEntryFolder(item->text());
        openSkin(folder, folder + QStringLiteral("skin.ini"));
    });

    // drivelists::fill blocks the list's signals, so only a user's choice of drive refills the
    // card list here.
    connect(m_home.cardDrives, &QComboBox::currentIndexChanged, this, [this] { fillCardList(); });

    // A generic helper that connects a button's clicked signal to a reaction.
    const auto onClick = [this](QAbstractButton *button, auto reaction) {
        connect(button, &QAbstractButton::clicked, this, reaction);
    };
    onClick(m_home.refreshButton, [this] { actualise(); });
    onClick(m_home.openCollectionButton, [this] {
        library::openCollectionFolder(m_context.state.CollectionFolder, m_context.services, m_context.texts);
    });
    onClick(m_home.openCardButton, [this] {
        library::openCardSkinFolder(drivelists::root(m_home.cardDrives), m_context.services, m_context.texts);
    });
    onClick(m_home.openButton, [this] { chooseSkinIni(); });
    // A skin folder, skin.ini or archive dropped anywhere on the home page opens.
    auto *drops = new FileDrops(m_home.openButton->parentWidget());
    connect(drops, &FileDrops::dropped, this, &HomePage::openPath);
    onClick(m_home.newButton, [this] { newSkin(); });
    onClick(m_home.fromPictureButton, [this] { newSkinFromPicture(); });
    onClick(mainWindow.themePage().reloadButton, [this] { reloadSkin(); });
    onClick(mainWindow.themePage().importSkinIniButton, [this] { importSkinIni(); });
    // activated fires only on a user's pick, not on index changes made in code.
    connect(mainWindow.savePage().settingsList, &QComboBox::activated, this, &HomePage::takeCollectionSettings);
    connect(&m_context.session, &editors::EditSession::thumbnailChosen, this, &HomePage::showSkinThumbnail);
}

void HomePage::applyOptions()
{
    // Any text but "0" ticks a box.
    const bool diagnostic = m_context.state.OptDiag != QLatin1String("0");
    m_home.diagnostic->setVisible(diagnostic);
    // With the diagnostic list shown, the collection list shrinks from 212 to 147 pixels and the
    // button moves up from 304 to 240: 88 + 147 = 235 leaves 5 pixels above the button.
    m_home.collection->setGeometry(456, 88, 297, diagnostic ? 147 : 212);
    m_home.openCollectionButton->move(456, diagnostic ? 240 : 304);

    const bool thumbnails = m_context.state.OptPreview01 != QLatin1String("0");
    for (QLabel *thumbnail : {m_home.thumbnail, m_home.logoThumbnail})
        thumbnail->setVisible(thumbnails);

    m_home.banner->setPixmap(bundledpictures::forumBanner(m_context.state.Forum));
}

void HomePage::showSkinThumbnail(const library::SkinThumbnail &thumbnail)
{
    QLabel *logo = m_home.logoThumbnail;
    QLabel *preview = m_home.thumbnail;
    // Hiding keeps the pictures, so showing them again needs no reload.
    if (!thumbnail.visible) {
        // Hidden, they keep their pictures and size.
        logo->hide();
        preview->hide();
        return;
    }
    showPictureFile(logo, thumbnail.logoPicture);
    // The preview's geometry is set before its picture.
    preview->setGeometry(thumbnail.previewGeometry());
    showPictureFile(preview, thumbnail.previewPicture);
    logo->show();
    preview->show();
}

QString HomePage::text(const char *key) const
{
    return m_context.texts.text(QString::fromLatin1(key));
}

QString HomePage::collectionSkinFolder(const QString &item) const
{
    return asFolder(m_context.state.CollectionFolder) + item + QLatin1Char('/');
}

QString HomePage::cardEntryFolder(const QString &item) const
{
    // The card folder is derived from the root of the chosen drive.
    const QString folder = library::CardSkinFolder(drivelists::root(m_home.cardDrives));
    // Without a chosen drive there is no card folder, and never one relative to the
    // working folder.
    return folder.isEmpty() ? QString() : folder + item + QLatin1Char('/');
}

bool HomePage::diagnosticEnabled() const
{
    // The same test that applyOptions uses for the diagnostic list.
    return m_context.state.OptDiag != QLatin1String("0");
}

QString HomePage::shownTitle() const
{
    return m_window.themePage().info.title->text();
}

// --- Lists -----------------------------------------------------------------------------------

bool HomePage::fillCardList()
{
    const library::CardSkinList list = library::ListCardSkins(drivelists::root(m_home.cardDrives));
    // The check label is updated even when listing fails.
    drivelists::showCardCheck(m_home.cardCheck, list.check, m_context.texts);
    m_home.card->clear();
    m_home.card->addItems(list.skins);
    // False only for an Error check; other checks still count as success.
    return list.check != library::CardCheck::Error;
}

bool HomePage::actualise()
{
    // The window stays disabled through the whole refresh. A failed rebuild returns false early
    // and leaves the drive list and card list as they were.
    const DisabledWhile disabled(main());
    refreshDateBar(m_context);
    if (!m_lists.rebuild())
        return false;
    // Both signals go out before this page refills its own drive list.
    emit skinOpened();
    emit drivesRefreshed();

    // The chosen drive stays chosen while it is still mounted.
    drivelists::fill(m_home.cardDrives, m_context.services);
    return fillCardList();
}

// --- Opening ---------------------------------------------------------------------------------

void HomePage::previewSkin(const QString &folder, const QString &item, const QString &caption)
{
    // Whatever can be shown is shown; a missing folder is no error here.
    showSkinThumbnail(library::ChooseSkinThumbnail(folder, thumbnailOptionsOf(m_context.state)));
    // The diagnostic list is filled only while the option is on.
    if (!diagnosticEnabled())
        return;
    m_home.diagnostic->clear();
    m_home.diagnostic->addItems(library::FillDiagnosticList(folder, item, caption, m_context.texts));
}

bool HomePage::openSkin(const QString &folder, const QString &iniPath)
{
    // mayDropEdits is asked before anything is disabled or read, and a refusal changes nothing.
    if (!mayDropEdits())
        return false;
    {
        const DisabledWhile disabled(main());
        // asFolder guarantees the trailing slash on the folder.
        const library::LoadSkinResult loaded = m_context.session.open(asFolder(folder), iniPath);
        if (!loaded.folderError.isEmpty()) {
            // Nothing of it could be read: one notice, rather than a report of defaults, and
            // the skin in the editor stays the one it was.
            m_context.services.notify(QStringLiteral("Palomir"), text("Code01060") + QLatin1Char('\n')
                                          + QDir::toNativeSeparators(folder) + QStringLiteral(" : ") + loaded.folderError);
            return false;
        }
        // A finished interruption uses text Code09200; any other interruption uses Code09201.
        if (loaded.interruption != library::LoadSkinResult::Interruption::None)
            m_context.services.notify(QStringLiteral("Palomir"),
                                      text(loaded.interruption == library::LoadSkinResult::Interruption::Finished
                                               ? "Code09200"
                                               : "Code09201"));
        if (m_openArchive.copy && m_context.model.sourceFolder() != m_archiveSkin.folder)
            m_openArchive = {}; // another skin is open: the archive's copy is no longer read
        // Asked in every case: a failed group shows only in the report.
        const library::ReportQuestion question = library::openedSkinQuestion(
            library::skinFolderName(m_context.model.sourceFolder()), shownTitle(), m_context.texts);
        // The question is asked while the window is still disabled; skinOpened is emitted only
        // after it is enabled again.
        if (m_context.services.ask(question.title, question.text))
            emit reportRequested();
    }
    emit skinOpened();
    return true;
}

void HomePage::openArchive(const QString &archivePath)
{
    skinarchive::UnpackedArchive unpacked;
    {
        // Only the unpacking runs with the window disabled; the error notice follows once the
        // window is enabled again.
        const DisabledWhile disabled(main());
        unpacked = skinarchive::unpackArchive(archivePath);
    }
    if (!unpacked.ok()) {
        m_context.services.notify(QStringLiteral("Palomir"), text("Code09400") + QLatin1Char('\n')
                                      + QDir::toNativeSeparators(archivePath) + QStringLiteral(" : ") + unpacked.error);
        return;
    }
    // A single skin needs no question, so index 0 is used.
    std::size_t chosen = 0;
    if (unpacked.skins.size() > 1) {
        QStringList items;
        for (const skinarchive::ArchiveSkin &skin : unpacked.skins)
            items.append(skin.inner.isEmpty() ? skin.name : QDir::toNativeSeparators(skin.inner.chopped(1)));
        const QString title = dialogTitle(TitlePrefix::PalomirQbx1, text("Code01001"));
        std::optional<int> answer;
        // When a chooser is set, it answers instead of the input dialog.
        if (m_chooseSkin) {
            answer = m_chooseSkin(title, text("Code09401"), items);
        } else {
            bool ok = false;
            const QString item = QInputDialog::getItem(main(), title, text("Code09401"), items, 0, false, &ok);
            // The dialog returns the text, so the index is recovered with indexOf; equal texts map
            // to the first one.
            if (ok && items.contains(item))
                answer = int(items.indexOf(item));
        }
        // A cancel or an out-of-range answer opens nothing, and the new unpacked copy is dropped
        // at the end of this scope.
        if (!answer || *answer < 0 || std::size_t(*answer) >= unpacked.skins.size())
            return;
        chosen = std::size_t(*answer);
    }
    // The copy in use is kept until another skin is open: a reload reads it again. The one
    // before goes once the new skin is open.
    skinarchive::UnpackedArchive previous = std::exchange(m_openArchive, std::move(unpacked));
    const skinarchive::ArchiveSkin previousSkin = std::exchange(m_archiveSkin, m_openArchive.skins[chosen]);
    // On failure the archive and skin that were open before are restored, so archiveOrigin still
    // names them.
    if (!openSkin(m_archiveSkin.folder, m_archiveSkin.folder + QStringLiteral("skin.ini"))) {
        m_openArchive = std::move(previous);
        m_archiveSkin = previousSkin;
    }
}

skinarchive::ArchiveOrigin HomePage::archiveOrigin() const
{
    // Only while the skin in the editor is the one read from the copy.
    if (!m_openArchive.copy || m_context.model.sourceFolder() != m_archiveSkin.folder)
        return {};
    return {m_openArchive.archivePath, m_archiveSkin.inner};
}

void HomePage::openPath(const QString &path)
{
    const QFileInfo info(path);
    // A directory opens its skin.ini. The archive suffix is tested before isFile; a path that is
    // neither is ignored.
    if (info.isDir())
        openSkin(path, asFolder(path) + QStringLiteral("skin.ini"));
    else if (skinarchive::hasArchiveSuffix(info.fileName()))
        openArchive(info.absoluteFilePath());
    else if (info.isFile())
        // A skin.ini: its folder, with its settings.
        openSkin(info.absolutePath(), info.absoluteFilePath());
}

void HomePage::chooseSkinIni()
{
    const QString patterns = QStringLiteral("*.ini ") + skinarchive::archivePatterns();
    // The patterns are space-separated in the shown part and semicolon-separated after "|".
    const QString filter = text("Code09403") + QStringLiteral(" (") + patterns + QStringLiteral(")|") + QString(patterns).replace(QLatin1Char(' '), QLatin1Char(';'));
    const std::optional<QString> chosen =
        m_context.services.openFileDialog(dialogTitle(TitlePrefix::PalomirQbx1, text("Code01001")), QString(), filter);
    if (!chosen)
        return;
    if (skinarchive::hasArchiveSuffix(*chosen)) {
        openArchive(QDir::fromNativeSeparators(*chosen));
        return;
    }
    // Any file the filter lets through holds the settings; its folder holds the pictures.
    const QString iniPath = QDir::fromNativeSeparators(*chosen);
    // The folder is everything up to and including the last '/': "D:/skins/a/skin.ini" gives
    // "D:/skins/a/".
    openSkin(iniPath.left(iniPath.lastIndexOf(QLatin1Char('/')) + 1), iniPath);
}

void HomePage::newSkin()
{
    if (!mayDropEdits())
        return;
    const QString folder = m_context.paths.defaultFolder();
    {
        const DisabledWhile disabled(main());
        // The new skin is read from the default folder, and the page then switches to page 1.
        m_context.session.open(folder, folder + QStringLiteral("skin.ini"));
        main()->setCurrentPage(1);
    }
    emit skinOpened();
}

void HomePage::newSkinFromPicture()
{
    const std::optional<QString> path = m_context.services.openFileDialog(
        dialogTitle(TitlePrefix::PalomirQbx1, text("Code01024")), QString(), pictureFilter(m_context.texts));
    if (!path)
        return;
    editors::EditReport report;
    {
        const DisabledWhile disabled(main());
        // The skin open until now stays one undo away: nothing of it is dropped.
        report = m_context.session.newSkinFromPicture(*path, QFileInfo(*path).completeBaseName().left(kTitleFromFileName));
        if (report.ok())
            main()->setCurrentPage(1);
    }
    // Told after the window is enabled again; a success with nothing to tell stays silent.
    tellImport(m_context, report, *path);
    if (report.ok())
        emit skinOpened();
}

void HomePage::reloadSkin()
{
    if (!mayDropEdits())
        return;
    const DisabledWhile disabled(main());
    // No skinOpened is emitted here.
    m_context.session.reload();
}

// --- Settings only ---------------------------------------------------------------------------

void HomePage::importSkinIni()
{
    const std::optional<QString> chosen =
        m_context.services.openFileDialog(dialogTitle(TitlePrefix::TessalyQbx1, text("Code01028")), QStringLiteral("skin.ini"),
                                          text("Code01029") + QStringLiteral(" (*.ini)|*.ini"));
    if (!chosen)
        return;
    // The pictures, the sounds and the source folder stay.
    m_context.session.importSettings(*chosen);
    // The pages are told to show the imported settings.
    emit skinOpened();
}

void HomePage::takeCollectionSettings(int index)
{
    QComboBox *settings = m_window.savePage().settingsList;
    if (index < 0)
        return;
    const QString folder = collectionSkinFolder(settings->itemText(index));
    // The collection skin's skin.ini is looked up in its folder; the default folder's skin.ini is
    // used when it has none.
    QString iniPath = folderlookup::find(folder, QStringLiteral("skin.ini"));
    if (iniPath.isEmpty())
        iniPath = m_context.paths.defaultFolder() + QStringLiteral("skin.ini");
    m_context.session.importSettings(iniPath);
    // The export button is enabled once settings have been imported.
    m_window.savePage().skinIni.exportButton->setEnabled(true);
}
