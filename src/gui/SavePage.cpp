/*
 * Builds the save page's controls and connects them to commands that write the skin into the
 * collection folder, onto a chosen card drive, to a place the user picks, into a shared zip, or as
 * skin.ini alone. Each skin save goes through runSave. runSave hands the library call to
 * runSaveSteps, which runs it with the main window disabled and the progress bar fed by the
 * library's progress callback. runSave then marks the edit session saved if the save succeeded. A
 * save into the collection rebuilds the window lists, and a card save refills the drive list and
 * checks it again. The card controls are enabled only while the model's save layout is Sp4.
 */
#include "gui/SavePage.h"

#include "editors/EditSession.h"
#include "i18n/DialogTitle.h"
#include "gui/DisabledWhile.h"
#include "gui/Controls.h"
#include "gui/DriveLists.h"
#include "gui/WindowLists.h"
#include "library/CardFolder.h"
#include "skin/ShellCheck.h"
#include "platform/Services.h"
#include "app/AppState.h"
#include "app/LibraryOptions.h"
#include "i18n/InterfaceTexts.h"
#include "photo/ShareSkin.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinModel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <QProgressBar>

using namespace controls;

namespace savepage {

SaveControlsView buildSaveControls(QWidget *page)
{
    SaveControlsView view;
    QGroupBox *collection = frame(page, "STitre20", QRect(16, 136, 353, 57),
                                  QStringLiteral("Enregistrer directement dans le dossier collection"));
    view.collectionButton = button(collection, "CmdSaveCollection", QRect(8, 24, 337, 21), QStringLiteral("Enregistrer"));
    nameAfter(view.collectionButton, collection);

    QGroupBox *card = frame(page, "STitre21", QRect(16, 208, 353, 81),
                            QStringLiteral("Enregistrer directement dans votre carte Micro SD (OS3 SP4 et plus)"));
    view.cardDrives = dropDown(card, "DriverCard", QRect(8, 24, 169, 21));
    view.cardCheck = statusLabel(card, "LbResultatCheckFolder", QRect(176, 24, 169, 21), QStringLiteral("En attente"));
    view.refreshCardButton = button(card, "CmdActualiseDriverCard", QRect(8, 48, 169, 21), QStringLiteral("Actualiser"));
    view.cardButton = button(card, "CmdSaveDriverCard", QRect(176, 48, 169, 21), QStringLiteral("Enregistrer"));
    nameAfter(view.cardButton, card);
    nameAfter(view.cardDrives, "CMDHabLecteurEnr");

    QGroupBox *anywhere = frame(page, "STitre22", QRect(16, 296, 353, 57), QStringLiteral("Enregistrer dans un autre emplacement"));
    // Disabled until the first skin has been loaded.
    view.saveAsButton = button(anywhere, "CmdSaveSkinAs", QRect(8, 24, 337, 25), QStringLiteral("Création du skin complet vers..."));
    view.saveAsButton->setEnabled(false);

    // Sharing: one zip of the skin and its picture. Disabled until the first skin has been loaded.
    button(page, "CmdArcPartager", QRect(24, 100, 337, 25), QStringLiteral("Partager"))->setEnabled(false);

    QLabel *note = label(page, "Ligne09002", QRect(16, 368, 353, 33),
                         QStringLiteral("La skin est enregistrée dans un dossier portant le titre de la skin."));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *progress = new QProgressBar(page);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->setGeometry(8, 496, 745, 17);
    // This range is only a starting value, because each progress report from a save sets the range
    // again.
    progress->setRange(0, library::kSaveProgressMaximum);
    progress->setValue(0);
    progress->setTextVisible(false);
    // The bar stays hidden until a save reports progress.
    progress->hide();
    view.progress = progress;
    return view;
}

} // namespace savepage

namespace {
QPushButton *shareButton(const SavePageView &view)
{
    // No view field holds the share button. It is found by its object name among the children of
    // the window that holds the save buttons, so the page built by buildSaveControls must be
    // inside that window.
    return view.save.saveAsButton->window()->findChild<QPushButton *>(QStringLiteral("CmdArcPartager"));
}

// "Partager": the skin as one zip, its picture beside it.
void shareSkin(const EditorContext &context, QWidget &window)
{
    const QString title = context.model.setting(QStringLiteral("Title"));
    const std::optional<QString> chosen = context.services.saveFileDialog(
        dialogTitle(TitlePrefix::PalomirQbx1, context.texts.text(QStringLiteral("Code09404"))), title + QStringLiteral(".zip"),
        context.texts.text(QStringLiteral("Code09405")) + QStringLiteral(" (*.zip)|*.zip"));
    if (!chosen)
        return;
    // Example: a chosen "C:\Skins\Mine" becomes "C:/Skins/Mine.zip", while "Mine.ZIP" stays as it
    // is because the suffix test ignores case.
    QString path = QDir::fromNativeSeparators(*chosen);
    if (!path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        path += QStringLiteral(".zip");
    // An existing file is replaced only when the user agrees. If the user declines, the share ends
    // with no message.
    if (QFileInfo::exists(path)
        && !context.services.ask(QStringLiteral("Palomir"), context.texts.text(QStringLiteral("Code09002")) + QLatin1Char('\n')
                                                                  + QDir::toNativeSeparators(path)))
        return;
    photo::ShareResult shared;
    {
        const DisabledWhile disabled(&window);
        shared = photo::shareSkin(context.model, context.paths, context.texts, saveOptionsOf(context.state), path);
    }
    // On success the path, with native separators, goes into the Code09406 text. On failure the
    // share's error follows the Code09407 text on its own line.
    context.services.notify(QStringLiteral("Palomir"),
                              shared.ok() ? context.texts.text(QStringLiteral("Code09406")).arg(QDir::toNativeSeparators(path))
                                          : context.texts.text(QStringLiteral("Code09407")) + QLatin1Char('\n') + shared.error);
}

} // namespace

SavePage::SavePage(const EditorContext &context, WindowLists &lists, QWidget &window, const SavePageView &view,
                   QObject *parent)
    : QObject(parent), m_context(context), m_lists(lists), m_window(window), m_view(view)
{
    const SaveControlsView &save = m_view.save;
    // The buttons ignore the results these saves return.
    connect(save.collectionButton, &QPushButton::clicked, this, [this] { saveToCollection(); });
    connect(save.cardButton, &QPushButton::clicked, this, [this] { saveToCard(); });
    connect(save.saveAsButton, &QPushButton::clicked, this, [this] { saveAnywhere(); });
    connect(m_view.skinIni.exportButton, &QPushButton::clicked, this, &SavePage::exportSkinIni);
    connect(shareButton(m_view), &QPushButton::clicked, this, [this] { shareSkin(m_context, m_window); });

    // The frame fills the drive list and checks it at start-up; a change of drive and
    // "Actualiser" check again.
    connect(save.cardDrives, &QComboBox::currentIndexChanged, this, &SavePage::refreshCardCheck);
    connect(save.refreshCardButton, &QPushButton::clicked, this, &SavePage::refreshCardDrive);

    // The card controls follow every change of the save options, and are set once now for the
    // model as it stands.
    connect(&m_context.model, &SkinModel::saveOptionsChanged, this, &SavePage::showLayout);
    showLayout();
}

void SavePage::enableSaveCommands()
{
    // The share button is looked up again because no view field keeps it.
    for (QWidget *command : std::initializer_list<QWidget *>{m_view.skinIni.exportButton, m_view.save.saveAsButton, shareButton(m_view)})
        command->setEnabled(true);
}

void SavePage::refreshCardCheck()
{
    drivelists::testCardFolder(m_view.save.cardDrives, m_view.save.cardCheck, m_context.texts);
}

void SavePage::refreshCardDrive()
{
    // The list is refilled, its label shows Waiting, and then the drive now selected is checked.
    drivelists::fill(m_view.save.cardDrives, m_context.services);
    drivelists::showCardCheck(m_view.save.cardCheck, library::CardCheck::Waiting, m_context.texts);
    refreshCardCheck();
}

// Values typed in the editor that the handheld's shell would halt on are named before a save.
HaltingValuesCheck SavePage::haltingValuesQuestion(const QString &titleKey) const
{
    // The returned check keeps a pointer to this page, so it may be used only while the page
    // exists. Skin saves pass the title key Code01012, and skin.ini export passes Code01006.
    return [this, titleKey](const QStringList &keys) {
        const QString title = dialogTitle(TitlePrefix::Palomir, m_context.texts.text(titleKey));
        return library::askToWriteHaltingValues(m_context.services, m_context.texts, title, keys);
    };
}

library::SaveResult SavePage::runSave(const std::function<library::SaveResult(const library::SaveContext &)> &save)
{
    const library::SaveResult result = runSaveSteps(save);
    // What was saved is the document as it stands: nothing is left to lose.
    if (result.saved())
        m_context.session.markSaved();
    return result;
}

library::SaveResult SavePage::runSaveSteps(const std::function<library::SaveResult(const library::SaveContext &)> &save)
{
    QProgressBar *bar = m_view.save.progress;
    library::SaveResult result;
    {
        // Everything in this scope runs with the window disabled, and the bar is hidden before the
        // window is enabled again.
        const DisabledWhile disabled(&m_window);
        // The library reports a value and a maximum. Each report shows the bar and sets its range
        // again, so a save can change its step count. Example: (3, 10) shows the bar at 3 of 10.
        library::SaveContext context{m_context.services, m_context.texts, [bar](int value, int maximum) {
                                         bar->show();
                                         bar->setRange(0, maximum);
                                         bar->setValue(value);
                                     }};
        context.haltingValues = haltingValuesQuestion(QStringLiteral("Code01012"));
        result = save(context);
        bar->hide();
    }
    return result;
}

library::SaveResult SavePage::saveToCollection()
{
    // The options are read from the application state when the save starts.
    const library::SaveOptions options = saveOptionsOf(m_context.state);
    const library::SaveResult result = runSave([&](const library::SaveContext &context) {
        return library::SaveIntoCollection(m_context.model, m_context.state.CollectionFolder, options, context);
    });
    // The new skin shows in the collection list and in every choice box.
    if (result.saved())
        m_lists.rebuild();
    return result;
}

library::SaveResult SavePage::saveToCard()
{
    const library::SaveOptions options = saveOptionsOf(m_context.state);
    // The root is read before the save, because the drive list is refilled right after it.
    const QString root = cardRoot();
    const library::SaveResult result = runSave([&](const library::SaveContext &context) {
        return library::SaveOntoCard(m_context.model, root, options, context);
    });
    // The drive list is refilled and checked again whatever the save's result.
    drivelists::fill(m_view.save.cardDrives, m_context.services);
    refreshCardCheck();
    return result;
}

library::SaveResult SavePage::saveAnywhere()
{
    const library::SaveOptions options = saveOptionsOf(m_context.state);
    return runSave([&](const library::SaveContext &context) {
        return library::SaveSkinAs(m_context.model, options, context);
    });
}

bool SavePage::saveInOwnFolder()
{
    // cleanPath removes trailing separators, so the folder's own name and its parent come out
    // right even for a path like "X/Mine/".
    const QString folder = QDir::cleanPath(m_context.model.sourceFolder());
    const QFileInfo own(folder);
    const QString parent = QDir::cleanPath(own.absolutePath());
    const QString collection = QDir::cleanPath(QDir(m_context.state.CollectionFolder).absolutePath());
    // A card's skins lie in qbshell/skin, named in any case.
    const bool onCard = QFileInfo(parent).fileName().compare(QLatin1String("skin"), Qt::CaseInsensitive) == 0
        && QFileInfo(QFileInfo(parent).absolutePath()).fileName().compare(QLatin1String("qbshell"), Qt::CaseInsensitive) == 0;
    // An empty, missing or outside folder saves nothing and returns false without asking the user
    // anything.
    if (folder.isEmpty() || !own.isDir() || !(parent == collection || onCard))
        return false;
    const library::SaveOptions options = saveOptionsOf(m_context.state);
    const library::SaveResult result = runSave([&](const library::SaveContext &context) {
        // The write goes into the parent under the folder's present name, so it lands in the
        // folder the skin came from.
        return library::WriteSkinFolder(m_context.model, parent + QLatin1Char('/'), own.fileName(), options, context);
    });
    // Only a folder in the collection changes the collection's lists; a card folder does not.
    if (result.saved() && parent == collection)
        m_lists.rebuild();
    return result.saved();
}

void SavePage::exportSkinIni()
{
    // The window stays disabled through both the file dialog and the write, until this function
    // returns.
    const DisabledWhile disabled(&m_window);
    const InterfaceTexts &texts = m_context.texts;
    const std::optional<QString> target = m_context.services.saveFileDialog(
        dialogTitle(TitlePrefix::TessalyQbx1, texts, "Code01030"), QStringLiteral("skin.ini"),
        texts.text(QStringLiteral("Code01031")) + QStringLiteral(" (*.ini)|*.ini"));
    if (!target)
        return;
    SkinIniWriteContext context{m_context.services, texts};
    context.haltingValues = haltingValuesQuestion(QStringLiteral("Code01006"));
    WriteSkinIni(m_context.model, *target, true, context);
}

QString SavePage::cardRoot() const
{
    return drivelists::root(m_view.save.cardDrives);
}

void SavePage::showLayout()
{
    // Saving onto the card is offered only with the newer layout.
    const bool sp4 = m_context.model.saveLayout() == SkinModel::SaveLayout::Sp4;
    const SaveControlsView &save = m_view.save;
    for (QWidget *control : std::initializer_list<QWidget *>{save.cardDrives, save.cardButton, save.refreshCardButton})
        control->setEnabled(sp4);
}

