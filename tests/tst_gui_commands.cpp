/*
 * GUI tests of the commands and icons window: collection picks, the element boxes' import and
 * export buttons, icon imports with soft edges, and the progress-bar size option. Each test makes
 * a fresh program in init, and some add files to the collection before calling start so the app
 * sees them. The tests then drive controls found by object name. Dialog paths, yes/no replies and
 * messages go through the fixture's scripted services, so each check reads what the window asked
 * or said. Combo picks go through pick, which emits activated by hand because setting the index
 * from code does not emit it.
 */
#include "gui/CommandsIconsWindow.h"
#include "editors/EditSession.h"
#include "editors/ImportGround.h"
#include "platform/Bmp.h"
#include "platform/Picture.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "support/GuiFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using State = SkinModel::ReportState;

class TstGuiCommands : public QObject, guitest::GuiFixture
{
    Q_OBJECT

private slots:
    // start is left to each test, so files can be put into the collection before the app reads it.
    void init() { makeProgram(); }
    void cleanup() { closeApp(); }

    void commandsFromTheCollectionShowAtOnce();
    void anUnknownElementOpensNoDialog_data();
    void anUnknownElementOpensNoDialog();
    void exportAsksBeforeReplacing();
    void aSoftEdgedImportSaysWhatWasBlended();
    void anIconPickFromASkinWithoutItSaysSo();
    void progressBarOptionFollowsTheLoadedSkin();

private:
    // Looks only inside the commands window; a missing name stops the run and prints the name,
    // instead of crashing on a null pointer.
    template <typename T = QWidget>
    T *window(const char *name) const
    {
        T *found = m_frame->commandsIconsWindow()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void pick(const char *list, const QString &entry)
    {
        auto *combo = window<QComboBox>(list);
        const int index = combo->findText(entry);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        // QComboBox only emits activated for user actions, so a change made from code has to emit
        // it for the window to react.
        emit combo->activated(index);
    }
};

void TstGuiCommands::commandsFromTheCollectionShowAtOnce()
{
    // The skin is created before start, so the collection lists it.
    QVERIFY(QDir().mkpath(collection() + "Partial"));
    QImage add(24, 15, QImage::Format_RGB32);
    add.fill(qRgb(10, 200, 30));
    QVERIFY(bmp::save24(add, collection() + "Partial/ADD.bmp").ok);
    // TITLEA.BMP has an upper-case extension, unlike ADD.bmp.
    QVERIFY(bmp::save24(add.scaled(256, 16), collection() + "Partial/TITLEA.BMP").ok);
    start();

    pick("CbCommandes", "Partial");
    SkinModel &model = m_frame->model();
    int green = 0;
    // Counts the command components whose indicator reads Found; only ADD and TITLEA have files in
    // Partial, which gives 2.
    for (const skin::ComponentInfo &c : skin::kComponents) {
        if (c.kind == skin::ComponentKind::Command)
            green += model.indicator(QString::fromLatin1(c.indicator.data(), qsizetype(c.indicator.size()))) == State::Found;
    }
    QCOMPARE(green, 2);
    // A command the skin lacks falls back to the default picture.
    QCOMPARE(model.indicator("RCOPY"), State::DefaultUsed);
    // ADD has a picture of its own in the main scene: it follows at once.
    const preview::Element *shown = m_frame->preview().scene(preview::SceneWindow::Main).find("ImgADDA");
    QVERIFY(shown);
    // Pixel (2, 2) has the fill colour, so the preview shows the imported file and not the
    // default.
    QCOMPARE(shown->picture.pixel(2, 2), qRgb(10, 200, 30));
    // The canvas on the page shows the new picture too.
    QCOMPARE(window("imgadd")->grab().toImage().pixel(2, 2), qRgb(10, 200, 30));
}

void TstGuiCommands::anUnknownElementOpensNoDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    // Names must match exactly: lower-case "add" is as unknown as the empty name.
    QTest::newRow("ADD") << "ADD" << true;
    QTest::newRow("add") << "add" << false;
    QTest::newRow("empty") << "" << false;
}

void TstGuiCommands::anUnknownElementOpensNoDialog()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    start();
    // The name is typed into the box's edit field, as a user would type it.
    window<QComboBox>("CbElement01")->setEditText(name);
    window<QPushButton>("CmdElement01")->click(); // the dialog is cancelled
    // A known name opens one file dialog, cancelled because no answer is queued; an unknown one
    // opens none and shows one message instead.
    QCOMPARE(m_services->dialogs.size(), known ? 1 : 0);
    QCOMPARE(m_services->messages.size(), known ? 0 : 1);
    if (!known)
        QVERIFY(m_services->messages.front().text.contains("SETPATCH"));
}

void TstGuiCommands::exportAsksBeforeReplacing()
{
    start();
    const QString target = m_dir->path() + "/ADD.bmp";
    // A file already exists at the target, so the export has to ask before replacing it.
    QVERIFY(testdata::writeBytes(target, "mine"));
    window<QComboBox>("CbElement01")->setEditText("ADD");

    m_services->dialogAnswers << target;
    // The replacement is refused, so the file keeps its bytes.
    m_services->yesNoAnswers << false;
    window<QPushButton>("CmdElement02")->click();
    QCOMPARE(testdata::readAll(target), QByteArray("mine"));
    QCOMPARE(m_services->messages.size(), 1); // the question, and no "terminé"

    m_services->dialogAnswers << target;
    m_services->yesNoAnswers << true;
    window<QPushButton>("CmdElement02")->click();
    // The accepted export writes the default ADD picture, which is 24 by 15.
    QCOMPARE(picture::load(target).image.size(), QSize(24, 15));
    QCOMPARE(m_services->messages.last().text, m_frame->texts().text("Code01057"));

    // A write that fails says so instead of "terminé".
    m_services->dialogAnswers << m_dir->path() + "/missing/ADD.bmp";
    // The folder does not exist, so there is nothing to replace, no question is asked and the
    // write fails.
    window<QPushButton>("CmdElement02")->click();
    QVERIFY(m_services->messages.last().text.startsWith(m_frame->texts().text("Code01011")));
}

// A 40% opaque icon keeps its soft pixels, and the import says how many were blended; an
// unreadable file says so and leaves the icon as it was.
void TstGuiCommands::aSoftEdgedImportSaysWhatWasBlended()
{
    start();
    // A transparent 32 by 32 picture; eight pixels of row 3 are then set to white at alpha 102 out
    // of 255.
    QImage png(32, 32, QImage::Format_ARGB32);
    png.fill(qRgba(0, 0, 0, 0));
    for (int x = 0; x < 8; ++x)
        png.setPixel(x, 3, qRgba(255, 255, 255, 102));
    const QString soft = m_dir->path() + "/soft.png";
    QVERIFY(png.save(soft));
    const int nds = skin::componentIndex("ico/nds.bmp");

    // Typing "nds" in the icon box targets ico/nds.bmp.
    window<QComboBox>("CbElement01b")->setEditText("nds");
    m_services->dialogAnswers << soft;
    window<QPushButton>("CmdElement01b")->click();
    const QImage canvas = m_frame->model().canvas(nds).image();
    // Fully transparent pixels become the key green.
    QCOMPARE(canvas.pixel(0, 0), skin::kKeyGreen);
    // 40% white over the file window's colour, where the icon stands.
    const QRgb ground = editors::groundOf(m_frame->model(), nds);
    // Integer blend over the ground: 102 parts white and 153 parts ground, with +127 rounding to
    // nearest. A ground channel of 0 gives (26010 + 127) / 255 = 102, and 255 gives 65152 / 255 =
    // 255.
    const auto blend = [](int under) { return (255 * 102 + under * 153 + 127) / 255; };
    QCOMPARE(canvas.pixel(0, 3), qRgb(blend(qRed(ground)), blend(qGreen(ground)), blend(qBlue(ground))));
    QCOMPARE(m_services->messages.size(), 1);
    // The message carries the count of blended pixels, 8 here.
    QCOMPARE(m_services->messages.last().text, m_frame->texts().text("Code09005").arg(8));

    const QString text = m_dir->path() + "/notes.png";
    // A .png name holding only text, so reading fails and the canvas must stay as it was.
    QVERIFY(testdata::writeBytes(text, "only words"));
    m_services->dialogAnswers << text;
    window<QPushButton>("CmdElement01b")->click();
    QCOMPARE(m_frame->model().canvas(nds).image(), canvas);
    QCOMPARE(m_services->messages.size(), 2);
    QVERIFY(m_services->messages.last().text.startsWith(m_frame->texts().text("Code09003")));
}

// Lagon has no wav icon: the pick says so in the interface language and changes nothing.
void TstGuiCommands::anIconPickFromASkinWithoutItSaysSo()
{
    start();
    const SkinModel::Document before = m_frame->model().document();
    pick("Cwav", "Lagon");
    QCOMPARE(m_services->messages.size(), 1);
    // The message names the skin and the missing icon file.
    QCOMPARE(m_services->messages.last().text, m_frame->texts().text("Code09006").arg("Lagon", "ico/wav.bmp"));
    // Document equality shows the failed pick changed nothing.
    QVERIFY(m_frame->model().document() == before);
    // Aurore has the icon, so no new message appears and the document changes.
    pick("Cwav", "Aurore");
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(!(m_frame->model().document() == before));
}

void TstGuiCommands::progressBarOptionFollowsTheLoadedSkin()
{
    start();
    // Choosing the small bars narrows the bar's canvas widget to 16 pixels.
    window<QRadioButton>("OptCmd01")->click();
    QCOMPARE(m_frame->model().progressBarWidth(), skin::kProgressSmallWidth);
    QCOMPARE(window("imgprgbara")->width(), 16);
    // The default skin's bars are wide: reloading it chooses the large size again.
    m_frame->session().load();
    // load rereads the default skin, whose wide bars select the large option and a 256-pixel
    // canvas again.
    QVERIFY(window<QRadioButton>("OptCmd02")->isChecked());
    QCOMPARE(window("imgprgbara")->width(), 256);
}

QTEST_MAIN(TstGuiCommands)
#include "tst_gui_commands.moc"
