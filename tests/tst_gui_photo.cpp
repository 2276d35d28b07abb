#include "gui/PhotoWindow.h"
#include "gui/PhotoWorkshop.h"
#include "gui/TabControl.h"
#include "platform/Picture.h"
#include "preview/DisplayOptions.h"
#include "preview/PreviewScenes.h"
#include "preview/RenderSkin.h"
#include "preview/SceneRenderer.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

using namespace preview;

class TstGuiPhoto : public QObject, private guitest::GuiFixture
{
    Q_OBJECT

private:
    PhotoWindow *photo() const { return m_frame->photoWindow(); }
    template <typename T = QWidget>
    T *inPhoto(const char *name) const
    {
        T *found = photo()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString screenshots() const { return data() + "ScreenShots/"; }
    QStringList texts() const
    {
        QStringList all;
        for (const auto &m : m_services->messages)
            all << m.text;
        return all;
    }

private slots:
    void init()
    {
        makeProgram();
        start();
    }
    void cleanup() { closeApp(); }

    void newUserTakesTwoScreenshots();
    void failedScreenshotSaysSo();
    void boxesOfBothWindowsFollowTheLinks();
    void modesGreyOutOptions();
    void clockPictureImport();
    void markersFollowTitleAuthorAndColour();
    void calibrationAndOptionsSave();
    void copyPutsThePictureOnTheClipboard();
    void handheldColoursBoxLeavesThePictureFree();
    void consoleColourPromptIsDrawnWhole();
};

// Hide the scroll bar and show the SD window from Etape 04, pick a blue console, take a
// screenshot from both windows: two BMP files equal to what the windows show.
void TstGuiPhoto::newUserTakesTwoScreenshots()
{
    // The user is on Etape 04, which refreshes the scenes' pictures.
    m_frame->mainWindow()->setCurrentPage(MainWindow::kPreviewPage);
    find<QCheckBox>("ChekAFF17")->click();
    find<QCheckBox>("ChekAFF11")->click();
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF17")->isChecked());
    QVERIFY(inPhoto<QCheckBox>("ChekAFF13")->isChecked());
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF03")->isChecked());
    QVERIFY(!find<QCheckBox>("ChekAFF03")->isChecked());

    auto *colours = inPhoto<QComboBox>("CbColorDS");
    const int blue = colours->findText("DS Lite Blue");
    QVERIFY(blue >= 0);
    colours->setCurrentIndex(blue);
    emit colours->activated(blue);
    const QImage console = picture::load(data() + "DS Colors/DS Lite Blue.jpg").image;
    QCOMPARE(photo()->consolePicture(), console);

    m_frame->model().setSetting("Title", "Ocean");
    find<QPushButton>("CmdScreenshot01")->click();
    inPhoto<QPushButton>("CmdScreenshot01")->click();
    QCOMPARE(texts(), (QStringList{"Screenshot terminé", "Screenshot terminé"}));
    QCOMPARE(m_services->messages.first().title, QStringLiteral("Palomir: Screenshot"));

    // Both at the scripted clock's second: the photo workshop's replaced the main window's.
    const QString file = screenshots() + "Ocean 2009-3-7 9h5m7s.bmp";
    QCOMPARE(QDir(screenshots()).entryList(QDir::Files), QStringList{"Ocean 2009-3-7 9h5m7s.bmp"});
    const QImage saved = picture::load(file).image;
    QCOMPARE(saved.size(), QSize(540, 563));
    QCOMPARE(saved, photo()->picture());
    // The command line draws the same picture without a screen.
    RenderOptions render;
    render.consolePicture = console;
    render.dateLine = m_frame->preview().scene(SceneWindow::Photo).find("TTitleD_Text")->caption;
    render.boxes = {{DisplayOption::ScrollBar, false}, {DisplayOption::SdWindow, true}};
    QCOMPARE(renderSkin(m_frame->model(), SceneWindow::Photo, render), saved);
    // The strips show the blue console's hinge.
    QCOMPARE(saved.copy(0, 233, 540, 93), console.copy(0, 233, 540, 93).convertToFormat(QImage::Format_RGB32));

    m_services->clock = m_services->clock.addSecs(1);
    find<QPushButton>("CmdScreenshot01")->click();
    const QImage main = picture::load(screenshots() + "Ocean 2009-3-7 9h5m8s.bmp").image;
    QCOMPARE(main.size(), QSize(273, 401));
    QCOMPARE(main, renderScene(m_frame->preview().scene(SceneWindow::Main)));
    QCOMPARE(int(quint8(testdata::readAll(screenshots() + "Ocean 2009-3-7 9h5m8s.bmp")[28])), 24);
}

void TstGuiPhoto::failedScreenshotSaysSo()
{
    // The start-up made the folder; its name is now taken by a file.
    QVERIFY(QDir(screenshots()).removeRecursively());
    QVERIFY(testdata::writeBytes(data() + "ScreenShots", "a file"));
    find<QPushButton>("CmdScreenshot01")->click();
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages[0].text.startsWith("Une erreur c'est produite !\n"));
    QVERIFY(m_services->messages[0].text.contains("2009-3-7 9h5m7s.bmp"));
    QVERIFY(!texts().contains("Screenshot terminé"));

    // The folder button makes the folder and asks before opening it.
    QVERIFY(QFile::remove(data() + "ScreenShots"));
    m_services->yesNoAnswers = {false};
    inPhoto<QPushButton>("CmdScreenshot02")->click();
    QVERIFY(QFileInfo(screenshots()).isDir());
    QVERIFY(m_services->openedFolders.isEmpty());
    m_services->yesNoAnswers = {true};
    find<QPushButton>("CmdScreenshot02")->click();
    QCOMPARE(m_services->openedFolders, QStringList{screenshots()});
}

void TstGuiPhoto::boxesOfBothWindowsFollowTheLinks()
{
    // Main to photo only: the photo workshop's box leaves the main window's alone.
    inPhoto<QCheckBox>("ChekAFF05")->click();
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF05")->isChecked());
    QVERIFY(find<QCheckBox>("ChekAFF05")->isChecked());
    // Both ways; Set Patch unticks the main window's three.
    inPhoto<QCheckBox>("ChekAFF15")->click();
    for (const char *box : {"ChekAFF03", "ChekAFF11", "ChekAFF12"})
        QVERIFY(!find<QCheckBox>(box)->isChecked());
    QVERIFY(!m_frame->preview().scene(SceneWindow::Main).find("imgInfosA")->visible);
    // The date bar greys out the date text in both windows.
    find<QCheckBox>("ChekAFF16")->click();
    QVERIFY(!find<QCheckBox>("ChekAFF09")->isEnabled());
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF09")->isChecked());
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF09")->isEnabled());
    // The position buttons of either window move both scenes.
    for (int i = 0; i < 3; ++i)
        inPhoto<QPushButton>("CmdCurseur01")->click();
    find<QPushButton>("CmdProg03")->click();
    for (const SceneWindow w : {SceneWindow::Main, SceneWindow::Photo}) {
        QCOMPARE(m_frame->preview().scene(w).find("TMWC_MenuSelectBG")->rect.x(), 29);
        QCOMPARE(m_frame->preview().scene(w).find("imgprgbara")->rect.width(), 254);
    }
}

void TstGuiPhoto::modesGreyOutOptions()
{
    inPhoto<QRadioButton>("OptAFF03")->click();
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF01")->isEnabled());
    QVERIFY(!find<QCheckBox>("ChekAFF01")->isChecked()); // linked both ways
    QVERIFY(!find<QCheckBox>("ChekAFF03")->isEnabled());
    QVERIFY(!m_frame->preview().scene(SceneWindow::Main).find("imgInfosA")->visible);
    inPhoto<QRadioButton>("OptAFF02")->click();
    QVERIFY(inPhoto<QCheckBox>("ChekAFF01")->isEnabled());
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF10")->isEnabled());
    QVERIFY(!inPhoto<QCheckBox>("ChekAFF16")->isEnabled());
    inPhoto<QRadioButton>("OptAFF01")->click();
    QVERIFY(find<QCheckBox>("ChekAFF03")->isChecked());
    QVERIFY(find<QCheckBox>("ChekAFF03")->isEnabled());
    QVERIFY(inPhoto<QCheckBox>("ChekAFF10")->isEnabled());
}

void TstGuiPhoto::clockPictureImport()
{
    // Cancelled, then a file that is no picture: nothing changes.
    inPhoto<QPushButton>("CmdOpenImgHorlog")->click();
    QCOMPARE(m_services->dialogs.size(), 1);
    QCOMPARE(m_services->dialogs[0].title, QStringLiteral("Palomir QBX1: Importer une image"));
    QCOMPARE(m_services->dialogs[0].filter, QStringLiteral("Importation d'image (*.jpg;*.jpeg;*.png;*.bmp;*.gif)|*.jpg;*.jpeg;*.png;*.bmp;*.gif"));
    QVERIFY(testdata::writeBytes(data() + "broken.bmp", "BM broken"));
    m_services->dialogAnswers = {data() + "broken.bmp"};
    inPhoto<QPushButton>("CmdOpenImgHorlog")->click();
    QCOMPARE(m_frame->displayOptions().photoMode(), PhotoMode::Standard);
    QCOMPARE(m_services->messages.size(), 1); // said, in the interface language
    QVERIFY(m_services->messages.last().text.startsWith(m_frame->texts().text("Code09003")));
    // A picture: shown in the clock mode.
    m_services->dialogAnswers = {data() + "Defaut/logo.bmp"};
    inPhoto<QPushButton>("CmdOpenImgHorlog")->click();
    QCOMPARE(m_frame->displayOptions().photoMode(), PhotoMode::Clock);
    QVERIFY(inPhoto<QRadioButton>("OptAFF04")->isChecked());
    const Element *clock = m_frame->preview().scene(SceneWindow::Photo).find("ImgHorlogeHaut");
    QVERIFY(clock->visible);
    QCOMPARE(clock->picture, picture::load(data() + "Defaut/logo.bmp").image);
}

void TstGuiPhoto::markersFollowTitleAuthorAndColour()
{
    find<QLineEdit>("Title")->setText("Ocean");
    find<QLineEdit>("Author")->setText("Marin");
    QCOMPARE(photo()->markers().title, QStringLiteral("Ocean"));
    QCOMPARE(photo()->markers().author, QStringLiteral("Marin"));
    inPhoto<QCheckBox>("ChekAFF12")->click();
    QVERIFY(!photo()->markers().showTitle);
    QVERIFY(photo()->markers().showAuthor);

    // The colour boxes, by the colour editor's rule: what is typed stays, its slider follows
    // each keystroke, and the value read shows once the user is done; an empty box changes
    // nothing.
    auto *red = inPhoto<QLineEdit>("Rouge01a");
    for (const auto &[typed, value] : std::initializer_list<std::pair<const char *, int>>{
             {"-4", 0}, {"abc", 0}, {"1e2", 100}, {"12.5", 12}, {"300", 255}}) {
        red->clear();
        QTest::keyClicks(red, typed);
        QCOMPARE(red->text(), QString(typed));
        QCOMPARE(inPhoto<QSlider>("Rouge01")->value(), value);
        QTest::keyClick(red, Qt::Key_Return);
        QCOMPARE(red->text(), QString::number(value));
    }
    QCOMPARE(inPhoto<QLineEdit>("TailleSC")->text(), QStringLiteral("FF8080"));
    QCOMPARE(photo()->markers().colour, qRgb(255, 128, 128));
    inPhoto<QLineEdit>("Vert01a")->setText("-5");
    QCOMPARE(inPhoto<QSlider>("Vert01")->value(), 0);
    QCOMPARE(inPhoto<QLineEdit>("Vert01a")->text(), QStringLiteral("-5"));
    inPhoto<QLineEdit>("Bleu01a")->setText("");
    QCOMPARE(inPhoto<QSlider>("Bleu01")->value(), 128);
    QCOMPARE(photo()->markers().colour, qRgb(255, 0, 128));
    // What the window shows is what a screenshot saves.
    QCOMPARE(photo()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 544, 540, 19),
             photo()->picture().copy(0, 544, 540, 19));
}

void TstGuiPhoto::calibrationAndOptionsSave()
{
    auto *up = inPhoto<QPushButton>("CMD67a");
    for (int i = 0; i < 70; ++i)
        up->click();
    QCOMPARE(m_frame->state().CalibrageY, -90);
    QCOMPARE(inPhoto<QLabel>("TcalibrageY")->text(), QStringLiteral("-90"));
    for (int i = 0; i < 200; ++i)
        inPhoto<QPushButton>("CMD68b")->click();
    QCOMPARE(m_frame->state().CalibrageX, 70);
    inPhoto<QPushButton>("CmdSaveOptionsINI")->click();
    QCOMPARE(texts(), QStringList{"Options enregistrés."});
    const QString options = QString::fromLatin1(testdata::readAll(data() + "Options.ini"));
    QVERIFY(options.contains("CalibrageY=-90"));
    QVERIFY(options.contains("CalibrageX=70"));
    inPhoto<QPushButton>("CmdCalibrageDefaut")->click();
    QCOMPARE(inPhoto<QLabel>("TcalibrageY")->text(), QStringLiteral("-29"));
    QCOMPARE(inPhoto<QLabel>("TcalibrageX")->text(), QStringLiteral("-3"));
    // Not saved until asked.
    QVERIFY(QString::fromLatin1(testdata::readAll(data() + "Options.ini")).contains("CalibrageY=-90"));
    // Without the options file, nothing is created and the box says so.
    QVERIFY(QFile::remove(data() + "Options.ini"));
    inPhoto<QPushButton>("CmdSaveOptionsINI")->click();
    QCOMPARE(m_services->messages.last().text, QStringLiteral("Error: Options.ini File not found"));
    QVERIFY(!QFile::exists(data() + "Options.ini"));
}

void TstGuiPhoto::copyPutsThePictureOnTheClipboard()
{
    find<QPushButton>("CmdCopier01")->click();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             renderScene(m_frame->preview().scene(SceneWindow::Main)));
    // Each copy says, in the interface language, that the clipboard holds the picture.
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.last().text, m_frame->texts().text("Code09007"));
    inPhoto<QPushButton>("CmdCopier01")->click();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), photo()->picture());
    QCOMPARE(m_services->messages.size(), 2);
}

QTEST_MAIN(TstGuiPhoto)
// The console colour list's prompt is longer than the list is wide in French: it is drawn
// smaller rather than cut, and it is drawn at all (the list draws its own entry).
void TstGuiPhoto::consoleColourPromptIsDrawnWhole()
{
    auto *list = inPhoto<QComboBox>("CbColorDS");
    const QString prompt = list->placeholderText();
    QVERIFY(prompt.startsWith(QString::fromUtf8("sélectionnez")));
    list->setCurrentIndex(-1);
    list->resize(list->size()); // laid out as shown
    const QImage shown = list->grab().toImage();
    list->setPlaceholderText(QString());
    const QImage blank = list->grab().toImage();
    list->setPlaceholderText(prompt);
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    int rightmost = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != blank.pixel(x, y))
                rightmost = std::max(rightmost, x);
        }
    }
    QVERIFY2(rightmost >= 0, "the prompt is not drawn");
    QVERIFY2(rightmost < field.right() - 1, qPrintable(QStringLiteral("%1 of %2").arg(rightmost).arg(field.right())));
}

#include "tst_gui_photo.moc"

// The box stands on the colours page, beside no other control, and covers nothing of the
// console picture (it stood on the hinge).
void TstGuiPhoto::handheldColoursBoxLeavesThePictureFree()
{
    photo()->show();
    auto *box = inPhoto<QCheckBox>("CheckCouleursDS");
    const QRect picture(QPoint(0, 0), QSize(inPhoto<QLabel>("ImgCache01")->width(), photo()->height()));
    const QRect at(box->mapTo(photo(), QPoint(0, 0)), box->size());
    QVERIFY2(!at.intersects(picture), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
    photo()->tabs()->setCurrentIndex(1);
    QVERIFY(box->isVisible());
    QVERIFY(box->sizeHint().width() <= box->width());
    for (QWidget *other : box->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != box && other->isVisibleTo(box->parentWidget()))
            QVERIFY2(!other->geometry().intersects(box->geometry()), qPrintable(other->objectName()));
    }
    // Still the photo scene's switch.
    box->click();
    QCOMPARE(m_frame->preview().scene(SceneWindow::Photo).handheldColours(), box->isChecked());
    // For a look (PALOMIR_SHOTS=folder).
    if (const QString folder = qEnvironmentVariable("PALOMIR_SHOTS"); !folder.isEmpty())
        photo()->grab().save(folder + "/photo-colours-page.png");
}
