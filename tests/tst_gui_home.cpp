/*
 * Drives the home page of the main window with Qt Test on top of GuiFixture. Before each slot init
 * builds a program folder, a copy of the Lagon skin under a folder standing in for a memory card,
 * an empty volume and a path that is never created, and hands these three to the scripted drive
 * list. Each slot then starts the frame, clicks list entries and buttons, and feeds queued yes/no
 * answers and file-dialog answers through the scripted services. Results are read from the
 * SkinModel's folder, settings and indicators, from the result window's labels and colours, and
 * from the recorded messages and dialogs.
 */
#include "gui/HomePage.h"
#include "gui/PhotoWindow.h"
#include "gui/ResultWindow.h"
#include "platform/TextFile.h"
#include "preview/PreviewScenes.h"
#include "support/GuiFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

using State = SkinModel::ReportState;

namespace {

using testdata::copyTree;
using testdata::readAll;
using testdata::writeBytes;

// Texts of every item in list order.
QStringList lines(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text());
    return all;
}

// Sorted copy, for lists whose order follows a directory listing.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Drops the alpha byte, so a window colour compares against plain 0xRRGGBB constants.
QRgb shownRgb(const QWidget *w)
{
    return w->palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
}

} // namespace

// GuiFixture provides m_dir, m_frame and m_services and the helpers used below: makeProgram,
// start, closeApp, find, control, program and collection.
class TstGuiHome : public QObject, private guitest::GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cardDriveListChecksTheChosenVolume();
    void actualisationRefillsListsClockAndDrives();
    void unreadableCardFolderShowsError();
    void folderButtonsOpenAfterTheirQuestion();
    void singleClickPreviews_data();
    void singleClickPreviews();
    void doubleClickOpensAndOffersTheReport_data();
    void doubleClickOpensAndOffersTheReport();
    void openingAChosenSkinIni();
    void newAndReloadLoadWithoutAQuestion();
    void newSkinFromAPictureIsOneUndoAway();
    void reportShowsWhatTheShellWouldRefuse();
    void reloadKeepsAFolderWithoutSkinIni();
    void settingsOnlyImportsKeepThePictures();

private:
    // Folder of the default skin inside the program folder; loading "Nouveau" or a settings-less
    // folder falls back to it.
    QString defaultFolder() const { return program() + "DATA/Defaut/"; }
    QString cardRoot() const { return m_dir->path() + "/card/"; }
    QString emptyRoot() const { return m_dir->path() + "/empty/"; }
    // Never created, so it stands for a volume that is not mounted.
    static QString absentRoot() { return QStringLiteral("/mnt/palomir-absent-card/"); }

    // Starts the program on the temporary DATA folder; the main window is shown.
    void start()
    {
        // Waiting for exposure lets the clicks below reach mapped widgets.
        GuiFixture::start();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame->mainWindow()));
    }
    QListWidgetItem *item(QListWidget *list, const QString &name) const
    {
        // Exact text match; null when absent, which click and doubleClick report with the missing
        // name.
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    void click(QListWidget *list, const QString &name)
    {
        QListWidgetItem *entry = item(list, name);
        QVERIFY2(entry, qPrintable(name));
        // Item rectangles are in viewport coordinates, so the click goes to the viewport at the
        // item's centre.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
    }
    void doubleClick(QListWidget *list, const QString &name)
    {
        QListWidgetItem *entry = item(list, name);
        QVERIFY2(entry, qPrintable(name));
        // As the mouse does it: a click, then the second press that makes it double.
        const QPoint at = list->visualItemRect(entry).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Index 0 is the card folder because init lists it first in the drive list.
    void chooseCard() { find<QComboBox>("DriverCard2")->setCurrentIndex(0); }
    QStringList visibleWindows() const
    {
        QStringList visible;
        // Only these two windows can be reached from the home page in these tests.
        for (const char *name : {"Lanceur", "LanceurResult"}) {
            if (m_frame->window(name)->isVisible())
                visible.append(QLatin1String(name));
        }
        return visible;
    }
};

void TstGuiHome::init()
{
    makeProgram();
    // A folder standing in for the card, one volume without a card folder, and one that is
    // not mounted at all; the last is where a card would appear, so it is chosen at start.
    QVERIFY(copyTree(collection() + "Lagon/", cardRoot() + "qbshell/skin/Lagon/"));
    // A volume that exists but holds no card skin folder.
    QVERIFY(QDir().mkpath(emptyRoot()));
    // Each entry pairs a root path with a label; an empty label shows the path alone, as the
    // second item checks.
    m_services->driveList = {{cardRoot(), "CARD"}, {emptyRoot(), ""}, {absentRoot(), "SD"}};
}

void TstGuiHome::cleanup()
{
    closeApp();
}

void TstGuiHome::cardDriveListChecksTheChosenVolume()
{
    start();
    auto *drives = find<QComboBox>("DriverCard2");
    auto *check = find<QLabel>("LbResultatCheckFolder2");
    auto *skins = find<QListWidget>("CblisteOpenSkinMicro");
    QCOMPARE(drives->count(), 3);
    QCOMPARE(drives->itemText(0), QDir::toNativeSeparators(cardRoot()) + " [CARD]");
    QCOMPARE(drives->itemText(1), QDir::toNativeSeparators(emptyRoot()));
    // The absent volume, last in the list, is the one chosen at start, so the check reads
    // "Dossier: Non" and the card list stays empty.
    QCOMPARE(drives->currentIndex(), 2);
    QCOMPARE(check->text(), QString("Dossier: Non"));
    QVERIFY(skins->count() == 0);
    // The save page's drive list is filled and checked the same way at start.
    if (auto *saveDrives = control<QComboBox>("DriverCard")) {
        QCOMPARE(saveDrives->count(), 3);
        QCOMPARE(saveDrives->currentIndex(), 2);
        QCOMPARE(find<QLabel>("LbResultatCheckFolder")->text(), QString("Dossier: Non"));
    }

    // Each change of drive reruns the check: the card copy holds qbshell/skin with Lagon, the
    // empty volume holds nothing.
    chooseCard();
    QCOMPARE(check->text(), QString("Dossier: OK"));
    QCOMPARE(lines(skins), QStringList{"Lagon"});
    drives->setCurrentIndex(1);
    QCOMPARE(check->text(), QString("Dossier: Non"));
    QCOMPARE(skins->count(), 0);
    drives->setCurrentIndex(0);
    QCOMPARE(lines(skins), QStringList{"Lagon"});
    QVERIFY(m_services->messages.isEmpty());
}

void TstGuiHome::actualisationRefillsListsClockAndDrives()
{
    start();
    chooseCard();
    auto *skins = find<QListWidget>("CblisteOpenSkin");
    const QStringList before = lines(skins);
    // Skins copied by hand while the program runs, a later clock, a volume gone.
    QVERIFY(copyTree(collection() + "Lagon/", collection() + "Récif/"));
    QVERIFY(copyTree(collection() + "Lagon/", cardRoot() + "qbshell/skin/Corail/"));
    m_services->clock = QDateTime(QDate(2010, 1, 2), QTime(3, 4, 5));
    m_services->driveList = {{cardRoot(), "CARD"}, {absentRoot(), "SD"}};

    QTest::mouseClick(find("CmdActualise"), Qt::LeftButton);
    // Refresh lists the new collection skin and adds it to the CbEcranFile choices without
    // selecting it.
    QCOMPARE(sorted(lines(skins)), sorted(before + QStringList{"Récif"}));
    QVERIFY(find<QComboBox>("CbEcranFile")->findText("Récif") >= 0);
    QCOMPARE(find<QComboBox>("CbEcranFile")->currentIndex(), -1);
    // The preview's title text is rebuilt from the new clock, each field written without zero
    // padding.
    QCOMPARE(m_frame->preview().scene(preview::SceneWindow::Main).find("TTitleD_Text")->caption,
             QString("2010/1/2 3:4:5 25.5C"));
    // The chosen card stays chosen and its list is read again.
    auto *drives = find<QComboBox>("DriverCard2");
    // Two volumes remain and the card, still first, stays chosen; its list now also holds the
    // hand-copied Corail.
    QCOMPARE(drives->count(), 2);
    QCOMPARE(drives->currentIndex(), 0);
    QCOMPARE(sorted(lines(find<QListWidget>("CblisteOpenSkinMicro"))), (QStringList{"Corail", "Lagon"}));
    QCOMPARE(find<QLabel>("LbResultatCheckFolder2")->text(), QString("Dossier: OK"));
    QVERIFY(m_frame->mainWindow()->isEnabled());

    // The card taken out: the default drive is chosen and there is nothing to list.
    m_services->driveList = {{absentRoot(), "SD"}};
    QTest::mouseClick(find("CmdActualise"), Qt::LeftButton);
    QCOMPARE(drives->currentIndex(), 0);
    QCOMPARE(find<QLabel>("LbResultatCheckFolder2")->text(), QString("Dossier: Non"));
    QCOMPARE(find<QListWidget>("CblisteOpenSkinMicro")->count(), 0);
    QVERIFY(m_services->messages.isEmpty());
}

// A card skin folder that exists but cannot be listed: "Error", and the refresh stops
// there with the window usable.
void TstGuiHome::unreadableCardFolderShowsError()
{
    // The super-user reads a directory whatever its permission bits, so the check could not fail.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the super-user");
    start();
    const QString skin = cardRoot() + "qbshell/skin";
    // Write permission alone leaves the directory present but not listable.
    QVERIFY(QFile::setPermissions(skin, QFileDevice::WriteOwner));
    chooseCard();
    const QString afterChange = find<QLabel>("LbResultatCheckFolder2")->text();
    QTest::mouseClick(find("CmdActualise"), Qt::LeftButton);
    const QString afterRefresh = find<QLabel>("LbResultatCheckFolder2")->text();
    // Permissions are put back before any comparison, so a failing check still leaves the
    // temporary tree removable.
    QFile::setPermissions(skin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(afterChange, QString("Error"));
    QCOMPARE(afterRefresh, QString("Error"));
    QCOMPARE(find<QListWidget>("CblisteOpenSkinMicro")->count(), 0);
    QVERIFY(m_frame->mainWindow()->isEnabled());
    QVERIFY(m_services->messages.isEmpty());
}

void TstGuiHome::folderButtonsOpenAfterTheirQuestion()
{
    start();
    chooseCard();
    // The first click gets no and opens nothing; the next two get yes, opening the collection
    // folder and then the card's skin folder in that order.
    m_services->yesNoAnswers = {false, true, true};
    QTest::mouseClick(find("CmdOpenCollection"), Qt::LeftButton);
    QVERIFY(m_services->openedFolders.isEmpty());
    QTest::mouseClick(find("CmdOpenCollection"), Qt::LeftButton);
    QTest::mouseClick(find("CmdOpenMicroSD"), Qt::LeftButton);
    QCOMPARE(m_services->openedFolders, (QStringList{collection(), cardRoot() + "qbshell/skin/"}));

    // Each of the three clicks asked one question.
    QCOMPARE(m_services->messages.size(), 3);
    QCOMPARE(m_services->messages[0].title, QString("Palomir: Ouverture d'un dossier"));
    QCOMPARE(m_services->messages[1].text, QString("Voulez-vous ouvrir le dossier\ncontenant les collections de Palomir ?"));
    QCOMPARE(m_services->messages[2].text, QString("Voulez-vous ouvrir le dossier\ncontenant les skins de vôtre MicroSD ?"));
}

void TstGuiHome::singleClickPreviews_data()
{
    QTest::addColumn<QString>("optDiag");
    QTest::addColumn<bool>("diagnosis");
    QTest::newRow("diagnosis on") << "1" << true;
    QTest::newRow("diagnosis off") << "0" << false;
}

void TstGuiHome::singleClickPreviews()
{
    QFETCH(QString, optDiag);
    QFETCH(bool, diagnosis);
    start();
    // Set after start; the single click reads the option at the moment it happens.
    m_frame->state().OptDiag = optDiag;
    auto *diagnostic = find<QListWidget>("CbListeDiagnostic");
    // A marker line that stays only if the click leaves the diagnostic list untouched.
    diagnostic->addItem("as before");
    const QString source = m_frame->model().sourceFolder();

    click(find<QListWidget>("CblisteOpenSkin"), "Lagon");
    // The thumbnail shows the clicked skin's launch screen.
    const QImage logo = QImage(collection() + "Lagon/logo.bmp").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(find<QLabel>("ImgPreviewLogo")->pixmap().toImage().convertToFormat(QImage::Format_RGB32), logo);
    if (diagnosis) {
        // A header naming the skin and its place, a count line, then the five files Lagon lacks:
        // seven lines, the same count when the skin comes from the card.
        QCOMPARE(lines(diagnostic), (QStringList{"Lagon (Ma Collection)", " = 5  Manquant", "c_text.bmp",
                                                 "shutdown.mp3", "submenu.bmp", "wait.bmp", "ICO/wav.bmp"}));
        chooseCard();
        click(find<QListWidget>("CblisteOpenSkinMicro"), "Lagon");
        QCOMPARE(lines(diagnostic).first(), QString("Lagon (Ma Micro SD)"));
        QCOMPARE(lines(diagnostic).size(), 7);
    } else {
        QCOMPARE(lines(diagnostic), QStringList{"as before"});
    }
    // Nothing was opened.
    QCOMPARE(m_frame->model().sourceFolder(), source);
    QCOMPARE(m_frame->model().indicator("Rc_text"), State::Found);
    QVERIFY(m_services->messages.isEmpty());
}

void TstGuiHome::doubleClickOpensAndOffersTheReport_data()
{
    QTest::addColumn<bool>("fromCard");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("brokenTitlea");
    QTest::newRow("collection, same name, yes") << false << "Lagon" << true << false;
    QTest::newRow("collection, other name, no") << false << "Lagon bis" << false << false;
    QTest::newRow("card, same name, yes") << true << "Lagon" << true << false;
    // A file named titlea.bmp that starts like a bitmap but is no picture.
    QTest::newRow("broken picture, yes") << false << "Lagon cassé" << true << true;
}

void TstGuiHome::doubleClickOpensAndOffersTheReport()
{
    QFETCH(bool, fromCard);
    QFETCH(QString, folderName);
    QFETCH(bool, yes);
    QFETCH(bool, brokenTitlea);
    // The folder sits under the card's skin folder or the collection; names other than Lagon get a
    // fresh copy of Lagon.
    const QString parent = fromCard ? cardRoot() + "qbshell/skin/" : collection();
    const QString folder = parent + folderName + "/";
    if (folderName != "Lagon")
        QVERIFY(copyTree(collection() + "Lagon/", folder));
    if (brokenTitlea)
        QVERIFY(testdata::writeBytes(folder + "titlea.bmp", "BM not a picture"));
    start();
    if (fromCard)
        chooseCard();
    // One answer, for the report question asked after loading.
    m_services->yesNoAnswers = {yes};

    doubleClick(find<QListWidget>(fromCard ? "CblisteOpenSkinMicro" : "CblisteOpenSkin"), folderName);

    SkinModel &model = m_frame->model();
    QCOMPARE(model.sourceFolder(), folder);
    QCOMPARE(model.iniPath(), folder + "skin.ini");
    QCOMPARE(model.setting("Title"), QString("Lagon"));
    // Lagon lacks c_text.bmp and wait.bmp: the defaults stand in.
    QCOMPARE(model.indicator("Rlogo"), State::Found);
    QCOMPARE(model.indicator("Rc_text"), State::DefaultUsed);
    QCOMPARE(model.indicator("Rskin"), State::Found);
    // A broken picture stands aside alone: the rest of its group still loads.
    QCOMPARE(model.indicator("Rwait"), State::DefaultUsed);
    QCOMPARE(model.indicator("Rtitled"), State::Found);
    QCOMPARE(model.indicator("Rtitlea"), brokenTitlea ? State::NotDealt : State::Found);
    ResultWindow *report = m_frame->resultWindow();
    // Orange marks a default that stood in, green a file found, black a file left aside.
    QCOMPARE(shownRgb(report->indicator("Rc_text")), 0xFF8000u);
    QCOMPARE(shownRgb(report->indicator("Rlogo")), 0x00C000u);
    QCOMPARE(shownRgb(report->indicator("Rtitlea")), brokenTitlea ? 0x000000u : 0x00C000u);
    QCOMPARE(report->findChild<QLabel *>("Rdossier")->text(), QDir::toNativeSeparators(folder));
    QCOMPARE(report->findChild<QLabel *>("LbLoadProblems")->isVisibleTo(report), brokenTitlea);
    if (brokenTitlea)
        QVERIFY(report->findChild<QLabel *>("LbLoadProblems")->text().endsWith(" titlea.bmp"));
    QCOMPARE(report->findChild<QLabel *>("Title")->text(), QString("Lagon"));

    // One question, asked while the main window took no input; short when the names agree.
    QCOMPARE(m_services->messages.size(), 1);
    const ScriptedServices::Message &question = m_services->messages[0];
    QCOMPARE(question.title, QString("Palomir: Chargement d'une Skin"));
    QCOMPARE(question.buttons, Services::Buttons::YesNo);
    QVERIFY(question.text.startsWith("Le chargement de la Skin est terminée <> Lagon <>\n\n"));
    // The folder and skin names are spelled out only when they differ.
    QCOMPARE(question.text.contains("Nom du dossier: " + folderName + "\nNom de la Skin: Lagon\n"),
             folderName != "Lagon");
    // One entry per message box, recording whether the main window was enabled while it showed.
    QCOMPARE(m_services->mainEnabledAtBox, QList<bool>{false});

    QVERIFY(m_frame->mainWindow()->isEnabled());
    // Yes shows the report alone; no leaves the main window alone.
    QCOMPARE(visibleWindows(), yes ? QStringList{"LanceurResult"} : QStringList{"Lanceur"});
}

void TstGuiHome::openingAChosenSkinIni()
{
    // Any .ini holds the settings; its folder holds the pictures.
    const QString blue = m_dir->path() + "/elsewhere/Blue/";
    QVERIFY(copyTree(collection() + "Lagon/", blue));
    QVERIFY(textfile::writeLines(blue + "theme.ini", {"[SkinInfo]", "Title=Bleu"}));
    start();
    // No to the report question; the dialog queue holds one path, so the second click below finds
    // it empty.
    m_services->yesNoAnswers = {false};
    m_services->dialogAnswers = {blue + "theme.ini"};
    QTest::mouseClick(find("CmdOuvrirSkin"), Qt::LeftButton);

    QCOMPARE(m_services->dialogs.size(), 1);
    QCOMPARE(m_services->dialogs[0].save, false);
    QCOMPARE(m_services->dialogs[0].title, QString("Palomir QBX1: Ouverture d'une skin existante"));
    QCOMPARE(m_services->dialogs[0].initialName, QString());
    // The filter is written as a description and its patterns, separated by a bar.
    QCOMPARE(m_services->dialogs[0].filter,
             QString("Skin.ini ou archive (*.ini *.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.xz)|*.ini;*.zip;*.7z;*.rar;*.tar;*.tar.gz;*.tgz;*.tar.xz"));
    QCOMPARE(m_frame->model().sourceFolder(), blue);
    QCOMPARE(m_frame->model().iniPath(), blue + "theme.ini");
    QCOMPARE(m_frame->model().setting("Title"), QString("Bleu"));
    QCOMPARE(m_frame->model().indicator("Rlogo"), State::Found);
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages[0].text.contains("Nom du dossier: Blue\nNom de la Skin: Bleu\n"));

    // A cancelled dialog changes nothing and asks nothing.
    QTest::mouseClick(find("CmdOuvrirSkin"), Qt::LeftButton);
    QCOMPARE(m_services->dialogs.size(), 2);
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_frame->model().sourceFolder(), blue);
}

// A downloaded skin with a 16-bit logo and a 150-character title: the report's "Shell"
// frame names both, with what the handheld would do; a clean skin shows "Aucun problème".
void TstGuiHome::reportShowsWhatTheShellWouldRefuse()
{
    const QString hostile = collection() + "Hostile/";
    QVERIFY(copyTree(collection() + "Lagon/", hostile));
    QByteArray logo = readAll(hostile + "logo.bmp");
    // Byte 28 of a BMP file is the bits-per-pixel field of its header; the copy starts at 24 and
    // is set to 16.
    QCOMPARE(int(logo[28]), 24);
    logo[28] = 16;
    QVERIFY(writeBytes(hostile + "logo.bmp", logo));
    QByteArray ini = readAll(hostile + "skin.ini");
    const qsizetype at = ini.indexOf("Title=");
    QVERIFY(at >= 0);
    // Pads the Title value to 150 characters: it runs from after "Title=" (at + 6) to the next
    // carriage return, so a 5-character value such as Lagon gets 145 'x' added.
    ini.insert(at + 6, QByteArray(150 - (ini.indexOf('\r', at) - at - 6), 'x'));
    QVERIFY(writeBytes(hostile + "skin.ini", ini));
    // One-based line number of the Title line: the newlines before it plus one.
    const int line = int(ini.left(at).count('\n')) + 1;

    start();
    // One no for each of the two double clicks below.
    m_services->yesNoAnswers = {false, false};
    doubleClick(find<QListWidget>("CblisteOpenSkin"), "Hostile");
    ResultWindow *report = m_frame->resultWindow();
    QCOMPARE(report->findChild<QLabel *>("ShellSummary")->text(),
             QString::fromUtf8("Problèmes pour le shell de la console : 2"));
    auto *list = report->findChild<QListWidget *>("ShellFindings");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QString::fromUtf8("logo.bmp: 16 bits par pixel (le shell lit 8 ou 24) \u2014 le shell refuse "
                                                      "la skin (corrigé par un enregistrement avec Palomir)"));
    QCOMPARE(list->item(1)->text(), QString::fromUtf8("skin.ini: ligne %1 : valeur de Title de 150 caractères (127 au plus) "
                                                      "\u2014 le shell s'arrête (reste après un enregistrement)")
                                        .arg(line));
    QCOMPARE(report->findChild<QGroupBox *>("STitreShell")->title(), QString("Shell"));

    // Loading a skin without such problems empties the findings list.
    doubleClick(find<QListWidget>("CblisteOpenSkin"), "Lagon");
    QCOMPARE(report->findChild<QLabel *>("ShellSummary")->text(), QString::fromUtf8("Aucun problème"));
    QCOMPARE(list->count(), 0);
}

// "Nouvelle skin depuis une image…": the chosen picture becomes a new skin titled by its name,
// the wizard's first step shows, and one undo gives back the skin that was open. A cancel or a
// file that is no picture changes nothing (the second says so).
void TstGuiHome::newSkinFromAPictureIsOneUndoAway()
{
    // A solid-colour picture saved as "Lac bleu.png"; the new skin's title is expected to be its
    // base name.
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(qRgb(30, 110, 160));
    const QString path = m_dir->path() + "/Lac bleu.png";
    QVERIFY(photo.save(path));
    QVERIFY(writeBytes(m_dir->path() + "/broken.png", "no picture"));

    start();
    m_services->yesNoAnswers = {false};
    doubleClick(find<QListWidget>("CblisteOpenSkin"), "Lagon");
    const SkinModel::Document lagon = m_frame->model().document();
    auto *button = find<QPushButton>("CmdNouveauDepuisImage");
    QCOMPARE(button->text(), QString::fromUtf8("Nouvelle skin depuis une image…"));

    // Baseline, so that only the message for the broken file is counted.
    const qsizetype told = m_services->messages.size();
    QTest::mouseClick(button, Qt::LeftButton); // cancelled
    m_services->dialogAnswers = {m_dir->path() + "/broken.png"};
    QTest::mouseClick(button, Qt::LeftButton);
    // Neither the cancel nor the broken file changed the open document; the one new message begins
    // with the text of Code09003.
    QVERIFY(m_frame->model().document() == lagon);
    QCOMPARE(m_services->messages.size(), told + 1);
    QVERIFY(m_services->messages.last().text.startsWith(m_frame->texts().text("Code09003")));

    m_services->dialogAnswers = {path};
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_frame->model().setting("Title"), QString("Lac bleu"));
    // The wizard's first step is page 1, and the desktop picture carries the photo's colour.
    QCOMPARE(m_frame->mainWindow()->currentPage(), 1);
    QCOMPARE(m_frame->model().canvas(skin::componentIndex("desktop.bmp")).image().pixel(10, 10), qRgb(30, 110, 160));
    // One undo gives back the Lagon document exactly.
    QTest::mouseClick(find<QPushButton>("CmdAnnuler"), Qt::LeftButton);
    QVERIFY(m_frame->model().document() == lagon);
}

void TstGuiHome::newAndReloadLoadWithoutAQuestion()
{
    start();
    m_services->yesNoAnswers = {false};
    doubleClick(find<QListWidget>("CblisteOpenSkin"), "Lagon");
    QCOMPARE(m_frame->model().indicator("Rc_text"), State::DefaultUsed);

    // Reloading reads the same folder again: what was changed since goes.
    m_frame->model().setSetting("Title", "Changé");
    m_frame->model().setIndicator("Rlogo", State::NotDealt);
    // Both windows' buttons reload.
    for (QWidget *window : {static_cast<QWidget *>(m_frame->photoWindow()), static_cast<QWidget *>(m_frame->mainWindow())}) {
        m_frame->model().setSetting("Title", "Changé");
        m_frame->model().setIndicator("Rlogo", State::NotDealt);
        auto *reload = window->findChild<QPushButton *>("CmdReloadSkin");
        QVERIFY(reload);
        QTest::mouseClick(reload, Qt::LeftButton);
        QCOMPARE(m_frame->model().sourceFolder(), collection() + "Lagon/");
        QCOMPARE(m_frame->model().setting("Title"), QString("Lagon"));
        QCOMPARE(m_frame->model().indicator("Rlogo"), State::Found);
        QVERIFY(m_frame->mainWindow()->isEnabled());
    }

    // "Nouveau": the default skin, on the first step of the wizard.
    QTest::mouseClick(find("CmdNouveauSkin"), Qt::LeftButton);
    QCOMPARE(m_frame->model().sourceFolder(), defaultFolder());
    QCOMPARE(m_frame->model().iniPath(), defaultFolder() + "skin.ini");
    QCOMPARE(m_frame->model().setting("Title"), QString("Defaut"));
    QCOMPARE(m_frame->model().indicator("Rc_text"), State::Found);
    QCOMPARE(m_frame->mainWindow()->currentPage(), 1);
    QCOMPARE(m_frame->resultWindow()->findChild<QLabel *>("Rdossier")->text(), QDir::toNativeSeparators(defaultFolder()));
    QVERIFY(m_frame->mainWindow()->isEnabled());
    // Only the question after opening Lagon was asked; reloads and "Nouveau" asked nothing.
    QCOMPARE(m_services->messages.size(), 1); // only the opening asked
}

// A folder without skin.ini reloads as itself, not as the default skin whose settings
// stood in for its own (the next collection save would have gone to Collection/Defaut).
void TstGuiHome::reloadKeepsAFolderWithoutSkinIni()
{
    const QString folder = collection() + "Sans ini/";
    QVERIFY(copyTree(collection() + "Lagon/", folder));
    // Without skin.ini the title comes from the folder name and Rskin shows the default standing
    // in.
    QVERIFY(QFile::remove(folder + "skin.ini"));
    start();
    m_services->yesNoAnswers = {false};
    doubleClick(find<QListWidget>("CblisteOpenSkin"), "Sans ini");
    QCOMPARE(m_frame->model().setting("Title"), QString("Sans ini"));
    QCOMPARE(m_frame->model().indicator("Rskin"), State::DefaultUsed);

    QTest::mouseClick(find("CmdReloadSkin"), Qt::LeftButton);
    QCOMPARE(m_frame->model().sourceFolder(), folder);
    QCOMPARE(m_frame->model().setting("Title"), QString("Sans ini"));
    // The default skin's settings do not come back on reload: Author stays empty.
    QCOMPARE(m_frame->model().setting("Author"), QString());
    QCOMPARE(m_frame->model().indicator("Rskin"), State::DefaultUsed);
    QCOMPARE(m_frame->model().indicator("Rlogo"), State::Found);
}

void TstGuiHome::settingsOnlyImportsKeepThePictures()
{
    // An empty folder: choosing it in the settings list falls back to the default skin.ini.
    QVERIFY(QDir().mkpath(collection() + "Sans ini"));
    const QString theme = m_dir->path() + "/theme.ini";
    QVERIFY(textfile::writeLines(theme, {"[SkinInfo]", "Title=Importé", ";PLM=1.0"}));
    start();
    SkinModel &model = m_frame->model();
    const QString source = model.sourceFolder();
    model.setIndicator("Rlogo", State::DefaultUsed); // a picture state the import must leave

    auto *settings = find<QComboBox>("CbINI");
    QVERIFY(settings);
    // Emitting activated acts as a user choice in the combo without opening its popup.
    emit settings->activated(settings->findText("Lagon"));
    QCOMPARE(model.iniPath(), collection() + "Lagon/skin.ini");
    QCOMPARE(model.setting("Title"), QString("Lagon"));
    QCOMPARE(model.setting("DesktopBG"), QString("178C9E"));
    emit settings->activated(settings->findText("Sans ini"));
    QCOMPARE(model.iniPath(), defaultFolder() + "skin.ini");
    QCOMPARE(model.setting("Title"), QString("Defaut"));

    m_services->dialogAnswers = {theme};
    auto *open = find<QPushButton>("cmdOpen");
    QVERIFY(open);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(m_services->dialogs.last().title, QString("Tessaly QBX1: Importer un fichier"));
    QCOMPARE(m_services->dialogs.last().initialName, QString("skin.ini"));
    QCOMPARE(m_services->dialogs.last().filter, QString("Importation skin.ini (*.ini)|*.ini"));
    // Only the settings file changes; the commented PLM line still marks RPLM as found.
    QCOMPARE(model.iniPath(), theme);
    QCOMPARE(model.setting("Title"), QString("Importé"));
    QCOMPARE(model.indicator("RPLM"), State::Found);

    // Pictures, sounds and the source folder stay; nothing was asked.
    QCOMPARE(model.sourceFolder(), source);
    QCOMPARE(model.indicator("Rlogo"), State::DefaultUsed);
    QCOMPARE(model.startupSound(), defaultFolder() + "startup.mp3");
    QVERIFY(m_services->messages.isEmpty());
}

QTEST_MAIN(TstGuiHome)
#include "tst_gui_home.moc"
