/*
 * Checks that the skin information page and the SkinModel stay in step: typing updates the model,
 * reading a skin.ini refills the boxes, and the address, layout and date controls set what the
 * saved file will hold. Every test gets a freshly built and started program from init. readSkinIni
 * writes bytes to a file and reads them into the model, passing the default skin folder and the
 * program page. Message-box answers, the clock and opened addresses live on m_services, so they
 * are set before the click.
 */
#include "gui/Controls.h"
#include "platform/WebAddresses.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinIniWriter.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

// Sends a focus-out event straight to the box, so the code that runs when the user leaves it fires
// without moving real focus.
void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

} // namespace

class TstGuiSkinInfo : public QObject, private guitest::GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void infoBoxesAndModelFollowEachOther();
    void textBeyondWindows1252IsMarkedNotKept();
    void addressStateOfAReadSkinIni_data();
    void addressStateOfAReadSkinIni();
    void addressControlsWriteTheModel();
    void olderLayoutDisablesTheCardAndTheComment();
    void plusWritesTodayWithoutLeadingZeros();
    void detectedAddressOpensOnlyOnYes_data();
    void detectedAddressOpensOnlyOnYes();

private:
    SkinModel &model() const { return m_frame->model(); }
    // Reads a skin.ini holding `lines` as a load does.
    void readSkinIni(const QByteArray &lines)
    {
        const QString path = m_dir->path() + "/read.ini";
        QVERIFY(testdata::writeBytes(path, lines));
        model().setIniPath(path);
        // The read must report the file as opened, or the test fails here.
        QVERIFY(ReadSkinIni(model(), data() + "Defaut/", webaddress::programPage()).opened);
    }
};

void TstGuiSkinInfo::init()
{
    makeProgram();
    start();
}

void TstGuiSkinInfo::cleanup()
{
    closeApp();
}

void TstGuiSkinInfo::infoBoxesAndModelFollowEachOther()
{
    // The default skin's values are shown once start-up has loaded it.
    auto *title = find<QLineEdit>("Title");
    QVERIFY(!title->text().isEmpty());
    QCOMPARE(title->text(), model().setting("Title"));

    // Each key typed reaches the model; only the title and the author lose their outer
    // spaces, and only when the user leaves the box.
    const struct {
        // Names both the widget and the model setting; typed is entered key by key, and left is
        // what both must hold after leaving the box.
        const char *box;
        QString typed;
        QString left;
    } cases[] = {
        {"Title", "  Blue Sky  ", "Blue Sky"},
        {"Author", " Orvande ", "Orvande"},
        {"LastUpdate", " 2009/4/18 ", " 2009/4/18 "},
    };
    for (const auto &c : cases) {
        auto *box = find<QLineEdit>(c.box);
        box->clear();
        QTest::keyClicks(box, c.typed);
        QCOMPARE(model().setting(c.box), c.typed);
        leave(box);
        QCOMPARE(box->text(), c.left);
        QCOMPARE(model().setting(c.box), c.left);
    }

    // A load writes the boxes; writing them back changes nothing and announces nothing.
    QSignalSpy changes(&model(), &SkinModel::settingChanged);
    readSkinIni("[SkinInfo]\r\nTitle=Lagon\r\nAuthor=Someone\r\nLastUpdate=2008/12/1\r\n;PLM=Palomir 2.10B\r\n");
    QCOMPARE(title->text(), QString("Lagon"));
    QCOMPARE(find<QLineEdit>("Author")->text(), QString("Someone"));
    QCOMPARE(find<QLineEdit>("LastUpdate")->text(), QString("2008/12/1"));
    // The PLM label shows the value of the ;PLM= comment line.
    QCOMPARE(find<QLabel>("PLM")->text(), QString("Palomir 2.10B"));
    QCOMPARE(changes.count(QList<QVariant>{QString("Title")}), 1);
}

// skin.ini holds Windows-1252: a character beyond it is refused as it is typed, and the box
// names it until it is gone.
void TstGuiSkinInfo::textBeyondWindows1252IsMarkedNotKept()
{
    auto *author = find<QLineEdit>("Author");
    author->clear();
    QTest::keyClicks(author, "Orv");
    QCOMPARE(author->toolTip(), QString());
    // Inserting one character outside Windows-1252 leaves the model at Orv, names the character in
    // the tooltip and styles the box.
    author->insert(QString::fromUtf8("\xCE\xA9"));
    QCOMPARE(model().setting("Author"), QString("Orv"));
    QVERIFY2(author->toolTip().contains(QString::fromUtf8("\xCE\xA9")), qPrintable(author->toolTip()));
    QVERIFY(!author->styleSheet().isEmpty());
    // Backspace removes the refused character; typing a then gives Orva and clears the tooltip and
    // style.
    QTest::keyClick(author, Qt::Key_Backspace);
    QTest::keyClicks(author, "a");
    QCOMPARE(model().setting("Author"), QString("Orva"));
    QCOMPARE(author->toolTip(), QString());
    QVERIFY(author->styleSheet().isEmpty());
}

void TstGuiSkinInfo::addressStateOfAReadSkinIni_data()
{
    // Each row gives a ;URL> line and what the address box, tick box, detected label and button
    // must show: a foreign address is ticked and detected, the program's own page is detected but
    // not ticked, and no address falls back to the program page with the button disabled.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("toWrite");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("detected");
    QTest::addColumn<QRgb>("buttonColour");
    QTest::addColumn<bool>("buttonEnabled");

    const QString own = webaddress::programPage();
    QTest::newRow("another address") << QByteArray(";URL>http://skins.example.net/blue") << "http://skins.example.net/blue"
                                     << true << "http://skins.example.net/blue" << QRgb(0x80FF80) << true;
    QTest::newRow("the program's own") << (";URL>" + own.toLatin1()) << own << false << own << QRgb(0x00FFFF) << true;
    QTest::newRow("none") << QByteArray("; no address") << own << false << QString() << QRgb(0xC0C0C0) << false;
}

void TstGuiSkinInfo::addressStateOfAReadSkinIni()
{
    QFETCH(QByteArray, line);
    // Whatever the previous skin left, the reading decides.
    readSkinIni("[SkinInfo]\r\nTitle=A\r\n;URL>http://before.example.org/\r\n");
    // The first read and the hand-typed text leave state behind that the second read must fully
    // replace.
    find<QLineEdit>("URLINI")->setText("typed by hand");

    readSkinIni("[SkinInfo]\r\nTitle=B\r\n" + line + "\r\n");
    QTEST(find<QLineEdit>("URLINI")->text(), "toWrite");
    QTEST(find<QCheckBox>("CheckURL")->isChecked(), "ticked");
    QTEST(find<QLabel>("URL")->text(), "detected");
    auto *button = find<QPushButton>("CmdURL");
    // Only the colour bits are compared; alpha is masked off.
    QTEST(button->palette().color(QPalette::Button).rgb() & 0xFFFFFF, "buttonColour");
    QTEST(button->isEnabled(), "buttonEnabled");
}

void TstGuiSkinInfo::addressControlsWriteTheModel()
{
    // The read and the detected address both carry outer spaces, so the buttons below must trim
    // them.
    readSkinIni(";URL>  http://skins.example.net/blue  \r\n");
    model().setDetectedUrl("  http://skins.example.net/blue  ");

    auto *address = find<QLineEdit>("URLINI");
    address->clear();
    QTest::keyClicks(address, "http://typed.example/");
    QCOMPARE(model().urlToWrite(), QString("http://typed.example/"));
    // The read ticked CheckURL, so this click clears checkUrl; the click further down ticks it
    // again before the lines are built.
    find<QCheckBox>("CheckURL")->click();
    QVERIFY(!model().checkUrl());

    // "Skin.ini URL" takes the detected address, "Mon URL" the options' own one, each trimmed.
    find<QPushButton>("CmdSkinINIUrl")->click();
    QCOMPARE(address->text(), QString("http://skins.example.net/blue"));
    QCOMPARE(model().urlToWrite(), QString("http://skins.example.net/blue"));
    // With MyURL set, Mon URL takes it trimmed; once it is empty, the same button falls back to
    // the forum address.
    m_frame->state().MyURL = "  https://mine.example.org/  ";
    find<QPushButton>("CmdMonURL")->click();
    QCOMPARE(address->text(), QString("https://mine.example.org/"));
    m_frame->state().MyURL.clear();
    find<QPushButton>("CmdMonURL")->click();
    QCOMPARE(address->text(), webaddress::forum());

    // What the boxes hold is what the file says.
    find<QCheckBox>("CheckURL")->click();
    // The Sp4 lines built from the model carry the ;URL> line with the address the box now holds.
    const QStringList lines = SkinIniLines(model(), SkinIniLayout::Sp4, m_frame->texts(), "Palomir 2.10B", "forum");
    QVERIFY(lines.contains(";URL>" + webaddress::forum()));
}

void TstGuiSkinInfo::olderLayoutDisablesTheCardAndTheComment()
{
    auto *sp4 = find<QRadioButton>("OptSaveType1");
    auto *sp3 = find<QRadioButton>("OptSaveType2");
    auto *comment = find<QCheckBox>("CheckComment");
    // Controls offered only with the Sp4 layout: the card drive list, its save and refresh
    // buttons, and the comment tick.
    const QList<QWidget *> card = {find<QWidget>("DriverCard"), find<QWidget>("CmdSaveDriverCard"),
                                   find<QWidget>("CmdActualiseDriverCard"), comment};
    QVERIFY(sp4->isChecked());
    for (QWidget *w : card)
        QVERIFY(w->isEnabled());

    // The comment tick turns Sp4 into its commented form.
    comment->click();
    QCOMPARE(chosenSkinIniLayout(model()), SkinIniLayout::Sp4Commented);

    // Choosing Sp3 also unticks the comment, which is why the return to Sp4 below gives the plain
    // form.
    sp3->click();
    QCOMPARE(chosenSkinIniLayout(model()), SkinIniLayout::Sp3);
    QVERIFY(!comment->isChecked());
    for (QWidget *w : card)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

    // Back to the newer layout: everything offered again, the plain form chosen.
    sp4->click();
    QCOMPARE(chosenSkinIniLayout(model()), SkinIniLayout::Sp4);
    QVERIFY(!comment->isChecked());
    for (QWidget *w : card)
        QVERIFY(w->isEnabled());

    // The model's choice shows in the options too.
    model().setSaveLayout(SkinModel::SaveLayout::Sp3);
    QVERIFY(sp3->isChecked() && !sp4->isChecked());
    QVERIFY(!find<QWidget>("CmdSaveDriverCard")->isEnabled());
}

void TstGuiSkinInfo::plusWritesTodayWithoutLeadingZeros()
{
    // The scripted clock fixes today; the date is written year/month/day with no padding, so 7
    // March 2009 gives 2009/3/7, while two-digit parts such as 12 and 25 stay as they are.
    m_services->clock = QDateTime(QDate(2009, 3, 7), QTime(0, 0));
    find<QPushButton>("cmdLU")->click();
    QCOMPARE(find<QLineEdit>("LastUpdate")->text(), QString("2009/3/7"));
    QCOMPARE(model().setting("LastUpdate"), QString("2009/3/7"));
    m_services->clock = QDateTime(QDate(2010, 12, 25), QTime(0, 0));
    find<QPushButton>("cmdLU")->click();
    QCOMPARE(model().setting("LastUpdate"), QString("2010/12/25"));
}

void TstGuiSkinInfo::detectedAddressOpensOnlyOnYes_data()
{
    // The button and the label both ask before opening; a detected address of spaces only asks
    // nothing and opens nothing, even with yes queued.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("detected");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");

    QTest::newRow("button, yes") << "CmdURL" << "http://skins.example.net/" << true << true;
    QTest::newRow("button, no") << "CmdURL" << "http://skins.example.net/" << false << true;
    QTest::newRow("label, yes") << "URL" << "http://skins.example.net/" << true << true;
    QTest::newRow("label without address") << "URL" << "   " << true << false;
}

void TstGuiSkinInfo::detectedAddressOpensOnlyOnYes()
{
    QFETCH(QString, control);
    QFETCH(QString, detected);
    QFETCH(bool, yes);
    QFETCH(bool, asked);

    model().setDetectedUrl(detected);
    // The button is enabled before the click so the button rows can reach it.
    model().setUrlButton(SkinModel::UrlButtonColour::LightGreen, true);
    m_services->yesNoAnswers = {yes};
    m_frame->mainWindow()->setCurrentPage(MainWindow::kPageCount - 1);
    QWidget *target = m_frame->mainWindow()->findChild<QWidget *>(control);
    // A button is clicked directly; the label has no click(), so it gets a real left mouse click.
    if (auto *button = qobject_cast<QPushButton *>(target))
        button->click();
    else
        QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(m_services->messages.size(), asked ? 1 : 0);
    if (asked) {
        const ScriptedServices::Message &question = m_services->messages.first();
        QCOMPARE(question.title, QString("Palomir: URL"));
        QCOMPARE(question.text, "Voulez-vous lancer cette url ?\n \nPalomir QBX1 n'est pas résponsable des liens "
                                "enregistrés dans le fichier skin.ini\n \n" + detected);
        QCOMPARE(question.buttons, Services::Buttons::YesNo);
    }
    // The address is opened only when the question was asked and answered yes.
    QCOMPARE(m_services->openedAddresses, yes && asked ? QStringList{detected} : QStringList{});
}

QTEST_MAIN(TstGuiSkinInfo)
#include "tst_gui_skininfo.moc"
