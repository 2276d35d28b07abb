#include "gui/HomePage.h"

#include "gui/DisabledWhile.h"
#include "app/WebAddresses.h"
#include "gui/AppFrame.h"
#include "gui/MainWindow.h"
#include "gui/OptionsWindow.h"
#include "gui/PhotoWindow.h"
#include "gui/ResultWindow.h"
#include "library/CardFolder.h"
#include "library/Diagnostic.h"
#include "library/LoadReport.h"
#include "library/SkinThumbnail.h"
#include "platform/FolderLookup.h"
#include "platform/Services.h"
#include "skin/SkinIniReader.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QString asFolder(QString path)
{
    path = QDir::fromNativeSeparators(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString currentName(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

// A single click previews; so does moving through the list with the keys. While a mouse
// button is down the click itself follows, and a list being emptied previews nothing.
bool previewOnRowChange(int row)
{
    return row >= 0 && QGuiApplication::mouseButtons() == Qt::NoButton;
}

} // namespace

HomePage::HomePage(AppFrame &frame)
    : m_frame(frame)
{
    MainWindow *window = frame.mainWindow();
    m_collection = window->findChild<QListWidget *>(QStringLiteral("CblisteOpenSkin"));
    m_card = window->findChild<QListWidget *>(QStringLiteral("CblisteOpenSkinMicro"));
    m_diagnostic = window->findChild<QListWidget *>(QStringLiteral("CbListeDiagnostic"));
    m_cardDrive = window->findChild<QComboBox *>(QStringLiteral("DriverCard2"));
    m_cardCheck = window->findChild<QLabel *>(QStringLiteral("LbResultatCheckFolder2"));
    Q_ASSERT(m_collection && m_card && m_diagnostic && m_cardDrive && m_cardCheck);

    const auto previewCollection = [this] {
        previewSkin(collectionSkinFolder(currentName(m_collection)), currentName(m_collection),
                    main()->findChild<QLabel *>(QStringLiteral("MaCollection"))->text());
    };
    const auto previewCard = [this] {
        previewSkin(cardSkinFolder(currentName(m_card)), currentName(m_card),
                    main()->findChild<QLabel *>(QStringLiteral("MaMicroSD"))->text());
    };
    connect(m_collection, &QListWidget::itemClicked, this, previewCollection);
    connect(m_collection, &QListWidget::currentRowChanged, this, [previewCollection](int row) {
        if (previewOnRowChange(row))
            previewCollection();
    });
    connect(m_card, &QListWidget::itemClicked, this, previewCard);
    connect(m_card, &QListWidget::currentRowChanged, this, [previewCard](int row) {
        if (previewOnRowChange(row))
            previewCard();
    });

    connect(m_collection, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QString folder = collectionSkinFolder(item->text());
        openSkin(folder, folder + QStringLiteral("skin.ini"));
    });
    connect(m_card, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const QString folder = cardSkinFolder(item->text());
        openSkin(folder, folder + QStringLiteral("skin.ini"));
    });

    connect(m_cardDrive, &QComboBox::currentIndexChanged, this, [this] { listCardSkins(); });

    const auto onClick = [this](QWidget *window, const char *name, auto reaction) {
        if (auto *b = window->findChild<QAbstractButton *>(QLatin1String(name)))
            connect(b, &QAbstractButton::clicked, this, reaction);
    };
    onClick(window, "CmdActualise", [this] { actualise(); });
    onClick(window, "CmdOpenCollection", [this] {
        library::openCollectionFolder(m_frame.state().CollectionFolder, m_frame.services(), m_frame.texts());
    });
    onClick(window, "CmdOpenMicroSD", [this] {
        library::openCardSkinFolder(AppFrame::driveRoot(m_cardDrive), m_frame.services(), m_frame.texts());
    });
    onClick(window, "CmdOuvrirSkin", [this] { chooseSkinIni(); });
    onClick(window, "CmdNouveauSkin", [this] { newSkin(); });
    // The main window's and the photo workshop's reload buttons do the same.
    onClick(window, "CmdReloadSkin", [this] { reloadSkin(); });
    onClick(frame.photoWindow(), "CmdReloadSkin", [this] { reloadSkin(); });
    onClick(window, "cmdOpen", [this] { importSkinIni(); });
    if (auto *settings = window->findChild<QComboBox *>(QStringLiteral("CbINI")))
        connect(settings, &QComboBox::activated, this, &HomePage::takeCollectionSettings);
}

MainWindow *HomePage::main() const
{
    return m_frame.mainWindow();
}

QString HomePage::text(const char *key) const
{
    return m_frame.texts().text(QString::fromLatin1(key));
}

QString HomePage::collectionSkinFolder(const QString &item) const
{
    return asFolder(m_frame.state().CollectionFolder) + item + QLatin1Char('/');
}

QString HomePage::cardSkinFolder(const QString &item) const
{
    const QString folder = library::CardSkinFolder(AppFrame::driveRoot(m_cardDrive));
    // Without a chosen drive there is no card folder, and never one relative to the
    // working folder.
    return folder.isEmpty() ? QString() : folder + item + QLatin1Char('/');
}

bool HomePage::diagnosticEnabled() const
{
    // The options window's box where it exists; the option as read otherwise.
    if (auto *box = m_frame.optionsWindow()->findChild<QAbstractButton *>(QStringLiteral("CheckDiag")))
        return box->isChecked();
    return m_frame.state().OptDiag != QLatin1String("0");
}

QString HomePage::shownTitle() const
{
    if (auto *box = main()->findChild<QLineEdit *>(QStringLiteral("Title")))
        return box->text();
    return m_frame.model().setting(QStringLiteral("Title"));
}

// --- Lists -----------------------------------------------------------------------------------

bool HomePage::listCardSkins()
{
    const library::CardSkinList list = library::ListCardSkins(AppFrame::driveRoot(m_cardDrive));
    m_cardCheck->setText(library::cardCheckText(list.check, m_frame.texts()));
    m_card->clear();
    m_card->addItems(list.skins);
    return list.check != library::CardCheck::Error;
}

bool HomePage::actualise()
{
    const DisabledWhile disabled(main());
    m_frame.refreshDateBar();
    if (!m_frame.RebuildLists())
        return false;
    m_frame.enableSaveCommands();

    if (auto *saveDrive = main()->findChild<QComboBox *>(QStringLiteral("DriverCard")))
        m_frame.fillDriveList(saveDrive);
    if (auto *saveCheck = main()->findChild<QLabel *>(QStringLiteral("LbResultatCheckFolder")))
        saveCheck->setText(library::cardCheckText(library::CardCheck::Waiting, m_frame.texts()));
    m_frame.CheckCardFolder();

    m_frame.fillDriveList(m_cardDrive);
    return listCardSkins();
}

// --- Opening ---------------------------------------------------------------------------------

void HomePage::previewSkin(const QString &folder, const QString &item, const QString &caption)
{
    // Whatever can be shown is shown; a missing folder is no error here.
    m_frame.showSkinThumbnail(
        library::ChooseSkinThumbnail(folder, library::ThumbnailOptions::fromState(m_frame.state())));
    if (!diagnosticEnabled())
        return;
    m_diagnostic->clear();
    m_diagnostic->addItems(library::FillDiagnosticList(folder, item, caption, m_frame.texts()));
}

void HomePage::openSkin(const QString &folder, const QString &iniPath)
{
    SkinModel &model = m_frame.model();
    model.setSourceFolder(asFolder(folder));
    model.setIniPath(iniPath);
    {
        const DisabledWhile disabled(main());
        m_frame.LoadSkinComponents();
        // Asked in every case: a failed group shows only in the report.
        const library::ReportQuestion question =
            library::openedSkinQuestion(library::skinFolderName(model.sourceFolder()), shownTitle(), m_frame.texts());
        if (m_frame.services().ask(question.title, question.text))
            m_frame.switchWindow(m_frame.resultWindow(), main());
    }
    m_frame.enableSaveCommands();
}

void HomePage::chooseSkinIni()
{
    const std::optional<QString> chosen = m_frame.services().openFileDialog(
        QStringLiteral("Palomir QBX1: ") + text("Code01001"), QString(), QStringLiteral("Skin.ini (*.ini)|*.ini"));
    if (!chosen)
        return;
    // Any file the filter lets through holds the settings; its folder holds the pictures.
    const QString iniPath = QDir::fromNativeSeparators(*chosen);
    openSkin(iniPath.left(iniPath.lastIndexOf(QLatin1Char('/')) + 1), iniPath);
}

void HomePage::newSkin()
{
    const QString folder = m_frame.paths().defaultFolder();
    m_frame.model().setSourceFolder(folder);
    m_frame.model().setIniPath(folder + QStringLiteral("skin.ini"));
    {
        const DisabledWhile disabled(main());
        m_frame.LoadSkinComponents();
        main()->setCurrentPage(1);
    }
    m_frame.enableSaveCommands();
}

void HomePage::reloadSkin()
{
    const DisabledWhile disabled(main());
    m_frame.LoadSkinComponents();
    m_frame.RefreshPreviewPictures();
    m_frame.ComposeFileWindow();
}

// --- Settings only ---------------------------------------------------------------------------

void HomePage::importSkinIni()
{
    const std::optional<QString> chosen =
        m_frame.services().openFileDialog(QStringLiteral("Tessaly QBX1: ") + text("Code01028"), QStringLiteral("skin.ini"),
                                          text("Code01029") + QStringLiteral(" (*.ini)|*.ini"));
    if (!chosen)
        return;
    // The pictures, the sounds and the source folder stay.
    m_frame.model().setIniPath(QDir::fromNativeSeparators(*chosen));
    ReadSkinIni(m_frame.model(), m_frame.paths().defaultFolder(), webaddress::programPage());
    m_frame.enableSaveCommands();
}

void HomePage::takeCollectionSettings(int index)
{
    auto *settings = main()->findChild<QComboBox *>(QStringLiteral("CbINI"));
    if (!settings || index < 0)
        return;
    const QString folder = collectionSkinFolder(settings->itemText(index));
    QString iniPath = folderlookup::find(folder, QStringLiteral("skin.ini"));
    if (iniPath.isEmpty())
        iniPath = m_frame.paths().defaultFolder() + QStringLiteral("skin.ini");
    m_frame.model().setIniPath(iniPath);
    ReadSkinIni(m_frame.model(), m_frame.paths().defaultFolder(), webaddress::programPage());
    if (QWidget *exportCommand = main()->findChild<QWidget *>(QStringLiteral("cmdSaveInIAS")))
        exportCommand->setEnabled(true);
}
