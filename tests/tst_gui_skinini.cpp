#include "gui/Controls.h"
#include "gui/PickerView.h"
#include "gui/ResultWindow.h"
#include "gui/SkinIniWindow.h"
#include "gui/MovePad.h"
#include "gui/TabControl.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "support/GuiFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

namespace {

void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

QRgb face(const QWidget *w)
{
    return w->palette().color(w->backgroundRole()).rgb();
}

} // namespace

// The advanced editor window bound to the document: key boxes, mixer, picker, rectangles and
// the menu background, through the real controls.
class TstGuiSkinIni : public QObject, private guitest::GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void keyBoxesMarkWhatTheShellReadsOtherwise_data();
    void keyBoxesMarkWhatTheShellReadsOtherwise();
    void everyValueTheShellHaltsOnIsFramed();
    void keyBoxesMarkWhatWindows1252CannotHold();
    void pairsHardToReadAreMarkedAndListed();
    void composedTextsFollowTheLanguageAtOnce();
    void colourDialogAndPickedColourSetTheMixer();
    void cleanup();

    void typingRecolours();
    void mixerAndPlus();
    void icoSelectLeftEmpty();
    void pickerSamplesOnlyThePicture();
    void rectangleSelector();
    void menuBackgroundControls();
    void pagesLookRight();

private:
    SkinModel &model() const { return m_frame->model(); }
    template <typename T = QWidget>
    T *ini(const char *name) const
    {
        T *found = m_frame->skinIniWindow()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
};

void TstGuiSkinIni::init()
{
    makeProgram();
    start();
}

void TstGuiSkinIni::cleanup()
{
    closeApp();
}

void TstGuiSkinIni::typingRecolours()
{
    auto *box = ini<QLineEdit>("FileSelectCursor");
    QCOMPARE(box->text(), model().setting("FileSelectCursor")); // filled by the start-up's load
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "#FF0000");
    QCOMPARE(model().setting("FileSelectCursor"), QString("#FF0000"));
    QCOMPARE(box->text(), QString("#FF0000"));
    QCOMPARE(face(ini("FSCc")), qRgb(255, 0, 0));
    QCOMPARE(m_frame->preview().scene(preview::SceneWindow::Main).find("TFileSelectCursor")->colour, qRgb(255, 0, 0));

    // The document speaks back: a box already showing the value keeps its cursor.
    box->setCursorPosition(2);
    model().setSetting("FileSelectCursor", "#FF0000");
    QCOMPARE(box->cursorPosition(), 2);
    model().setSetting("FileSelectCursor", "00FF00");
    QCOMPARE(box->text(), QString("00FF00"));
    QCOMPARE(face(ini("FSCc")), qRgb(0, 255, 0));

    ini<QLineEdit>("menu_background")->setText("; my menu");
    QCOMPARE(model().setting("menu_background"), QString("; my menu"));
}

void TstGuiSkinIni::mixerAndPlus()
{
    // A box keeps what is typed, its slider follows each keystroke, and the box shows the
    // value read once the user is done (Enter).
    auto *red = ini<QLineEdit>("Rouge01a");
    for (const auto &[typed, value] : std::initializer_list<std::pair<const char *, int>>{
             {"-4", 0}, {"abc", 0}, {"1e2", 100}, {"12.5", 12}, {"300", 255}}) {
        red->clear();
        QTest::keyClicks(red, typed);
        QCOMPARE(red->text(), QString(typed));
        QCOMPARE(ini<QSlider>("Rouge01")->value(), value);
        QTest::keyClick(red, Qt::Key_Return);
        QCOMPARE(red->text(), QString::number(value));
    }
    QCOMPARE(ini<QLineEdit>("TailleSC")->text(), QString("FF0000"));
    QCOMPARE(face(ini("Couleur01")), qRgb(255, 0, 0));
    ini<QLineEdit>("Vert01a")->setText("nan");
    QCOMPARE(ini<QSlider>("Vert01")->value(), 0);
    ini<QLineEdit>("Bleu01a")->setText("12.5");
    QCOMPARE(ini<QSlider>("Bleu01")->value(), 12);
    ini<QSlider>("Bleu01")->setValue(0);
    QCOMPARE(ini<QLineEdit>("Bleu01a")->text(), QString("0"));

    ini<QPushButton>("cmdFSC")->click();
    QCOMPARE(ini<QLineEdit>("FileSelectCursor")->text(), QString("FF0000"));
    QCOMPARE(model().setting("FileSelectCursor"), QString("FF0000"));
    // Whatever the mixer box holds, unchecked.
    ini<QLineEdit>("TailleSC")->setText("abc");
    ini<QPushButton>("cmdTVT")->click();
    QCOMPARE(model().setting("TextViewText"), QString("abc"));
}

void TstGuiSkinIni::icoSelectLeftEmpty()
{
    auto *ico = ini<QLineEdit>("MWC_ICOSelect");
    ico->setText("FF0000");
    ico->clear();
    QCOMPARE(model().setting("MWC_ICOSelect"), QString());
    leave(ico);
    QCOMPARE(ico->text(), QString("000000"));
    QCOMPARE(m_frame->preview().scene(preview::SceneWindow::Photo).find("TMWC_ICOSelect")->colour, qRgb(0, 0, 0));
    auto *frameDark = ini<QLineEdit>("FrameDark");
    frameDark->clear();
    leave(frameDark);
    QCOMPARE(frameDark->text(), QString());
}

void TstGuiSkinIni::pickerSamplesOnlyThePicture()
{
    auto *list = ini<QComboBox>("CbImageSimple");
    auto *view = ini<PickerView>("ImgCapt");
    const int bar = list->findText("qbmenu.bmp");
    list->setCurrentIndex(bar);
    emit list->activated(bar);
    QCOMPARE(view->picture().size(), QSize(256, 24));
    const QRgb pixel = model().canvas(skin::componentIndex("qbmenu.bmp")).image().pixel(10, 5);

    // Off: moving reads nothing; a press turns picking on.
    emit view->pointerMoved(QPointF(10, 5));
    QVERIFY(ini<QLineEdit>("lblColor")->text().isEmpty());
    emit view->pressed();
    QCOMPARE(face(ini("picPicker")), qRgb(0xFF, 0xC0, 0x80));
    emit view->pointerMoved(QPointF(10.4, 4.6));
    const QString hex = QString("%1").arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    QCOMPARE(ini<QLineEdit>("lblColor")->text(), hex);
    // Under the bar and past its last column nothing changes.
    emit view->pointerMoved(QPointF(40, 100));
    emit view->pointerMoved(QPointF(255.7, 3));
    QCOMPARE(ini<QLineEdit>("lblColor")->text(), hex);
    ini<ClickableLabel>("picPicker")->clicked();
    QCOMPARE(face(ini("picPicker")), qRgb(0x80, 0xFF, 0x80));
    // Neither the mixer nor a key has changed.
    QCOMPARE(ini<QLineEdit>("TailleSC")->text(), QString("000000"));
}

void TstGuiSkinIni::keyBoxesMarkWhatTheShellReadsOtherwise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shellReads"); // empty: not marked
    QTest::newRow("plain") << "FF0000" << "";
    QTest::newRow("hash") << "#FF0000" << "";
    QTest::newRow("default") << "-1" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comment after it") << "00FF00 ; fond" << "00FF00FD";
    QTest::newRow("four digits") << "FF00" << "FF00";
    QTest::newRow("no digit") << "ZZZZZZ" << "-";
}

void TstGuiSkinIni::keyBoxesMarkWhatTheShellReadsOtherwise()
{
    QFETCH(QString, text);
    QFETCH(QString, shellReads);
    auto *box = ini<QLineEdit>("DesktopBG"); // a key of no text pair: no contrast mark
    box->setText(text);
    QCOMPARE(m_frame->model().setting("DesktopBG"), text); // stored as typed
    QCOMPARE(box->styleSheet().contains("red"), !shellReads.isEmpty());
    if (shellReads.isEmpty())
        QVERIFY(box->toolTip().isEmpty());
    else
        QVERIFY2(box->toolTip().endsWith(shellReads), qPrintable(box->toolTip()));
}

// A value of 128 characters or more halts the shell: framed in every box that writes one, its
// tooltip saying so, as the save's question will; a short value is not.
void TstGuiSkinIni::everyValueTheShellHaltsOnIsFramed()
{
    const QString halting = m_frame->texts().text("Code09008").arg(300);
    for (const char *name : {"DesktopBG", "ClientBG", "menu_background", "OverrideY", "Title", "Author"}) {
        QLineEdit *box = m_frame->skinIniWindow()->findChild<QLineEdit *>(QLatin1String(name));
        if (!box) // the skin information boxes are on the main window
            box = find<QLineEdit>(name);
        box->setText(QString(300, '7'));
        QVERIFY2(box->styleSheet().contains("red"), name);
        QCOMPARE(box->toolTip(), halting);
        box->setText("7");
        QVERIFY2(!box->styleSheet().contains("red") || QString(name).endsWith("BG"), name);
        QVERIFY(box->toolTip() != halting);
    }
}

// skin.ini holds Windows-1252: a key typed with a character beyond it is refused, and its
// box names the character until it is gone, as the skin information boxes do.
void TstGuiSkinIni::keyBoxesMarkWhatWindows1252CannotHold()
{
    const QString sun = QString::fromUtf8("\xE6\x97\xA5");
    const QString refused = m_frame->texts().text("Code09012").arg(sun);
    for (const char *name : {"FileSelectBG", "menu_background"}) {
        auto *box = ini<QLineEdit>(name);
        box->setText("FF0000");
        box->setText("FF0000 " + sun);
        QCOMPARE(m_frame->model().setting(name), QString("FF0000"));
        QVERIFY2(box->styleSheet().contains("red"), name);
        QVERIFY2(box->toolTip().startsWith(refused), qPrintable(box->toolTip()));
        box->setText("00FF00");
        QCOMPARE(m_frame->model().setting(name), QString("00FF00"));
        QVERIFY2(box->toolTip().isEmpty(), name);
    }
}

// Typing a text colour close to its ground marks both boxes (orange, the line as tooltip) and
// lists the pair in the report; the language is followed; a readable colour takes both away.
void TstGuiSkinIni::pairsHardToReadAreMarkedAndListed()
{
    auto *text = ini<QLineEdit>("ClientText");
    auto *ground = ini<QLineEdit>("ClientBG");
    auto *other = ini<QLineEdit>("TitleA_Text");
    auto *list = m_frame->resultWindow()->findChild<QListWidget *>("ContrastFindings");
    auto *summary = m_frame->resultWindow()->findChild<QLabel *>("ContrastSummary");
    QVERIFY(list && summary);
    ground->setText("FFFFFF");
    text->setText("000000");
    const int before = list->count();
    QVERIFY(!text->styleSheet().contains("E07000"));

    text->setText("EEEEEE");
    QCOMPARE(model().setting("ClientText"), QString("EEEEEE"));
    const QString line = QString::fromUtf8("ClientText sur ClientBG : 1.1:1");
    for (QLineEdit *box : {text, ground}) {
        QVERIFY2(box->styleSheet().contains("E07000"), qPrintable(box->objectName()));
        QCOMPARE(box->toolTip(), line);
    }
    QVERIFY(!other->toolTip().contains(line));
    QCOMPARE(list->count(), before + 1);
    QVERIFY(!list->findItems(line, Qt::MatchExactly).isEmpty());
    QCOMPARE(summary->text(), m_frame->texts().text("Code09601").arg(before + 1));

    // A value the shell misreads keeps its red frame; the tooltip says both.
    text->setText("EEEE");
    QVERIFY(text->styleSheet().contains("red"));
    QVERIFY2(text->toolTip().startsWith(m_frame->texts().text("Code09004").section('%', 0, 0)), qPrintable(text->toolTip()));

    text->setText("EEEEEE");
    m_frame->state().LanguageFile = data() + "Language/English.ini";
    m_frame->ApplyLanguageFile();
    QCOMPARE(text->toolTip(), QString("ClientText on ClientBG: 1.1:1"));
    QVERIFY(!list->findItems("ClientText on ClientBG: 1.1:1", Qt::MatchExactly).isEmpty());

    text->setText("101010");
    for (QLineEdit *box : {text, ground}) {
        QVERIFY(box->styleSheet().isEmpty());
        QVERIFY(box->toolTip().isEmpty());
    }
    QCOMPARE(list->count(), before);
}

void TstGuiSkinIni::colourDialogAndPickedColourSetTheMixer()
{
    // A cancelled dialog changes nothing.
    ini<QPushButton>("CmdChoisirCouleur")->click();
    QCOMPARE(ini<QLineEdit>("TailleSC")->text(), QString("000000"));
    m_services->colourAnswers << qRgb(0x12, 0x34, 0x56);
    ini<QPushButton>("CmdChoisirCouleur")->click();
    QCOMPARE(ini<QSlider>("Rouge01")->value(), 0x12);
    QCOMPARE(ini<QLineEdit>("Bleu01a")->text(), QString::number(0x56));
    QCOMPARE(ini<QLineEdit>("TailleSC")->text(), QString("123456"));
    // The colour read off a picture, in one click.
    ini<QLineEdit>("lblColor")->setText("A0B0C0");
    ini<QPushButton>("CmdVersMixer")->click();
    QCOMPARE(ini<QLineEdit>("TailleSC")->text(), QString("A0B0C0"));
    // ... then "+" puts it in a key's box.
    ini<QPushButton>("cmdFSBG")->click();
    QCOMPARE(m_frame->model().setting("FileSelectBG"), QString("A0B0C0"));
}

void TstGuiSkinIni::rectangleSelector()
{
    auto *select = ini<QComboBox>("OverrideSelect");
    QVERIFY(!select->completer());
    QCOMPARE(select->insertPolicy(), QComboBox::NoInsert);
    QCOMPARE(select->currentText(), QString("Sélectionnez une fenêtre"));
    QLineEdit *boxes[] = {ini<QLineEdit>("OverrideX"), ini<QLineEdit>("OverrideY"), ini<QLineEdit>("OverrideW"),
                          ini<QLineEdit>("OverrideH")};

    // The picture list of the viewer shows its prompt too, not its first entry.
    QCOMPARE(ini<QComboBox>("CbImageSimple")->currentIndex(), -1);
    QCOMPARE(ini<QComboBox>("CbImageSimple")->placeholderText(), QString("Sélectionnez une fenêtre"));

    // "Défaut" with the prompt says a window must be chosen and fills nothing; "Modifier"
    // stores nothing.
    const WindowRect before = model().windowRect(0);
    ini<QPushButton>("OverrideDefault")->click();
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.last().text, m_frame->texts().text("Code09009"));
    QCOMPARE(boxes[0]->text(), QString());
    ini<QPushButton>("OverrideChange")->click();
    QCOMPARE(model().windowRect(0), before);

    // Typed in another case and confirmed with Enter: nothing is chosen, nothing stored.
    select->setFocus();
    select->lineEdit()->selectAll();
    QTest::keyClicks(select->lineEdit(), "[overridewindowrect_help]");
    QTest::keyClick(select->lineEdit(), Qt::Key_Return);
    QCOMPARE(select->count(), 10);
    QCOMPARE(select->currentText(), QString("[overridewindowrect_help]"));
    const WindowRect help = model().windowRect(1);
    ini<QPushButton>("OverrideChange")->click();
    QCOMPARE(model().windowRect(1), help);

    // Chosen from the list: the values show; typed values are stored by "Modifier".
    select->setCurrentIndex(0);
    emit select->activated(0);
    QCOMPARE(boxes[2]->text(), model().windowRect(0).w);
    QCOMPARE(ini<QLabel>("OverrideName")->text(), select->itemText(0)); // the bar names the section
    boxes[0]->setText("5");
    boxes[1]->setText(" 12");
    ini<QPushButton>("OverrideChange")->click();
    QCOMPARE(model().windowRect(0).x, QString("5"));
    QCOMPARE(model().windowRect(0).y, QString(" 12"));

    // Reopening the skin shows the prompt again, with empty boxes and bar: they held the
    // section chosen before.
    find<QPushButton>("CmdReloadSkin")->click();
    QCOMPARE(select->currentText(), QString("Sélectionnez une fenêtre"));
    for (QLineEdit *box : boxes)
        QCOMPARE(box->text(), QString());
    QCOMPARE(ini<QLabel>("OverrideName")->text(), QString());
}

void TstGuiSkinIni::menuBackgroundControls()
{
    const int submenu = skin::componentIndex("submenu.bmp");
    auto *colour = ini<QRadioButton>("Option1");
    auto *picture = ini<QRadioButton>("Option2");
    QCOMPARE(picture->isChecked(), model().menuBackgroundMode() == MenuBackgroundMode::Picture);

    picture->click();
    QVERIFY(ini("CmdImportImagesubmenu")->isEnabled());
    QVERIFY(ini("Cbsunmenu")->isEnabled());
    QVERIFY(ini<QComboBox>("Cbsunmenu")->findText("Aurore") >= 0); // filled from the collection
    // Lagon has no submenu.bmp: the pick says so and changes nothing.
    {
        const SkinModel::Document before = model().document();
        auto *list = ini<QComboBox>("Cbsunmenu");
        const int lagon = list->findText("Lagon");
        QVERIFY(lagon >= 0);
        list->setCurrentIndex(lagon);
        emit list->activated(lagon);
        QVERIFY(!m_services->messages.isEmpty());
        QCOMPARE(m_services->messages.last().text, m_frame->texts().text("Code09006").arg("Lagon", "submenu.bmp"));
        QVERIFY(model().document() == before);
    }

    // A cancelled import leaves the zones inactive.
    ini<QPushButton>("CmdImportImagesubmenu")->click();
    QVERIFY(!ini("SliderS")->isEnabled());

    QImage red(300, 300, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    const QString file = m_dir->path() + "/menu.bmp";
    QVERIFY(red.save(file, "BMP"));
    m_services->dialogAnswers.append(file);
    ini<QPushButton>("CmdImportImagesubmenu")->click();
    QVERIFY(ini("SliderS")->isEnabled());
    QVERIFY(!ini("CmdGauchesubmenu")->isHidden());
    QCOMPARE(ini<QLabel>("Imgsubmenu")->pixmap().toImage().pixel(100, 100), qRgb(255, 0, 0));
    ini<QSlider>("SliderS")->setValue(50);
    auto *pad = ini<MovePad>("Image2");
    QTest::mouseClick(ini("CmdGauchesubmenu"), Qt::LeftButton);
    QCOMPARE(model().placementOffset(submenu), QPoint(50, 0));
    QVERIFY(pad->zonesActive());

    // A cancelled import makes the pad inactive: its arrows look so and do nothing, the
    // placement stays; only its centre resets.
    ini<QPushButton>("CmdImportImagesubmenu")->click();
    QVERIFY(!pad->zonesActive());
    QVERIFY(ini("CmdGauchesubmenu")->isHidden());
    const QImage shown = pad->grab().toImage();
    QVERIFY(shown.pixelColor(32, 8) != pad->palette().buttonText().color()); // the up arrow is greyed
    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(5, 32)); // where the left arrow is
    QCOMPARE(model().placementOffset(submenu), QPoint(50, 0));
    const QImage crop = m_frame->preview().scene(preview::SceneWindow::Editor).find("ImgsubmenuA")->picture;
    QCOMPARE(crop.pixel(60, 10), qRgb(255, 0, 0));
    QVERIFY(crop.pixel(10, 10) != qRgb(255, 0, 0));

    colour->click();
    QCOMPARE(model().menuBackgroundMode(), MenuBackgroundMode::PlainColour);
    QVERIFY(!ini("CmdImportImagesubmenu")->isEnabled());
    QVERIFY(ini("CmdGauchesubmenu")->isHidden());
    QVERIFY(m_frame->preview().scene(preview::SceneWindow::Main).find("ImgsubmenuA")->picture.pixel(60, 10) != qRgb(255, 0, 0));
    picture->click();
    QCOMPARE(m_frame->preview().scene(preview::SceneWindow::Main).find("ImgsubmenuA")->picture.pixel(60, 10), qRgb(255, 0, 0));
    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(32, 32));
    QCOMPARE(model().placementOffset(submenu), QPoint(0, 0));
}

// What the windows compose themselves (the report's shell lines, the boxes' warnings) is in
// the new language at once, not after the next load.
void TstGuiSkinIni::composedTextsFollowTheLanguageAtOnce()
{
    auto *colour = m_frame->skinIniWindow()->findChild<QLineEdit *>("DesktopBG");
    auto *title = m_frame->mainWindow()->findChild<QLineEdit *>("Title");
    auto *summary = m_frame->resultWindow()->findChild<QLabel *>("ShellSummary");
    QVERIFY(colour && title && summary);
    colour->setText("FF00");
    title->setText(QString(200, 't'));
    const QString frenchSummary = summary->text();
    QVERIFY(!frenchSummary.isEmpty());

    m_frame->state().LanguageFile = data() + "Language/English.ini";
    m_frame->ApplyLanguageFile();
    const InterfaceTexts &texts = m_frame->texts();
    QCOMPARE(texts.text("Code09004"), QString("The handheld's shell reads this colour as: %1"));
    QCOMPARE(colour->toolTip(), texts.text("Code09004").arg("FF00"));
    QCOMPARE(title->toolTip(), texts.text("Code09008").arg(200));
    QVERIFY(summary->text() != frenchSummary);
    QVERIFY(summary->text() == texts.text("Code02001") || summary->text().startsWith(texts.text("Code02002").section('%', 0, 0)));
    QCOMPARE(m_frame->mainWindow()->findChild<QLabel *>("LbURL")->text(), QString("URL found in the skin.ini:"));
}

// Renders every page in French and in English for a look (PALOMIR_SHOTS=folder).
void TstGuiSkinIni::pagesLookRight()
{
    const QString folder = qEnvironmentVariable("PALOMIR_SHOTS");
    SkinIniWindow *window = m_frame->skinIniWindow();
    window->show();
    for (const char *language : {"Francais", "English"}) {
        if (QString(language) == "English") {
            m_frame->state().LanguageFile = data() + "Language/English.ini";
            m_frame->ApplyLanguageFile();
        }
        for (int page = 0; page < 4; ++page) {
            window->tabs()->setCurrentIndex(page);
            const QImage shot = window->grab().toImage();
            QVERIFY(!shot.isNull());
            if (!folder.isEmpty())
                shot.save(QString("%1/skinini-%2-%3.png").arg(folder, language).arg(page + 1));
        }
    }
    QVERIFY(ini<QLabel>("Ligne07012")->text() != QString("Curseur de selection des fichiers"));
}

QTEST_MAIN(TstGuiSkinIni)
#include "tst_gui_skinini.moc"
