/*
 * Qt Test cases that drive the options window of a started program through the shared GUI fixture:
 * each case clicks, types or picks in its controls, then checks the program state, the Options.ini
 * file, the message boxes and file dialogs the scripted services record, and the preview scenes.
 * init only builds the program, so a case can copy skins or edit Options.ini before calling
 * start(), and cleanup closes it. The helpers find options controls by object name, fake a user's
 * drop-down pick, and open a folder through the folder list the way a user would. Pictures are
 * compared after conversion to RGB32, so a difference of format alone never fails a comparison.
 */
#include "editors/ImportGround.h"
#include "gui/HomePage.h"
#include "gui/OptionsPage.h"
#include "gui/OptionsWindow.h"
#include "gui/TabControl.h"
#include "platform/TextFile.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "support/GuiFixture.h"
#include "support/ServicesRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using testdata::copyTree;

// Item texts in list order. An empty list gives an empty QStringList, so a test can compare the
// whole contents at once, as with QStringList{"Nouvelle"}.
QStringList entries(const QComboBox *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->itemText(i));
    return all;
}

// A user's pick in a drop-down list.
void pick(QComboBox *list, const QString &entry)
{
    // findText matches the whole text, case-sensitively, by default, and gives -1 when there is no
    // such entry. The failed check then names the missing entry.
    const int index = list->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    // setCurrentIndex only emits currentIndexChanged. Slots connected to activated, which Qt emits
    // only for the user's own picks, run only because of the emit that follows.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

QImage shown(const QLabel *picture)
{
    // RGB32 drops any alpha, so this compares with the default icon converted the same way. A
    // label with no pixmap gives a null image.
    return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The fixture supplies m_frame, m_services, m_dir, data(), find(), makeProgram(), start() and
// closeApp(). The inheritance is private, so only this class uses them.
class TstGuiOptions : public QObject, private guitest::GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyClickWritesTheState_data();
    void everyClickWritesTheState();
    void savedOptionsComeBackInAFreshProgram();
    void missingOptionsFileIsNeverCreated();
    void optionsThatWouldNotReadBackAreNamed();
    void gameIcon_data();
    void gameIcon();
    void softEdgedGameIconStandsOnTheFileWindow();
    void missingCustomIconIsForgottenAtStart();
    void newCollectionFolderFeedsEveryList();
    void languageChangesEveryWindowAndKeepsChoices();
    void upperCaseLanguageFilesApply();
    void loadingAMissingLanguageKeepsCaptions();
    void driveListShowsTheFolderVolume();
    void qtOwnTextsFollowTheLanguage();

private:
    template <typename T = QWidget>
    T *option(const char *name) const
    {
        // findChild searches every descendant of the options window, not only its direct children.
        T *found = m_frame->optionsWindow()->findChild<T *>(QLatin1String(name));
        // qFatal stops the whole test run, not one case, so a renamed control shows up at once by
        // its name.
        if (!found)
            qFatal("no options control %s", name);
        return found;
    }
    // data() is joined with no separator, so it must end with one. Every path built from it in
    // this file relies on that.
    QString optionsFile() const { return data() + "Options.ini"; }
    // The folder list entry that opens `folder`, or null.
    QListWidgetItem *folderEntry(const QString &folder) const
    {
        auto *dir = option<QListWidget>("Dir1");
        for (int i = 0; i < dir->count(); ++i) {
            // Each entry keeps its folder in Qt::UserRole. Comparing QDir objects rather than
            // strings lets "/x/" match "/x".
            if (QDir(dir->item(i)->data(Qt::UserRole).toString()) == QDir(folder))
                return dir->item(i);
        }
        return nullptr;
    }
    void openFolder(const QString &folder)
    {
        // The list shows the subfolders of the folder passed in. Showing the parent is what puts
        // `folder` itself in the list as an entry.
        m_frame->optionsPage()->showFolder(QFileInfo(folder).path());
        QListWidgetItem *entry = folderEntry(folder);
        QVERIFY2(entry, qPrintable(folder));
        // itemActivated is what a double-click or Enter emits, so this opens the folder as the
        // user would.
        emit option<QListWidget>("Dir1")->itemActivated(entry);
    }
    const preview::Element *element(preview::SceneWindow window, const char *name) const
    {
        // find gives the scene element with that name. Callers dereference the result directly, so
        // a wrong name crashes the test rather than failing it.
        return m_frame->preview().scene(window).find(QLatin1String(name));
    }
};

void TstGuiOptions::init()
{
    // start() is left to each case, so files can be prepared before the program reads them.
    makeProgram();
}

void TstGuiOptions::cleanup()
{
    closeApp();
}

void TstGuiOptions::everyClickWritesTheState_data()
{
    // Each row clicks one button once from the startup state, then expects the named AppState
    // field to hold `value`.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // All boxes start ticked, the first option of each pair selected.
    QTest::newRow("thumbnails") << "CheckPreview01" << "OptPreview01" << "0";
    QTest::newRow("custom thumbnail") << "CheckPreviewPerso" << "OptPreview02" << "0";
    // OptionPreview02 is the second radio button of its pair. Selecting it turns OptPreview03 from
    // the first choice to "1".
    QTest::newRow("c_file and desktop") << "OptionPreview02" << "OptPreview03" << "1";
    QTest::newRow("preview copy") << "CheckSavePreview" << "OptPreview04" << "0";
    QTest::newRow("qbmenub copy") << "CheckCopyqbmenub" << "QBmenub" << "0";
    QTest::newRow("diagnostic") << "CheckDiag" << "OptDiag" << "0";
    QTest::newRow("custom icon") << "OptIcone02" << "Icon" << "1";
    QTest::newRow("SubSilver2") << "OptBan02" << "Forum" << "1";
}

void TstGuiOptions::everyClickWritesTheState()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(QString, value);
    start();
    AppState &s = m_frame->state();
    // Pointers into the live state let one table column name any of these string fields. Reading
    // through a pointer after the click shows the updated value.
    const QMap<QString, QString *> fields{{"OptPreview01", &s.OptPreview01}, {"OptPreview02", &s.OptPreview02},
                                          {"OptPreview03", &s.OptPreview03}, {"OptPreview04", &s.OptPreview04},
                                          {"QBmenub", &s.QBmenub},           {"OptDiag", &s.OptDiag},
                                          {"Icon", &s.Icon},                 {"Forum", &s.Forum}};
    // qPrintable's buffer lasts until the end of this full expression, and option() copies it into
    // a QLatin1String before then.
    option<QAbstractButton>(qPrintable(control))->click();
    QCOMPARE(*fields.value(field), value);

    // What other windows show follows at once.
    if (control == "CheckDiag")
        QVERIFY(find("CbListeDiagnostic")->isHidden());
    if (control == "CheckPreview01") {
        QVERIFY(!option("OptionPreview02")->isEnabled());
        QVERIFY(find("ImgPreview")->isHidden());
    }
    if (control == "OptBan02")
        QCOMPARE(shown(find<QLabel>("ImgSponsor01")), shown(option<QLabel>("ImgSponsor02")));
}

void TstGuiOptions::savedOptionsComeBackInAFreshProgram()
{
    // The collection skin is copied before start(), so the later folder open finds exactly one
    // skin (the count of 1 checked below).
    QVERIFY(copyTree(testdata::collectionSkin("Lagon"), m_dir->path() + "/Mes skins/Lagon/"));
    start();
    // The address holds "&" and "=", so the save and reread must keep these characters inside a
    // value.
    option<QLineEdit>("OptMyURL")->setText("http://forum.example.org/index.php?t=1&a=b");
    // Each button is clicked once from its startup state. CheckPreview01 is not in the list, so it
    // stays ticked.
    for (const char *name : {"CheckPreviewPerso", "OptionPreview02", "CheckSavePreview", "CheckCopyqbmenub", "CheckDiag",
                             "OptIcone02", "OptBan02"})
        option<QAbstractButton>(name)->click();
    pick(option<QComboBox>("CbIconCollection"), "Rocket.bmp");
    option<QLineEdit>("TxtIcons")->setText("Fusee");
    pick(option<QComboBox>("CblisteLangue"), "English");
    openFolder(m_dir->path() + "/Mes skins");
    // A copy, not a reference: it keeps the values after the program is destroyed.
    const AppState saved = m_frame->state();
    QCOMPARE(saved.IconDirectory, data() + "DS Icons/Rocket.bmp");

    option<QPushButton>("CmdSaveOptionsINI")->click();
    // Exactly one box: the save confirmation, already in English because English was picked above.
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(servicesrecord::lastText(*m_services), QString("Options saved."));
    QCOMPARE(textfile::readLines(optionsFile())->size(), 15);

    // A fresh program over the same folder finds every option, in its state and its controls.
    m_frame.reset();
    // m_frame.reset() destroys the first program. Clearing the recorded messages makes lastText
    // and the size checks see only the new program's boxes.
    m_services->messages.clear();
    start();
    const AppState &read = m_frame->state();
    QCOMPARE(read.MyURL, saved.MyURL);
    QCOMPARE(read.CollectionFolder, saved.CollectionFolder);
    QCOMPARE(read.Language, QString("English"));
    // Pointers to members let one loop compare the ten fields the second program should read back.
    for (auto field : {&AppState::OptPreview01, &AppState::OptPreview02, &AppState::OptPreview03, &AppState::OptPreview04,
                       &AppState::OptDiag, &AppState::QBmenub, &AppState::IconName, &AppState::IconDirectory,
                       &AppState::Icon, &AppState::Forum})
        QCOMPARE(read.*field, saved.*field);
    QCOMPARE(option<QLineEdit>("OptMyURL")->text(), saved.MyURL);
    QVERIFY(!option<QCheckBox>("CheckDiag")->isChecked());
    QVERIFY(option<QCheckBox>("CheckPreview01")->isChecked());
    QVERIFY(!option<QCheckBox>("CheckPreviewPerso")->isChecked());
    QVERIFY(option<QRadioButton>("OptionPreview02")->isChecked());
    QVERIFY(option<QRadioButton>("OptIcone02")->isChecked());
    QVERIFY(option<QRadioButton>("OptBan02")->isChecked());
    QCOMPARE(option<QLineEdit>("TxtIcons")->text(), QString("Fusee"));
    QCOMPARE(option<QLabel>("LbIconSelect")->text(), saved.IconDirectory);
    // The alias comes from the icon name typed earlier: "Fusee" shows as FUSEE~1.PLM, and "Abc" as
    // ABC~1.PLM further down.
    QCOMPARE(element(preview::SceneWindow::Main, "TClienttext(3)")->caption, QString("Alias: FUSEE~1.PLM"));
    QCOMPARE(find<QListWidget>("CblisteOpenSkin")->count(), 1);
    QCOMPARE(option<QGroupBox>("STitre29")->title(), QString("Save your options"));

    // "Charger" reads the same file again.
    option<QCheckBox>("CheckDiag")->click();
    option<QPushButton>("CmdLoadINI")->click();
    QCOMPARE(servicesrecord::lastText(*m_services), QString("Options loaded."));
    QVERIFY(!option<QCheckBox>("CheckDiag")->isChecked());
    QCOMPARE(m_frame->state().OptDiag, QString("0"));
}

void TstGuiOptions::missingOptionsFileIsNeverCreated()
{
    start();
    // The program has started, so Options.ini exists until this line removes it. Both buttons then
    // meet the missing file.
    QVERIFY(QFile::remove(optionsFile()));
    option<QPushButton>("CmdSaveOptionsINI")->click();
    option<QPushButton>("CmdLoadINI")->click();
    QCOMPARE(m_services->messages.size(), 2);
    for (const ScriptedServices::Message &box : m_services->messages) {
        QCOMPARE(box.title, QString("Palomir: Error Detected"));
        QCOMPARE(box.text, QString("Error: Options.ini File not found"));
    }
    // The failed save must not have made an empty file.
    QVERIFY(!QFileInfo::exists(optionsFile()));
}

void TstGuiOptions::optionsThatWouldNotReadBackAreNamed()
{
    // The folder name holds "=", which the key=value file could not read back.
    const QString odd = m_dir->path() + "/a=b";
    QVERIFY(copyTree(testdata::collectionSkin("Lagon"), odd + "/Lagon/"));
    start();
    openFolder(odd);
    // Warned as the folder is chosen, and taken all the same.
    QCOMPARE(m_services->messages.size(), 1);
    // The warning ends with the key that will not read back.
    QVERIFY(servicesrecord::lastText(*m_services).endsWith("\nMyCollectionFolder"));
    QCOMPARE(m_frame->state().CollectionFolder, odd + "/");

    option<QLineEdit>("OptMyURL")->setText("http://x.org/?a=b");
    option<QPushButton>("CmdSaveOptionsINI")->click();
    // Three boxes in all: the earlier folder warning (index 0), the save confirmation in French
    // (index 1) and a second warning (index 2).
    QCOMPARE(m_services->messages.size(), 3);
    QCOMPARE(m_services->messages[1].text, QString::fromUtf8("Options enregistrés."));
    // The address keeps its "=": only the folder is named.
    QVERIFY(m_services->messages[2].text.startsWith(m_frame->texts().text("Code01064")));
    QVERIFY(m_services->messages[2].text.endsWith("\nMyCollectionFolder"));
}

void TstGuiOptions::gameIcon_data()
{
    // Rows say whether the file is picked in the DS Icons list or imported through the file
    // dialog, and whether the program keeps it. A missing file and a non-picture must both leave
    // the default icon.
    QTest::addColumn<QString>("file"); // "@" the program's DATA folder
    QTest::addColumn<bool>("fromList");
    QTest::addColumn<bool>("kept");
    QTest::newRow("from DS Icons") << "@DS Icons/Garden.bmp" << true << true;
    QTest::newRow("imported") << "@DS Icons/Puzzle.bmp" << false << true;
    QTest::newRow("missing") << "@nowhere.gif" << false << false;
    QTest::newRow("not a picture") << "@Options.ini" << false << false;
}

void TstGuiOptions::gameIcon()
{
    QFETCH(QString, file);
    QFETCH(bool, fromList);
    QFETCH(bool, kept);
    // Replaces every "@" in the row's path with the DATA folder path.
    file.replace("@", data());
    start();
    const QImage defaultIcon = preview::defaultGameIcon().convertToFormat(QImage::Format_RGB32);
    if (fromList) {
        pick(option<QComboBox>("CbIconCollection"), QFileInfo(file).fileName());
    } else {
        // The scripted file dialog answers with this path. The dialog's title and filter are
        // recorded for the checks below.
        m_services->dialogAnswers = {file};
        option<QPushButton>("CmdImportIcons")->click();
        QCOMPARE(m_services->dialogs.size(), 1);
        QCOMPARE(m_services->dialogs[0].filter, QString::fromUtf8("Importation d'image (*.jpg;*.jpeg;*.png;*.bmp;*.gif)|*.jpg;*.jpeg;*.png;*.bmp;*.gif"));
        // The options window must be usable again once the dialog is gone.
        QVERIFY(m_frame->optionsWindow()->isEnabled());
    }
    QCOMPARE(option<QLabel>("LbIconSelect")->text(), kept ? file : QString());
    QCOMPARE(m_frame->state().IconDirectory, kept ? file : QString());
    // A kept file shows a picture that differs from the default icon. A file that is not kept
    // shows the default.
    QCOMPARE(shown(option<QLabel>("imgIconeJeu(1)")) == defaultIcon, !kept);

    // The preview changes only on "Retour".
    option<QAbstractButton>("OptIcone02")->click();
    option<QLineEdit>("TxtIcons")->setText("Abc");
    // The icon choice and the new name have not reached the preview yet.
    QCOMPARE(element(preview::SceneWindow::Main, "imgIconeJeu(0)")->picture, defaultIcon);
    // The options window is left for the main window before Retour applies the choices to the
    // main, editor and photo scenes.
    m_frame->switchWindow(m_frame->optionsWindow(), m_frame->mainWindow());
    option<QPushButton>("CmdBack")->click();
    for (auto window : {preview::SceneWindow::Main, preview::SceneWindow::Editor, preview::SceneWindow::Photo}) {
        QCOMPARE(element(window, "TClienttext(3)")->caption, QString("Alias: ABC~1.PLM"));
        QCOMPARE(element(window, "TFileSelectBG(0)")->caption, QString("Abc"));
        QCOMPARE(element(window, "imgIconeJeu(1)")->picture.convertToFormat(QImage::Format_RGB32),
                 kept ? shown(option<QLabel>("imgIconeJeu(1)")) : defaultIcon);
    }
    // Back to the default icon: the program's own label again.
    option<QAbstractButton>("OptIcone01")->click();
    // Called directly, since no Retour follows this radio click.
    m_frame->ApplyPreviewIcon();
    QCOMPARE(element(preview::SceneWindow::Photo, "TClienttext(3)")->caption, QString("Alias: PALOMI~1.NDS"));
    QCOMPARE(option<QLineEdit>("TxtIcons")->text(), QString("Palomir"));
}

// A round PNG icon with a soft edge: its transparent corners show the file window's colour
// (FileSelectBG), not a black square, and its soft pixels are blended, not made solid.
void TstGuiOptions::softEdgedGameIconStandsOnTheFileWindow()
{
    start();
    // A 32×32 fully transparent picture with one opaque red pixel at (16,16) and one red pixel at
    // alpha 102 at (17,16).
    QImage png(32, 32, QImage::Format_ARGB32);
    png.fill(qRgba(0, 0, 0, 0));
    png.setPixel(16, 16, qRgba(255, 0, 0, 255));
    png.setPixel(17, 16, qRgba(255, 0, 0, 102));
    const QString file = m_dir->path() + "/round.png";
    QVERIFY(png.save(file));
    m_services->dialogAnswers = {file};
    option<QPushButton>("CmdImportIcons")->click();
    option<QAbstractButton>("OptIcone02")->click();
    m_frame->switchWindow(m_frame->optionsWindow(), m_frame->mainWindow());
    option<QPushButton>("CmdBack")->click();

    // The colour of the file window behind the icon, taken from the skin component ico/nds.bmp.
    const QRgb ground = editors::groundOf(m_frame->model(), skin::componentIndex("ico/nds.bmp"));
    const QImage shown = element(preview::SceneWindow::Main, "imgIconeJeu(1)")->picture.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(0, 0), ground);
    QCOMPARE(shown.pixel(16, 16), qRgb(255, 0, 0));
    // Each channel is blended as (source×alpha + ground×(255−alpha) + 127)/255, rounded to
    // nearest. With alpha 102 the ground weight is 153. Red on a ground with red 0 gives
    // (26010+127)/255 = 102.
    QCOMPARE(shown.pixel(17, 16), qRgb((255 * 102 + qRed(ground) * 153 + 127) / 255, (qGreen(ground) * 153 + 127) / 255,
                                       (qBlue(ground) * 153 + 127) / 255));
}

void TstGuiOptions::missingCustomIconIsForgottenAtStart()
{
    // Options.ini is edited before start(): the custom icon is chosen, but its file does not
    // exist.
    QStringList lines = *textfile::readLines(optionsFile());
    lines.replaceInStrings(QRegularExpression("^IconDirectory=.*"), "IconDirectory=" + data() + "DS Icons/Gone.bmp");
    lines.replaceInStrings(QRegularExpression("^Icon=.*"), "Icon=1");
    QVERIFY(textfile::writeLines(optionsFile(), lines));
    start();
    QVERIFY(option<QRadioButton>("OptIcone02")->isChecked());
    QCOMPARE(option<QLabel>("LbIconSelect")->text(), QString());
    QCOMPARE(m_frame->state().IconDirectory, QString());
    QCOMPARE(shown(option<QLabel>("imgIconeJeu(1)")), preview::defaultGameIcon());
    option<QPushButton>("CmdSaveOptionsINI")->click();
    // The save then writes the icon path as an empty value.
    QVERIFY(textfile::readLines(optionsFile())->contains("IconDirectory="));
}

void TstGuiOptions::newCollectionFolderFeedsEveryList()
{
    const QString other = m_dir->path() + "/Autres";
    // The skin lands in a folder named "Nouvelle", so the lists must show folder names, not the
    // skin's own name.
    QVERIFY(copyTree(testdata::collectionSkin("Aurore"), other + "/Nouvelle/"));
    start();
    auto *component = find<QComboBox>("CbEcranLancement01");
    QVERIFY(entries(component).contains("Lagon"));
    openFolder(other);
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(option<QLabel>("LbFolderSelect")->text(), QDir::toNativeSeparators(other + "/"));
    QCOMPARE(entries(component), QStringList{"Nouvelle"});
    QCOMPARE(entries(find<QComboBox>("CbINI")), QStringList{"Nouvelle"});
    QCOMPARE(find<QListWidget>("CblisteOpenSkin")->count(), 1);
    // The refilled component list starts with no entry selected.
    QCOMPARE(component->currentIndex(), -1);
    // A pick now resolves against the new folder.
    QCOMPARE(m_frame->homePage()->collectionSkinFolder("Nouvelle"), other + "/Nouvelle/");
}

void TstGuiOptions::languageChangesEveryWindowAndKeepsChoices()
{
    start();
    // A picked list icon plus Retour puts a known picture in the preview, so the test can show
    // that a language change leaves it alone.
    pick(option<QComboBox>("CbIconCollection"), "Racing.bmp");
    option<QAbstractButton>("OptIcone02")->click();
    option<QPushButton>("CmdBack")->click();
    const QImage icon = element(preview::SceneWindow::Main, "imgIconeJeu(0)")->picture;
    auto *cardStatus = find<QLabel>("LbResultatCheckFolder2");
    const QString checked = cardStatus->text();
    // The startup check of the card folder has already replaced the waiting text.
    QVERIFY(checked != QString("En attente"));

    pick(option<QComboBox>("CblisteLangue"), "English");
    QCOMPARE(m_frame->state().Language, QString("English"));
    QCOMPARE(m_frame->mainWindow()->findChild<QTabWidget *>("SSTab1")->tabText(0), QString("Home"));
    QCOMPARE(option<QPushButton>("CmdBack")->text(), QString("Back"));
    QCOMPARE(m_frame->window("LanceurResult")->findChild<QPushButton *>("CmdBack")->text(), QString("Back"));
    QCOMPARE(option<QAbstractButton>("OptIcone02")->text(), QString("Custom icon"));
    // The choices stay; only prompts change.
    QCOMPARE(option<QComboBox>("CbIconCollection")->currentText(), QString("Racing.bmp"));
    QCOMPARE(option<QComboBox>("CblisteLangue")->currentText(), QString("English"));
    QCOMPARE(m_frame->state().IconDirectory, data() + "DS Icons/Racing.bmp");
    QCOMPARE(element(preview::SceneWindow::Main, "imgIconeJeu(0)")->picture, icon);
    // The card status is the last check's, in English.
    QCOMPARE(cardStatus->text(), checked == QString("Dossier: OK") ? QString("Folder: OK") : QString("Folder: No"));

    pick(option<QComboBox>("CblisteLangue"), "Francais");
    QCOMPARE(option<QPushButton>("CmdBack")->text(), QString("Retour"));
    QCOMPARE(cardStatus->text(), checked);
}

void TstGuiOptions::upperCaseLanguageFilesApply()
{
    // English texts under an upper-case .INI name: English captions prove the file was found and
    // applied.
    QVERIFY(QFile::copy(data() + "Language/English.ini", data() + "Language/Deutsch.INI"));
    QStringList lines = *textfile::readLines(optionsFile());
    lines.replaceInStrings(QRegularExpression("^Language=.*"), "Language=Deutsch");
    QVERIFY(textfile::writeLines(optionsFile(), lines));
    start();
    QCOMPARE(m_frame->mainWindow()->findChild<QTabWidget *>("SSTab1")->tabText(0), QString("Home"));
    QVERIFY(entries(option<QComboBox>("CblisteLangue")).contains("Deutsch"));
    // Switching away and back checks that a pick from the list also applies the file, not only the
    // one read at start.
    pick(option<QComboBox>("CblisteLangue"), "Francais");
    pick(option<QComboBox>("CblisteLangue"), "Deutsch");
    QCOMPARE(m_frame->state().LanguageFile, data() + "Language/Deutsch.INI");
    QCOMPARE(option<QPushButton>("CmdBack")->text(), QString("Back"));
}

void TstGuiOptions::loadingAMissingLanguageKeepsCaptions()
{
    start();
    pick(option<QComboBox>("CblisteLangue"), "English");
    QStringList lines = *textfile::readLines(optionsFile());
    // The options file now names a language with no file.
    lines.replaceInStrings(QRegularExpression("^Language=.*"), "Language=Klingon");
    QVERIFY(textfile::writeLines(optionsFile(), lines));
    option<QPushButton>("CmdLoadINI")->click();
    // Still in English, since the texts are read before the language is applied.
    QCOMPARE(servicesrecord::lastText(*m_services), QString("Options loaded."));
    // The built-in texts come back; the captions stay as the last file wrote them.
    QCOMPARE(m_frame->texts().text("Code01044"), QString::fromUtf8("Options enregistrés."));
    QCOMPARE(option<QPushButton>("CmdBack")->text(), QString("Back"));
    QCOMPARE(m_frame->state().Language, QString("Klingon"));
}

// The scripted drive list has two volumes: "/" and the test folder's root, named "Carte".
void TstGuiOptions::driveListShowsTheFolderVolume()
{
    const QString root = m_dir->path() + "/";
    m_services->driveList = {{"/", "System"}, {root, "Carte"}};
    start();
    openFolder(m_dir->path() + "/program");
    auto *drives = option<QComboBox>("Drive1");
    QCOMPARE(drives->count(), 2);
    // The open folder lies under the test root, so the drive list selects that volume. Each entry
    // keeps its root path as item data.
    QCOMPARE(drives->currentData().toString(), root);
    // Choosing a volume shows its folders; the collection changes only when one is opened.
    const QString before = m_frame->state().CollectionFolder;
    drives->setCurrentIndex(0);
    emit drives->activated(0);
    // Activating "/" lists that volume's folders: the test folder's parent is reachable again.
    QVERIFY(folderEntry(QFileInfo(m_dir->path()).path()) != nullptr);
    QCOMPARE(m_frame->state().CollectionFolder, before);
    QCOMPARE(option<QListWidget>("Dir1")->currentItem()->data(Qt::UserRole).toString(), QString("/"));
}

void TstGuiOptions::qtOwnTextsFollowTheLanguage()
{
    start();
    pick(option<QComboBox>("CblisteLangue"), "English");
    // translate with Qt's own QPlatformTheme context shows which Qt translator is installed for
    // the interface language.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
    pick(option<QComboBox>("CblisteLangue"), "Francais");
    // Without Qt's French catalogue the text stays "&Yes", so the case is skipped rather than
    // failed.
    if (QCoreApplication::translate("QPlatformTheme", "&Yes") == QString("&Yes"))
        QSKIP("Qt's French translations are not installed (scripts/setup.sh installs them)");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Oui"));
    pick(option<QComboBox>("CblisteLangue"), "English");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
}

QTEST_MAIN(TstGuiOptions)
#include "tst_gui_options.moc"
