/*
 * Runs the command-line tool's render command on the collection's skins and checks the pictures it
 * writes. Each test calls testdata::runCli and reads its exit code, standard output or error text.
 * Output goes into a QTemporaryDir, and the PNGs are read back with QImage. Data-driven slots pair
 * a _data method that fills rows with a slot that QFETCHes one row per run. The tests check
 * picture sizes, pixel colours, the single-line failure messages, and that each display option
 * changes only its own region.
 */
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds the path to a skin folder under DATA/Collection, beside the test binary.
QString collection(const QString &name) { return testdata::binDir() + "/DATA/Collection/" + name; }
} // namespace

// Every slot renders the Aurore skin, or Lagon as a contrast, and compares pixels at fixed
// coordinates, so the layout numbers below must follow any change in window geometry.
class TstCliRender : public QObject
{
    Q_OBJECT
private slots:
    void windowsHaveTheirSizes_data();
    void windowsHaveTheirSizes();
    void eachSkinShowsItsOwnPictures();
    void handheldColours();
    void failures_data();
    void failures();
    void displayOptionsChangeOnlyTheirPart_data();
    void displayOptionsChangeOnlyTheirPart();
    void helpListsTheOptionNames();
};

void TstCliRender::windowsHaveTheirSizes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    // With no --window option, the output must be the same size as "main".
    QTest::newRow("default is main") << "" << QSize(273, 401);
    QTest::newRow("main") << "main" << QSize(273, 401);
    QTest::newRow("editor") << "editor" << QSize(256, 384);
    QTest::newRow("photo") << "photo" << QSize(540, 563);
}

void TstCliRender::windowsHaveTheirSizes()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QStringList args{"render", collection("Aurore"), dir.filePath("out.png")};
    // The flag is passed only when a window is named, so the first row exercises the tool's own
    // default.
    if (!window.isEmpty())
        args << "--window" << window;
    QCOMPARE(testdata::runCli(args).code, 0);
    QCOMPARE(QImage(dir.filePath("out.png")).size(), size);
}

void TstCliRender::eachSkinShowsItsOwnPictures()
{
    QTemporaryDir dir;
    QCOMPARE(testdata::runCli({"render", collection("Aurore"), dir.filePath("a.png"), "--window", "editor"}).code, 0);
    QCOMPARE(testdata::runCli({"render", collection("Lagon"), dir.filePath("l.png"), "--window", "editor"}).code, 0);
    const QImage aurore(dir.filePath("a.png"));
    const QImage lagon(dir.filePath("l.png"));
    // The bottom screen's lower-left corner shows each skin's own desktop.bmp there.
    const QImage aDesk(collection("Aurore") + "/desktop.bmp");
    const QImage lDesk(collection("Lagon") + "/desktop.bmp");
    // In the editor window the bottom screen starts at y 192, so row 170 of desktop.bmp lands at y
    // 362 of the render.
    QCOMPARE(aurore.pixel(2, 192 + 170), aDesk.pixel(2, 170));
    QCOMPARE(lagon.pixel(2, 192 + 170), lDesk.pixel(2, 170));
    // Without this check, two skins sharing a wallpaper pixel would let a render showing the wrong
    // skin pass.
    QVERIFY(aDesk.pixel(2, 170) != lDesk.pixel(2, 170));
}

// --ds: the screens in 15-bit colour, the grey around them as it was.
void TstCliRender::handheldColours()
{
    QTemporaryDir dir;
    QCOMPARE(testdata::runCli({"render", collection("Aurore"), dir.filePath("plain.png")}).code, 0);
    QCOMPARE(testdata::runCli({"render", collection("Aurore"), dir.filePath("ds.png"), "--ds"}).code, 0);
    const QImage plain = QImage(dir.filePath("plain.png")).convertToFormat(QImage::Format_RGB32);
    const QImage ds = QImage(dir.filePath("ds.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ds.size(), plain.size());
    // The two 256x192 screens in the main window; each pixel outside them must be unchanged by
    // --ds.
    const QRect screens[] = {QRect(8, 8, 256, 192), QRect(8, 200, 256, 192)};
    // True when c is a 5-bit value widened to 8 bits by repeating its top three bits, e.g. 206
    // (25<<3 | 6) passes, while 200 fails because 200|6 is 206.
    auto fiveBit = [](int c) { return c == ((c >> 3) << 3 | (c >> 5)); };
    int changed = 0;
    for (int y = 0; y < ds.height(); ++y) {
        for (int x = 0; x < ds.width(); ++x) {
            const QRgb p = ds.pixel(x, y);
            if (!screens[0].contains(x, y) && !screens[1].contains(x, y)) {
                QCOMPARE(p, plain.pixel(x, y));
                continue;
            }
            // The failing pixel's coordinates are given as the message.
            QVERIFY2(fiveBit(qRed(p)) && fiveBit(qGreen(p)) && fiveBit(qBlue(p)), qPrintable(QString("%1,%2").arg(x).arg(y)));
            changed += p != plain.pixel(x, y) ? 1 : 0;
        }
    }
    // Guards against a --ds that changed nothing, which would pass every check above.
    QVERIFY(changed > 1000);
}

void TstCliRender::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("missing folder") << QStringList{"render", "/nonexistent/skin", "OUT.png"};
    QTest::newRow("bad window") << QStringList{"render", collection("Aurore"), "OUT.png", "--window", "side"};
    QTest::newRow("unknown picture type") << QStringList{"render", collection("Aurore"), "OUT.xyz"};
    QTest::newRow("unwritable") << QStringList{"render", collection("Aurore"), "/nonexistent/dir/out.png"};
    QTest::newRow("missing OUT") << QStringList{"render", collection("Aurore")};
    QTest::newRow("unknown display option") << QStringList{"render", collection("Aurore"), "OUT.png", "--hide", "cursor,clock"};
    QTest::newRow("hidden and shown") << QStringList{"render", collection("Aurore"), "OUT.png", "--hide", "icons", "--show", "icons"};
    QTest::newRow("unknown console") << QStringList{"render", collection("Aurore"), "OUT.png", "--window", "photo", "--console", "Gold"};
    // A console name that climbs out of its folder with "../" must be refused.
    QTest::newRow("console outside") << QStringList{"render", collection("Aurore"), "OUT.png", "--console", "../Defaut/DS Lite Black"};
    QTest::newRow("unknown mode") << QStringList{"render", collection("Aurore"), "OUT.png", "--mode", "dual"};
    QTest::newRow("unknown marker") << QStringList{"render", collection("Aurore"), "OUT.png", "--markers", "title,date"};
    // Both 0 and 56 must fail, while 1 is accepted in the display-option rows.
    QTest::newRow("menu-x 0") << QStringList{"render", collection("Aurore"), "OUT.png", "--menu-x", "0"};
    QTest::newRow("menu-x 56") << QStringList{"render", collection("Aurore"), "OUT.png", "--menu-x", "56"};
    QTest::newRow("progress 101") << QStringList{"render", collection("Aurore"), "OUT.png", "--progress", "101"};
    QTest::newRow("progress text") << QStringList{"render", collection("Aurore"), "OUT.png", "--progress", "half"};
}

void TstCliRender::failures()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    // Every OUT placeholder becomes a path in the temporary folder, so "OUT.xyz" becomes out.xyz
    // and the check below looks for out.png.
    for (QString &a : args)
        a.replace("OUT", dir.filePath("out"));
    const testdata::CliRun r = testdata::runCli(args);
    // Each failure must exit with status 1, write exactly one line of error text and leave no
    // out.png behind.
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(!QFile::exists(dir.filePath("out.png")));
}

void TstCliRender::displayOptionsChangeOnlyTheirPart_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QRect>("part"); // where the picture may differ from the start state's
    // Main window: screens at (8, 8) and (8, 200); photo workshop: at (143, 40) and (143, 327).
    QTest::newRow("scroll bar") << "main" << QStringList{"--hide", "scroll-bar"} << QRect(8 + 247, 8 + 24, 9, 168);
    QTest::newRow("SD window") << "main" << QStringList{"--show", "sd-window"} << QRect(8 + 23, 200 + 43, 215, 106);
    QTest::newRow("menu at x 1") << "main" << QStringList{"--menu-x", "1"} << QRect(8, 8, 256, 90);
    QTest::newRow("media window full") << "main" << QStringList{"--show", "media-window", "--progress", "100"} << QRect(8, 200, 256, 192);
    // A console change may repaint the whole 540x563 photo window.
    QTest::newRow("blue console") << "photo" << QStringList{"--console", "DS Lite Blue"} << QRect(0, 0, 540, 563);
    // Only the bottom 19 rows, y 544 to 562, may change.
    QTest::newRow("title marker only") << "photo" << QStringList{"--markers", "title"} << QRect(0, 544, 540, 19);
    QTest::newRow("set patch") << "photo" << QStringList{"--show", "setpatch-window"} << QRect(143 + 23, 327 + 43, 215, 106);
    QTest::newRow("client mode") << "photo" << QStringList{"--mode", "client"} << QRect(143, 40, 256, 479);
}

void TstCliRender::displayOptionsChangeOnlyTheirPart()
{
    QFETCH(QString, window);
    QFETCH(QStringList, options);
    QFETCH(QRect, part);
    QTemporaryDir dir;
    const QString base = dir.filePath("base.png");
    const QString changed = dir.filePath("changed.png");
    QCOMPARE(testdata::runCli({"render", collection("Aurore"), base, "--window", window}).code, 0);
    // The options are appended after the same arguments as the base run, so any difference comes
    // from them alone.
    const testdata::CliRun r = testdata::runCli(QStringList{"render", collection("Aurore"), changed, "--window", window} + options);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QImage a(base);
    const QImage b(changed);
    QCOMPARE(b.size(), a.size());
    // The date bar's clock may have moved on between the two runs.
    const int dateRow = window == "main" ? 200 + 176 : 327 + 176;
    // For "main" the skipped rows are 376 to 391; for the photo window they are 503 to 518.
    bool differs = false;
    for (int y = 0; y < a.height(); ++y) {
        if (y >= dateRow && y < dateRow + 16)
            continue;
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            // Any changed pixel outside the allowed region fails the row and reports where it is.
            QVERIFY2(part.contains(x, y), qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
            differs = true;
        }
    }
    // The option must change at least one pixel, otherwise an option that was ignored would pass.
    QVERIFY(differs);
}

void TstCliRender::helpListsTheOptionNames()
{
    const testdata::CliRun r = testdata::runCli({"--help"});
    QCOMPARE(r.code, 0);
    // The help text must name every display part and option, as a plain substring match on
    // standard output.
    for (const char *name : {"menu-texts", "cursor", "narrow-cursor", "drop-down", "icons", "extra-icons", "scroll-bar",
                             "date-info", "date-bar", "info-window", "sd-window", "multisave-window", "setpatch-window",
                             "media-window", "--console NAME", "--mode standard|logo|client|clock", "--markers",
                             "--menu-x N", "--progress P", "--hide", "--show"})
        QVERIFY2(r.out.contains(QLatin1String(name)), name);
}

QTEST_GUILESS_MAIN(TstCliRender)
#include "tst_cli_render.moc"
