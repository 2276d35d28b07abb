/*
 * Drives the save commands of the running program through its widgets, then checks what lands on
 * disk and what the scripted services recorded. Each test builds a fresh program in init and
 * closes it in cleanup. start() then clears the record of the main window's enabled state at each
 * message box and hooks the progress bar, so every value it takes is kept in m_progress. Answers
 * to file dialogs and yes/no questions are queued on m_services before a button is clicked.
 * checkFreed() ends each command by requiring the bar hidden and the main window enabled.
 */
#include "editors/EditSession.h"
#include "library/SkinName.h"
#include "support/GuiFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Lists a folder's files and subfolders by name, sorted and without . and .., so a test can
// compare a whole folder against an expected list; a folder with nothing in it gives an empty
// list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TstGuiSave : public QObject, private guitest::GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportWritesTheChosenFileAndAnnounces();
    void exportCancelledWritesNothing();
    void collectionSaveWritesTheSkinAndListsIt();
    void loadedMenuPictureIsSaved();
    void brokenSkinAsksBeforeSaving();
    void refusedNameWritesNothing_data();
    void refusedNameWritesNothing();
    void failureHidesTheBarAndFreesTheWindow();
    void cardSaveMakesTheSkinFolderThenChecksAgain();
    void cardSaveWithoutACardSaysWhatToChoose();
    void saveAsUsesTheDialogsFolderAndName();
    void haltingValuesAreNamedBeforeTheSave();

private:
    // Tests prepare folders and driveList before calling this; clearing mainEnabledAtBox drops any
    // boxes shown so far, so each test sees only the boxes of its own commands.
    void start()
    {
        GuiFixture::start();
        m_services->mainEnabledAtBox.clear();
        m_bar = find<QProgressBar>("ProgressBar1");
        m_progress.clear();
        // The check runs on every valueChanged, so a value set while the bar is hidden fails the
        // test at that moment; QVERIFY only leaves the lambda, but the failure is still recorded.
        connect(m_bar, &QProgressBar::valueChanged, this, [this](int value) {
            // Shown while it counts.
            QVERIFY(!m_bar->isHidden());
            m_progress.append(value);
        });
    }
    // Types key by key, as a user would, so the model gets the title through the box's own edit
    // handling; clearing first keeps earlier text from being kept in front of it.
    void setTitle(const QString &title)
    {
        auto *box = find<QLineEdit>("Title");
        box->clear();
        QTest::keyClicks(box, title);
    }
    // After every command: the bar is gone and the window usable.
    void checkFreed()
    {
        QVERIFY(m_bar->isHidden());
        QVERIFY(m_frame->mainWindow()->isEnabled());
    }
    // Text of the last message box recorded, or an empty string when none was shown, so the check
    // never reads from an empty list.
    QString lastText() const { return m_services->messages.isEmpty() ? QString() : m_services->messages.last().text; }

    QProgressBar *m_bar = nullptr;
    // Every value the bar took, in order, since start() or since a test last cleared it between
    // commands.
    QList<int> m_progress;
};

void TstGuiSave::init()
{
    makeProgram();
}

void TstGuiSave::cleanup()
{
    closeApp();
}

void TstGuiSave::exportWritesTheChosenFileAndAnnounces()
{
    start();
    const QString target = m_dir->path() + "/exported.ini";
    // The queued path is what the save dialog hands back; exportCancelledWritesNothing shows that
    // with nothing queued the dialog counts as cancelled.
    m_services->dialogAnswers = {target};
    setTitle("Blue");
    find<QPushButton>("cmdSaveInIAS")->click();

    QCOMPARE(m_services->dialogs.size(), 1);
    const ScriptedServices::Dialog &dialog = m_services->dialogs.first();
    QVERIFY(dialog.save);
    QCOMPARE(dialog.title, QString("Tessaly QBX1: Exporter un fichier"));
    QCOMPARE(dialog.initialName, QString("skin.ini"));
    QCOMPARE(dialog.filter, QString("Fichier (*.ini)|*.ini"));
    QVERIFY(testdata::readAll(target).startsWith("\r\n[SkinInfo]\r\n\r\nTitle=Blue\r\n"));
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.first().title, QString("Palomir: Enregistrement du fichier skin.ini"));
    QCOMPARE(lastText(), QString("Enregistrement du fichier skin.ini terminé !"));
    // One message box was shown, and the main window was disabled while it was up.
    QCOMPARE(m_services->mainEnabledAtBox, QList<bool>{false});
    checkFreed();
}

void TstGuiSave::exportCancelledWritesNothing()
{
    start();
    find<QPushButton>("cmdSaveInIAS")->click();
    QCOMPARE(m_services->dialogs.size(), 1);
    QVERIFY(m_services->messages.isEmpty());
    // Only the program folder remains in the temporary folder, so the cancelled export wrote
    // nothing beside it.
    QCOMPARE(entries(m_dir->path()), QStringList{"program"});
    checkFreed();
}

void TstGuiSave::collectionSaveWritesTheSkinAndListsIt()
{
    start();
    setTitle("Blue");
    find<QPushButton>("CmdSaveCollection")->click();

    const QString folder = collection() + "Blue/";
    // Each file a full skin folder needs, including the icon inside the ico subfolder; QVERIFY2
    // names the missing one.
    for (const char *file : {"SKIN.INI", "logo.bmp", "qbmenu.bmp", "qbmenub.bmp", "wait.bmp", "ico/wav.bmp",
                             "startup.mp3", "shutdown.mp3"})
        QVERIFY2(QFileInfo::exists(folder + file), file);
    // The default skin's menu background is a plain colour.
    QVERIFY(!QFileInfo::exists(folder + "submenu.bmp"));
    QVERIFY(testdata::readAll(folder + "SKIN.INI").contains("\r\nTitle=Blue\r\n"));

    QCOMPARE(m_bar->maximum(), 46);
    QCOMPARE(m_progress.last(), 46);
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.first().title, QString("Palomir: Enregistrement de la skin"));
    QCOMPARE(lastText(), QString("Enregistrement de la skin terminé !"));
    QCOMPARE(m_services->mainEnabledAtBox, QList<bool>{false});
    checkFreed();
    // The new skin can be opened from the collection list straight away.
    QCOMPARE(find<QListWidget>("CblisteOpenSkin")->findItems("Blue", Qt::MatchExactly).size(), 1);

    // Again: the replace question, then SKIN.INI's own; the folder existed, so the bar ends at 44.
    m_progress.clear();
    // With defaultYes set, both questions of the second save are answered yes without queuing
    // answers.
    m_services->defaultYes = true;
    find<QPushButton>("CmdSaveCollection")->click();
    QCOMPARE(m_progress.first(), 0);
    QCOMPARE(m_progress.last(), 44);
    QCOMPARE(lastText(), QString("Enregistrement de la skin terminé !"));
    checkFreed();
}

void TstGuiSave::loadedMenuPictureIsSaved()
{
    start();
    // A skin with a menu picture, loaded as the lists open it.
    SkinModel &model = m_frame->model();
    // Pointing the model at Aurore's folder and ini and then calling load reads the skin the way
    // the lists open it; the mode check proves the menu picture was picked up before the save.
    model.setSourceFolder(collection() + "Aurore/");
    model.setIniPath(collection() + "Aurore/skin.ini");
    m_frame->session().load();
    QCOMPARE(model.menuBackgroundMode(), MenuBackgroundMode::Picture);

    setTitle("Aurore copy");
    find<QPushButton>("CmdSaveCollection")->click();
    QCOMPARE(lastText(), QString("Enregistrement de la skin terminé !"));
    QVERIFY(QFileInfo::exists(collection() + "Aurore copy/submenu.bmp"));
    // The preview picture comes along (the option is on in the bundled options).
    QVERIFY(QFileInfo::exists(collection() + "Aurore copy/Preview.jpg"));
}

// A skin opened with a broken picture: "Enregistrer" first asks, naming the file; No
// leaves the collection as it was and frees the window.
void TstGuiSave::brokenSkinAsksBeforeSaving()
{
    // Copies Aurore into a new folder and overwrites one picture with bytes that are not a
    // picture, so the loaded skin holds a broken file.
    const QString broken = collection() + "Cassée/";
    QVERIFY(testdata::copyTree(collection() + "Aurore/", broken));
    QVERIFY(testdata::writeBytes(broken + "titlea.bmp", "BM not a picture"));
    start();
    SkinModel &model = m_frame->model();
    model.setSourceFolder(broken);
    model.setIniPath(broken + "skin.ini");
    m_frame->session().load();
    // Aurore's own titled.bmp is read before the save, so the test can prove the refused save left
    // it as it was.
    const QByteArray aurore = testdata::readAll(collection() + "Aurore/titled.bmp");

    // No to the first question, the one that names the broken picture.
    m_services->yesNoAnswers = {false};
    find<QPushButton>("CmdSaveCollection")->click(); // Title "Aurore": it would replace Aurore
    QCOMPARE(m_services->messages.first().buttons, Services::Buttons::YesNo);
    // The question starts with the text under Code01060, then the broken file's name on its own
    // line.
    QVERIFY(m_services->messages.first().text.startsWith(m_frame->texts().text("Code01060") + "\ntitlea.bmp\n"));
    QCOMPARE(lastText(), m_frame->texts().text("Code01009"));
    QCOMPARE(testdata::readAll(collection() + "Aurore/titled.bmp"), aurore);
    checkFreed();
}

void TstGuiSave::refusedNameWritesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");

    // Each row is a title the name check refuses; the last row goes through the card save, which
    // shows that this command runs the same check.
    QTest::newRow("empty") << "" << "CmdSaveCollection";
    QTest::newRow("parent") << ".." << "CmdSaveCollection";
    QTest::newRow("slash") << "Blue/../../x" << "CmdSaveCollection";
    QTest::newRow("trailing dot") << "Blue." << "CmdSaveCollection";
    QTest::newRow("reserved, card") << "A:B" << "CmdSaveDriverCard";
}

void TstGuiSave::refusedNameWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, command);

    // A card folder with qbshell/skin already there is listed and chosen, so the card command
    // reaches the name check and not the missing-folder question.
    const QString card = m_dir->path() + "/card/";
    QVERIFY(QDir().mkpath(card + "qbshell/skin"));
    m_services->driveList = {{card, "CARD"}};
    start();
    find<QComboBox>("DriverCard")->setCurrentIndex(0);
    const QStringList before = entries(collection());

    m_services->defaultYes = true;
    // Set as a load would, so that the outer spaces of a typed title are no matter here.
    m_frame->model().setSetting("Title", name);
    find<QPushButton>(command.toLatin1().constData())->click();

    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.first().title, QString("Palomir: Enregistrement de la skin"));
    // The message must match the library's own refusal text for this name and must not be empty,
    // so a row whose name is accepted cannot pass.
    QCOMPARE(lastText(), library::skinNameRefusal(name));
    QVERIFY(!lastText().isEmpty());
    QCOMPARE(entries(collection()), before);
    QCOMPARE(entries(card + "qbshell/skin"), QStringList{});
    // Nothing new appeared beside card and program.
    QCOMPARE(entries(m_dir->path()), (QStringList{"card", "program"}));
    // The bar never moved, so the refusal came before any writing began.
    QVERIFY(m_progress.isEmpty());
    checkFreed();
}

void TstGuiSave::failureHidesTheBarAndFreesTheWindow()
{
    start();
    // A skin folder whose ico is a file: the icons cannot be written.
    QVERIFY(QDir().mkpath(collection() + "Blue"));
    QVERIFY(testdata::writeBytes(collection() + "Blue/ico", "not a folder"));
    setTitle("Blue");
    m_services->defaultYes = true;
    find<QPushButton>("CmdSaveCollection")->click();

    // The error message names the step that failed, the icon pictures.
    QCOMPARE(lastText(), QString("Une erreur c'est produite ! :Image Icônes"));
    // The window was disabled at every box shown, the error included.
    QVERIFY(!m_services->mainEnabledAtBox.contains(true));
    // Writing stopped short of the 44 steps a save over an existing folder reaches.
    QVERIFY(m_progress.last() < 44);
    checkFreed();
}

void TstGuiSave::cardSaveMakesTheSkinFolderThenChecksAgain()
{
    // A folder stands in for a card that has no qbshell yet.
    const QString card = m_dir->path() + "/card/";
    QVERIFY(QDir().mkpath(card));
    m_services->driveList = {{card, "CARD"}};
    start();
    auto *drives = find<QComboBox>("DriverCard");
    auto *check = find<QLabel>("LbResultatCheckFolder");
    drives->setCurrentIndex(0);
    // Before the save, the check label reports the folder missing on the chosen card.
    QCOMPARE(check->text(), QString("Dossier: Non"));

    setTitle("Blue");
    // Yes to creating the folders; the question checked next ends with the destination folder in
    // native separators.
    m_services->yesNoAnswers = {true};
    find<QPushButton>("CmdSaveDriverCard")->click();

    QCOMPARE(m_services->messages.first().text,
             "Impossible de trouver le dossier de destination\nIl est possible que votre version de L'OS 3 ne soit pas "
             "en SP4\nVoulez-vous qu'en même créer le dossier avec la skin ?\n(Dossier: qbshell si manquant et le "
             "dossier: skin si manquant)\n"
                 + QDir::toNativeSeparators(card + "qbshell/skin/"));
    QVERIFY(QFileInfo::exists(card + "qbshell/skin/Blue/SKIN.INI"));
    QCOMPARE(m_progress.last(), 46);
    QCOMPARE(lastText(), QString("Enregistrement de la skin terminé !"));
    checkFreed();
    // The same card stays chosen and now has its folder.
    QCOMPARE(drives->currentIndex(), 0);
    // The label is checked again after the save and now finds the folder.
    QCOMPARE(check->text(), QString("Dossier: OK"));

    // "Actualiser" lists the volumes again and checks the one chosen.
    m_services->driveList.append({m_dir->path() + "/other/", QString()});
    find<QPushButton>("CmdActualiseDriverCard")->click();
    QCOMPARE(drives->count(), 2);
    QCOMPARE(check->text(), QString("Dossier: OK"));
    drives->setCurrentIndex(1);
    QCOMPARE(check->text(), QString("Dossier: Non"));
}

// No card drive chosen: the save says to choose one, and writes nothing.
void TstGuiSave::cardSaveWithoutACardSaysWhatToChoose()
{
    m_services->driveList = {};
    start();
    setTitle("Blue");
    // Forcing index -1 makes sure no card is chosen, whatever start-up picked.
    find<QComboBox>("DriverCard")->setCurrentIndex(-1);
    find<QPushButton>("CmdSaveDriverCard")->click();
    QCOMPARE(m_services->messages.size(), 1);
    // Exactly one message, the text under Code09010.
    QCOMPARE(lastText(), m_frame->texts().text("Code09010"));
    checkFreed();
}

void TstGuiSave::saveAsUsesTheDialogsFolderAndName()
{
    start();
    setTitle("Blue");
    // The dialog answer is a path inside Themes/Blue, and the skin goes into a Green folder there;
    // the dialog first offers the title as the name.
    const QString themes = m_dir->path() + "/Themes/Blue/";
    QVERIFY(QDir().mkpath(themes));
    m_services->dialogAnswers = {themes + "Green"};
    find<QPushButton>("CmdSaveSkinAs")->click();

    QCOMPARE(m_services->dialogs.first().title, QString("Tessaly QBY1: Création de la skin"));
    QCOMPARE(m_services->dialogs.first().initialName, QString("Blue"));
    QVERIFY(QFileInfo::exists(themes + "Green/SKIN.INI"));
    // ico/unk.bmp proves the icon folder was written under the new skin folder too.
    QVERIFY(QFileInfo::exists(themes + "Green/ico/unk.bmp"));
    QCOMPARE(m_progress.last(), 46);
    checkFreed();

    // Cancelled: nothing more is written or shown.
    m_services->messages.clear();
    // dialogAnswers is now used up, so this click meets a cancelled dialog.
    find<QPushButton>("CmdSaveSkinAs")->click();
    QVERIFY(m_services->messages.isEmpty());
    // Themes/Blue still holds only Green.
    QCOMPARE(entries(themes), QStringList{"Green"});
    checkFreed();
}

// A title the handheld's shell would halt on: the save names it and asks first; No writes
// nothing, Yes writes it as typed.
void TstGuiSave::haltingValuesAreNamedBeforeTheSave()
{
    start();
    // 150 characters, past the 128 the warning names, so Title is listed as a halting value.
    const QString longTitle(150, 'T');
    setTitle(longTitle);
    const QString parent = m_dir->path() + "/Out/";
    QVERIFY(QDir().mkpath(parent));
    m_services->dialogAnswers = {parent + "Long"};
    m_services->yesNoAnswers = {false};
    find<QPushButton>("CmdSaveSkinAs")->click();
    // Two messages: the warning, and after No the cancel notice.
    QCOMPARE(m_services->messages.size(), 2);
    QCOMPARE(m_services->messages.first().text,
             QString::fromUtf8("Ces valeurs arrêteraient le shell de la console (128 caractères ou plus, ou ligne sans \"=\") :\n"
                               "Title\nEnregistrer quand même ?"));
    QCOMPARE(lastText(), QString("Vous avez annuler l'enregistrement !"));
    QCOMPARE(entries(parent), QStringList{});
    checkFreed();

    m_services->messages.clear();
    m_services->dialogAnswers = {parent + "Long"};
    m_services->yesNoAnswers = {true};
    find<QPushButton>("CmdSaveSkinAs")->click();
    // Yes writes the whole title, not shortened, into SKIN.INI as Latin-1 bytes followed by CRLF.
    QVERIFY(testdata::readAll(parent + "Long/SKIN.INI").contains("Title=" + longTitle.toLatin1() + "\r\n"));
    checkFreed();
}

QTEST_MAIN(TstGuiSave)
#include "tst_gui_save.moc"
