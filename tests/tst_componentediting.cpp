/*
 * Qt Test cases for the editors functions that change a SkinModel: picture import (plain and
 * scaled), placement moves and centring, picks from a skin collection, dual-screen modes, menu-bar
 * pairs and sounds. Each case builds a fresh SkinModel, writes its input files into a
 * QTemporaryDir, calls one editing function and checks the returned EditReport (ok, error, changed
 * components, blended count, play path). It then compares the model's canvases, sources, offsets
 * and flags with images built by the helpers below. Fallback files come from the default skin
 * folder under the test data.
 */
#include "editors/ComponentEditing.h"
#include "platform/Picture.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace editors;
using Mode = SkinModel::DualScreenMode;

namespace {

// Component indices looked up by file name; the tests use them both as model component numbers
// and, in pick, as indices into skin::kComponents.
const int kLogo = skin::componentIndex("logo.bmp");
const int kBar = skin::componentIndex("qbmenu.bmp");
const int kBarB = skin::componentIndex("qbmenub.bmp");
const int kFile = skin::componentIndex("c_file.bmp");
const int kDesktop = skin::componentIndex("desktop.bmp");
const int kClient = skin::componentIndex("client.bmp");
const int kText = skin::componentIndex("c_text.bmp");

// Ends with a slash so callers append bare file names, e.g. defaults() + "qbmenu.bmp"; it is also
// passed as the fallback folder to pickComponent, pickSound and importMenuBar.
QString defaults() { return testdata::sourceData() + QStringLiteral("/Defaut/"); }

// Every pixel tells where it came from: red = x, green = y (both mod 256), blue = `tag`.
QImage pattern(QSize size, int tag = 7)
{
    // Because the channels wrap, a 300x200 pattern has qRgb(4, 10, 7) at (260, 10), so a crop or
    // shift of any amount still leaves pixels that can be checked.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, tag));
    }
    return image;
}

QImage solid(QSize size, QRgb colour)
{
    // Used both for inputs and for expected canvases, such as the all-black desktop after a mode
    // change.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// `picture` at `offset` in a black canvas of `size`.
QImage placed(QSize size, const QImage &picture, QPoint offset)
{
    // Builds the expected canvas for a picture at an offset and drops pixels that land outside it.
    // With kScreen and offset (0, -50), picture rows 0–49 are lost, rows 50–191 fill canvas rows
    // 0–141, and canvas rows 142–191 stay black.
    QImage canvas = solid(size, qRgb(0, 0, 0));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = offset + QPoint(x, y);
            if (QRect(QPoint(), size).contains(at))
                canvas.setPixel(at, picture.pixel(x, y));
        }
    }
    return canvas;
}

QString writeBmp(const QString &path, const QImage &image)
{
    // Parent folders are created first so nested paths such as "Other/desktop.bmp" or
    // "bars/bar.bmp" can be written in one call.
    QDir().mkpath(QFileInfo(path).path());
    // A failed write stops the whole run with qFatal rather than failing one case, since every
    // later check would depend on the file.
    if (!image.save(path, "BMP"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Decodes with picture::load and keeps only the image; used for the expected default pictures.
QImage decoded(const QString &path) { return picture::load(path).image; }

// Size of a placeable component's canvas, as the comparisons with placed(kScreen, …) require;
// kBarSize is the size used for menu-bar pictures.
const QSize kScreen(256, 192);
const QSize kBarSize(256, 24);

} // namespace

// Each private slot is one test run by QTest; a slot ending in _data supplies the rows for the
// slot of the same name, which reads them with QFETCH.
class TstComponentEditing : public QObject
{
    Q_OBJECT

private slots:
    void importCutsAtTheEdges_data();
    void importCutsAtTheEdges();
    void importCancelledOrUnreadableKeepsThePicture();
    void scaledImportCoversTheComponent();
    void softEdgesBlendOverWhatThePictureStandsOn();
    void moveZones_data();
    void moveZones();
    void inactiveZonesRefuseMovesButCentreWorks();
    void centreAfterAPickBringsBackTheSource();
    void modeCSpreadsATallPicture();
    void modeAAfterAMoveKeepsTheDesktop();
    void fileImportInModeBMovesTheDesktopToo();
    void menuBarCompanion_data();
    void menuBarCompanion();
    void swapTwiceRestoresBothBars();
    void pick_data();
    void pick();
    void unreadablePickOrBarChangesNothing();
    void sounds_data();
    void sounds();
    void soundImportOfAMissingFileKeepsThePath();
};

void TstComponentEditing::importCutsAtTheEdges_data()
{
    // Five placeable components, each with a picture larger than the screen and one smaller, so
    // both cropping and black filling are covered.
    QTest::addColumn<int>("component");
    QTest::addColumn<QSize>("size");
    for (const int c : {kLogo, kFile, kDesktop, kClient, kText}) {
        const QByteArray name = componentName(c).toLatin1();
        QTest::newRow(name + " 300x200") << c << QSize(300, 200);
        QTest::newRow(name + " 100x100") << c << QSize(100, 100);
    }
}

void TstComponentEditing::importCutsAtTheEdges()
{
    QFETCH(int, component);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QImage picture = pattern(size);
    const QString path = writeBmp(dir.filePath(QStringLiteral("p.bmp")), picture);

    SkinModel model;
    // Seeds a grey picture at offset (5, 5) so the checks below prove the import replaces the
    // picture and resets the offset to zero.
    model.setComponentPicture(component, solid(kScreen, qRgb(9, 9, 9)), QPoint(5, 5));
    const EditReport report = importPicture(model, component, path);

    QVERIFY2(report.ok(), qPrintable(report.error));
    QVERIFY(report.changed(component));
    // For 300x200, columns 256–299 and rows 192–199 are cut off; for 100x100, everything right of
    // column 99 and below row 99 stays black.
    QCOMPARE(model.canvas(component).image(), placed(kScreen, picture, QPoint()));
    QCOMPARE(model.placementOffset(component), QPoint());
    // The source keeps the whole uncut picture, which later moves and centring work from.
    QCOMPARE(model.sourcePicture(component), picture);
    QVERIFY(model.moveZonesActive(component));
}

void TstComponentEditing::importCancelledOrUnreadableKeepsThePicture()
{
    QTemporaryDir dir;
    const QString good = writeBmp(dir.filePath(QStringLiteral("p.bmp")), pattern(kScreen));
    const QString bad = dir.filePath(QStringLiteral("bad.jpg"));
    // The bytes open like a JPEG marker but hold no picture.
    QVERIFY(testdata::writeBytes(bad, QByteArray("\xFF\xD8 not a jpeg")));

    SkinModel model;
    QVERIFY(importPicture(model, kLogo, good).ok());
    const QImage before = model.canvas(kLogo).image();

    // No path, treated as a cancelled choice: the report is ok but names no component.
    EditReport report = importPicture(model, kLogo, std::nullopt);
    QVERIFY(report.ok());
    QVERIFY(report.components.empty());
    QVERIFY(!model.moveZonesActive(kLogo)); // a cancel leaves the pad inactive

    // A file that is no picture, or a JPEG cut short (it would decode with a grey lower
    // half), changes nothing: not the picture, not the pad.
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(qRgb(200, 30, 30));
    const QString whole = dir.filePath(QStringLiteral("whole.jpg"));
    QVERIFY(photo.save(whole, "JPEG"));
    QByteArray bytes = testdata::readAll(whole);
    const QString truncated = dir.filePath(QStringLiteral("truncated.jpg"));
    // Keeps the first two thirds of a valid JPEG's bytes.
    QVERIFY(testdata::writeBytes(truncated, bytes.left(bytes.size() * 2 / 3)));
    for (const QString &unreadable : {bad, truncated}) {
        // Each loop first re-imports the good picture so that the pad is active and the picture is
        // known, which shows the failing import leaves both as they were.
        QVERIFY(importPicture(model, kLogo, good).ok());
        report = importPicture(model, kLogo, unreadable);
        QVERIFY2(!report.ok(), qPrintable(unreadable));
        QVERIFY(report.components.empty());
        QCOMPARE(model.canvas(kLogo).image(), before);
        QCOMPARE(model.sourcePicture(kLogo), pattern(kScreen));
        QVERIFY(model.moveZonesActive(kLogo));
    }
    // The intact JPEG still imports, so the refusal above comes from the truncation, not from the
    // JPEG format.
    QVERIFY(importPicture(model, kLogo, whole).ok());

    // Only the placeable components import.
    QVERIFY(!importPicture(model, skin::componentIndex("ADD.bmp"), good).ok());
    // The menu bar is refused here; bars go through importMenuBar instead.
    QVERIFY(!importPicture(model, kBar, good).ok());
}

// A screen stands on nothing but black; the menu background on the ClientBG colour. A soft
// edge is blended over it and counted; nothing is keyed green.
void TstComponentEditing::softEdgesBlendOverWhatThePictureStandsOn()
{
    // Pixel (5, 5) is white at alpha 102, pixel (6, 5) is opaque, and every other pixel is fully
    // transparent.
    QTemporaryDir dir;
    QImage png(20, 20, QImage::Format_ARGB32);
    png.fill(qRgba(255, 255, 255, 0));
    png.setPixel(5, 5, qRgba(255, 255, 255, 102));
    png.setPixel(6, 5, qRgba(30, 60, 90, 255));
    const QString path = dir.filePath(QStringLiteral("soft.png"));
    QVERIFY(png.save(path));
    SkinModel model;
    // 0000C8 gives the menu background qRgb(0, 0, 200), which the source checks below show at the
    // fully transparent (0, 0).
    QVERIFY(model.setSetting(QStringLiteral("ClientBG"), QStringLiteral("0000C8")));

    EditReport report = importPicture(model, kLogo, path);
    QVERIFY(report.ok());
    // Only the half-transparent pixel counts as blended; the fully transparent ones just show the
    // background.
    QCOMPARE(report.blended, 1);
    QImage canvas = model.canvas(kLogo).image();
    QCOMPARE(canvas.pixel(0, 0), qRgb(0, 0, 0));
    // Over black, 255 × 102 / 255 = 102 in each channel.
    QCOMPARE(canvas.pixel(5, 5), qRgb(102, 102, 102));
    QCOMPARE(canvas.pixel(6, 5), qRgb(30, 60, 90));

    const int submenu = skin::componentIndex("submenu.bmp");
    report = importPicture(model, submenu, path);
    QVERIFY(report.ok());
    QCOMPARE(report.blended, 1);
    const QImage source = model.sourcePicture(submenu);
    QCOMPARE(source.pixel(0, 0), qRgb(0, 0, 200));
    // Over (0, 0, 200), red and green are 102 and blue is 200 + (255 − 200) × 102 / 255 = 222.
    QCOMPARE(source.pixel(5, 5), qRgb(102, 102, 222));
}

void TstComponentEditing::scaledImportCoversTheComponent()
{
    QTemporaryDir dir;
    SkinModel model;
    // A 4:3 photo fits exactly; a wide one covers the height and overflows to the right.
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    // 4000x3000 scaled by 192 / 3000 gives exactly 256x192.
    QVERIFY(solid(QSize(4000, 3000), qRgb(10, 200, 30)).save(photo, "JPEG", 95));
    QVERIFY(importPictureScaled(model, kDesktop, photo).ok());
    QCOMPARE(model.sourcePicture(kDesktop).size(), kScreen);
    const QRgb middle = model.canvas(kDesktop).image().pixel(128, 96);
    // A tolerance of 6 allows for JPEG being lossy.
    QVERIFY(qAbs(qGreen(middle) - 200) < 6 && qAbs(qRed(middle) - 10) < 6);

    const QString wide = writeBmp(dir.filePath(QStringLiteral("wide.bmp")), solid(QSize(800, 100), qRgb(0, 0, 255)));
    QVERIFY(importPictureScaled(model, kLogo, wide).ok());
    // 800x100 scaled to cover the height of 192 is 800 × 1.92 = 1536 wide, far wider than the
    // canvas.
    QCOMPARE(model.sourcePicture(kLogo).size(), QSize(1536, 192));
    QVERIFY(model.moveZonesActive(kLogo));
    // Placement then works on the scaled source.
    QVERIFY(movePicture(model, kLogo, Direction::Right).ok());
    // One move right gives −50, so the step here is 50, and the offset moves opposite to the
    // direction to show more of the right side.
    QCOMPARE(model.placementOffset(kLogo), QPoint(-50, 0));
}

void TstComponentEditing::moveZones_data()
{
    // Up and Left add the step times the number of clicks to y or x; Down and Right subtract it.
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("up 50 twice") << int(Direction::Up) << 50 << 2 << QPoint(0, 100);
    QTest::newRow("down 50") << int(Direction::Down) << 50 << 1 << QPoint(0, -50);
    QTest::newRow("left 1") << int(Direction::Left) << 1 << 1 << QPoint(1, 0);
    QTest::newRow("right 100") << int(Direction::Right) << 100 << 1 << QPoint(-100, 0);
    // No clamping: −300 puts the picture fully below the 192-high canvas, so the canvas is all
    // black.
    QTest::newRow("down 100 three times: out of the canvas") << int(Direction::Down) << 100 << 3 << QPoint(0, -300);
}

void TstComponentEditing::moveZones()
{
    QFETCH(int, direction);
    QFETCH(int, step);
    QFETCH(int, clicks);
    QFETCH(QPoint, offset);
    QTemporaryDir dir;
    const QImage picture = pattern(kScreen);
    SkinModel model;
    QVERIFY(importPicture(model, kClient, writeBmp(dir.filePath(QStringLiteral("p.bmp")), picture)).ok());
    // The step is set per component before the moves it scales.
    QVERIFY(setMoveStep(model, kClient, step).ok());
    for (int i = 0; i < clicks; ++i)
        QVERIFY(movePicture(model, kClient, Direction(direction)).ok());

    QCOMPARE(model.placementOffset(kClient), offset);
    // One probe pixel: what lies at (120, 110) of the canvas.
    const QPoint probe(120, 110);
    const QPoint from = probe - offset;
    // For "right 100", the offset is (−100, 0) and the source point is (220, 110), so the probe
    // expects qRgb(220, 110, 7); for −300 the source point (120, 410) is outside, so it expects
    // black.
    const QRgb expected = QRect(QPoint(), kScreen).contains(from) ? picture.pixel(from) : qRgb(0, 0, 0);
    QCOMPARE(model.canvas(kClient).image().pixel(probe), expected);
    QCOMPARE(model.canvas(kClient).image(), placed(kScreen, picture, offset));

    // Steps 0 and 101 are refused and the previous step stays; the data rows show 1 through 100
    // are accepted.
    QVERIFY(!setMoveStep(model, kClient, 0).ok());
    QVERIFY(!setMoveStep(model, kClient, 101).ok());
    QCOMPARE(model.moveStep(kClient), step);
}

void TstComponentEditing::inactiveZonesRefuseMovesButCentreWorks()
{
    SkinModel model;
    // setComponentPicture places the picture but leaves the move pad inactive.
    model.setComponentPicture(kText, pattern(QSize(50, 50)), QPoint(20, 30));
    QVERIFY(!model.moveZonesActive(kText)); // inactive at start
    const QImage before = model.canvas(kText).image();
    QVERIFY(!movePicture(model, kText, Direction::Up).ok());
    QCOMPARE(model.canvas(kText).image(), before);
    QCOMPARE(model.placementOffset(kText), QPoint(20, 30));
    // Centring works with an inactive pad and resets the offset to zero.
    QVERIFY(centrePicture(model, kText).ok());
    QCOMPARE(model.placementOffset(kText), QPoint());
    QCOMPARE(model.canvas(kText).image(), placed(kScreen, pattern(QSize(50, 50)), QPoint()));
}

void TstComponentEditing::centreAfterAPickBringsBackTheSource()
{
    QTemporaryDir dir;
    // The collection folder ends with a slash; the entry "Other" then selects
    // Collection/Other/desktop.bmp.
    const QString collection = dir.filePath(QStringLiteral("Collection")) + QLatin1Char('/');
    const QImage theirs = solid(kScreen, qRgb(1, 2, 3));
    writeBmp(collection + QStringLiteral("Other/desktop.bmp"), theirs);
    const QImage mine = pattern(QSize(300, 300));

    SkinModel model;
    QVERIFY(importPicture(model, kDesktop, writeBmp(dir.filePath(QStringLiteral("mine.bmp")), mine)).ok());
    // A move first, so the later centre must also undo the offset.
    QVERIFY(movePicture(model, kDesktop, Direction::Right).ok());
    const EditReport report = pickComponent(model, kDesktop, {collection, defaults()}, QStringLiteral("Other"));
    QVERIFY2(report.ok(), qPrintable(report.error));
    QCOMPARE(model.canvas(kDesktop).image(), theirs);
    QVERIFY(!model.moveZonesActive(kDesktop));
    QCOMPARE(model.sourcePicture(kDesktop), mine); // the source stays for the centre action

    // Centring rebuilds the canvas from the kept source at offset zero, replacing the picked
    // picture.
    QVERIFY(centrePicture(model, kDesktop).ok());
    QCOMPARE(model.canvas(kDesktop).image(), placed(kScreen, mine, QPoint()));
}

void TstComponentEditing::modeCSpreadsATallPicture()
{
    QTemporaryDir dir;
    // 447 rows: the file screen shows rows 0–191 and, in Mode C, the desktop shows rows 255–446,
    // the last 192; rows 192–254 appear on neither.
    const QImage tall = pattern(QSize(256, 447), 1);
    SkinModel model;
    const QImage ownDesktop = solid(kScreen, qRgb(0, 0, 90));
    // The desktop's own picture, which Mode C overrides.
    model.setComponentPicture(kDesktop, ownDesktop);

    EditReport report = chooseDualScreenMode(model, Mode::C);
    QVERIFY(report.ok());
    QCOMPARE(model.dualScreenMode(), Mode::C);
    report = importPicture(model, kFile, writeBmp(dir.filePath(QStringLiteral("tall.bmp")), tall));
    QVERIFY(report.changed(kFile) && report.changed(kDesktop));
    QCOMPARE(model.canvas(kFile).image(), tall.copy(0, 0, 256, 192));
    QCOMPARE(model.canvas(kDesktop).image(), tall.copy(0, 255, 256, 192));

    // The desktop's import, pad and list are off.
    QVERIFY(!isEditable(model, kDesktop));
    const QString any = writeBmp(dir.filePath(QStringLiteral("any.bmp")), solid(kScreen, qRgb(5, 5, 5)));
    QVERIFY(!importPicture(model, kDesktop, any).ok());
    QVERIFY(!centrePicture(model, kDesktop).ok());
    QVERIFY(!pickComponent(model, kDesktop, {dir.path() + QLatin1Char('/'), defaults()}, QStringLiteral("x")).ok());
    QCOMPARE(model.canvas(kDesktop).image(), tall.copy(0, 255, 256, 192));

    // A smaller source leaves none of the tall picture's pixels.
    const QImage small = pattern(QSize(100, 100), 2);
    QVERIFY(importPicture(model, kFile, writeBmp(dir.filePath(QStringLiteral("small.bmp")), small)).ok());
    report = chooseDualScreenMode(model, Mode::A);
    QVERIFY(report.ok());
    QVERIFY(isEditable(model, kDesktop));
    QCOMPARE(model.canvas(kFile).image(), placed(kScreen, small, QPoint()));
    // After the smaller import and the switch to Mode A, the desktop is all black: neither the
    // tall rows nor its earlier own picture.
    QCOMPARE(model.canvas(kDesktop).image(), solid(kScreen, qRgb(0, 0, 0)));
}

void TstComponentEditing::modeAAfterAMoveKeepsTheDesktop()
{
    QTemporaryDir dir;
    const QImage tall = pattern(QSize(256, 500), 3);
    SkinModel model;
    model.setComponentPicture(kDesktop, solid(kScreen, qRgb(0, 0, 90)));
    QVERIFY(importPicture(model, kFile, writeBmp(dir.filePath(QStringLiteral("tall.bmp")), tall)).ok());

    // A mode change alone lends the picture; Mode A gives the desktop its own back.
    QVERIFY(chooseDualScreenMode(model, Mode::B).ok());
    // Mode B lends rows 170–361 of the 500-row picture to the desktop.
    QCOMPARE(model.canvas(kDesktop).image(), tall.copy(0, 170, 256, 192));
    QVERIFY(chooseDualScreenMode(model, Mode::A).ok());
    // With no move made, Mode A brings back the desktop's own dark blue picture.
    QCOMPARE(model.canvas(kDesktop).image(), solid(kScreen, qRgb(0, 0, 90)));

    // After a move the desktop keeps what it shows.
    QVERIFY(chooseDualScreenMode(model, Mode::B).ok());
    QVERIFY(setMoveStep(model, kFile, 10).ok());
    // Down by 10 sets the file offset to (0, −10), showing rows 10–201, and shifts the lent part
    // to rows 180–371, which is offset (0, −180) on the desktop.
    QVERIFY(movePicture(model, kFile, Direction::Down).ok());
    const QImage shown = model.canvas(kDesktop).image();
    QCOMPARE(shown, tall.copy(0, 180, 256, 192));
    QCOMPARE(model.placementOffset(kDesktop), QPoint(0, -180));
    QVERIFY(chooseDualScreenMode(model, Mode::A).ok());
    // After a move, Mode A keeps the lent rows on the desktop instead of restoring its own
    // picture.
    QCOMPARE(model.canvas(kDesktop).image(), shown);
    QCOMPARE(model.canvas(kFile).image(), tall.copy(0, 10, 256, 192));
}

void TstComponentEditing::fileImportInModeBMovesTheDesktopToo()
{
    QTemporaryDir dir;
    SkinModel model;
    QVERIFY(chooseDualScreenMode(model, Mode::B).ok());
    const QImage first = pattern(QSize(256, 400), 4);
    const QImage second = pattern(QSize(256, 400), 5);
    QVERIFY(importPicture(model, kFile, writeBmp(dir.filePath(QStringLiteral("1.bmp")), first)).ok());
    const EditReport report = importPicture(model, kFile, writeBmp(dir.filePath(QStringLiteral("2.bmp")), second));
    // A second import of the file in Mode B also marks the desktop changed and lends it rows
    // 170–361 of the new picture.
    QVERIFY(report.changed(kDesktop));
    QCOMPARE(model.canvas(kDesktop).image(), second.copy(0, 170, 256, 192));
}

void TstComponentEditing::menuBarCompanion_data()
{
    QTest::addColumn<QString>("chosen");    // relative to the temporary folder
    QTest::addColumn<QString>("companion"); // "" when there is none
    // Each companion is the chosen name with "b" before the last extension, in the same folder;
    // dots in the folder or in the name don't move the insertion point.
    QTest::newRow("plain") << "bars/bar.bmp" << "bars/barb.bmp";
    QTest::newRow("dotted folder") << "my.skins/bar.bmp" << "my.skins/barb.bmp";
    QTest::newRow("two dots") << "bars/bar.v2.bmp" << "bars/bar.v2b.bmp";
    // The companion is found whatever the case of its name and extension.
    QTest::newRow("upper case companion") << "bars/Bar.bmp" << "bars/BARB.BMP";
    // The last two rows write no companion, so only the decoy b.bmp sits beside the chosen file.
    QTest::newRow("none") << "bars/bar.bmp" << "";
    QTest::newRow("no extension") << "bars/bar" << "";
}

void TstComponentEditing::menuBarCompanion()
{
    QFETCH(QString, chosen);
    QFETCH(QString, companion);
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    const QImage bar = solid(kBarSize, qRgb(200, 0, 0));
    const QImage variant = solid(kBarSize, qRgb(0, 0, 200));
    writeBmp(root + chosen, bar);
    if (!companion.isEmpty())
        writeBmp(root + companion, variant);
    // A lone file named like the broken rule would find.
    writeBmp(root + QStringLiteral("bars/b.bmp"), solid(kBarSize, qRgb(0, 99, 0)));

    SkinModel model;
    // Both swap flags start true, so the test shows what an import does to a ticked box with and
    // without a companion.
    model.setMenuBarSwap({true, true});
    const EditReport report = importMenuBar(model, root + chosen, defaults());
    QVERIFY2(report.ok(), qPrintable(report.error));
    QCOMPARE(model.sourcePicture(kBar), bar);
    if (companion.isEmpty()) {
        // With no companion, the variant falls back to the default qbmenu.bmp (not qbmenub.bmp),
        // the swap is turned off and unticked, and the canvases are not crossed.
        const QImage fallback = decoded(defaults() + QStringLiteral("qbmenu.bmp"));
        QCOMPARE(model.sourcePicture(kBarB), fallback);
        QCOMPARE(model.menuBarSwap(), (SkinModel::MenuBarSwap{false, false}));
        QCOMPARE(model.canvas(kBar).image(), bar);
        QCOMPARE(model.canvas(kBarB).image(), fallback);
    } else {
        // menuBarCompanion returns the companion found on disk, so its file name keeps the case it
        // was written with.
        QCOMPARE(QFileInfo(editors::menuBarCompanion(root + chosen)).fileName(), QFileInfo(companion).fileName());
        QCOMPARE(model.sourcePicture(kBarB), variant);
        // A ticked box stays ticked and crosses the new pair at once.
        QCOMPARE(model.menuBarSwap(), (SkinModel::MenuBarSwap{true, true}));
        QCOMPARE(model.canvas(kBar).image(), variant);
        QCOMPARE(model.canvas(kBarB).image(), bar);
    }
}

void TstComponentEditing::swapTwiceRestoresBothBars()
{
    QTemporaryDir dir;
    const QImage bar = solid(kBarSize, qRgb(200, 0, 0));
    const QImage variant = solid(kBarSize, qRgb(0, 0, 200));
    writeBmp(dir.filePath(QStringLiteral("bar.bmp")), bar);
    writeBmp(dir.filePath(QStringLiteral("barb.bmp")), variant);
    SkinModel model;
    QVERIFY(importMenuBar(model, dir.filePath(QStringLiteral("bar.bmp")), defaults()).ok());

    // Ticking crosses the canvases: the bar shows the variant and the variant shows the bar; both
    // are reported changed.
    EditReport report = swapMenuBars(model, true);
    QVERIFY(report.changed(kBar) && report.changed(kBarB));
    QCOMPARE(model.canvas(kBar).image(), variant);
    QCOMPARE(model.canvas(kBarB).image(), bar);
    QVERIFY(swapMenuBars(model, false).ok());
    QCOMPARE(model.canvas(kBar).image(), bar);
    QCOMPARE(model.canvas(kBarB).image(), variant);

    // Without a variant of its own the box cannot be ticked.
    writeBmp(dir.filePath(QStringLiteral("lone.bmp")), bar);
    QVERIFY(importMenuBar(model, dir.filePath(QStringLiteral("lone.bmp")), defaults()).ok());
    // lone.bmp has no lonb.bmp beside it, so the tick is refused and both flags stay false.
    QVERIFY(!swapMenuBars(model, true).ok());
    QCOMPARE(model.menuBarSwap(), (SkinModel::MenuBarSwap{false, false}));
}

void TstComponentEditing::pick_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("own");     // the skin's own file, else the default's
    // Entries: Full holds the component file, Shouting holds it upper-cased, Empty is an empty
    // folder, notes.txt is a plain file and Nowhere does not exist.
    QTest::addColumn<bool>("refused"); // no skin of the collection: nothing changes
    for (const int c : {kLogo, kBar, kFile, kDesktop, kClient, kText}) {
        const QByteArray name = componentName(c).toLatin1();
        QTest::newRow(name + " present") << c << "Full" << true << false;
        QTest::newRow(name + " upper-case file") << c << "Shouting" << true << false;
        QTest::newRow(name + " missing") << c << "Empty" << false << false;
        QTest::newRow(name + " plain-file entry") << c << "notes.txt" << false << true;
        QTest::newRow(name + " no such skin") << c << "Nowhere" << false << true;
    }
}

void TstComponentEditing::pick()
{
    QFETCH(int, component);
    QFETCH(QString, entry);
    QFETCH(bool, own);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString collection = dir.path() + QLatin1Char('/');
    // The component's own file name, taken from the component table.
    const std::string_view file = skin::kComponents[std::size_t(component)].file;
    const QString name = QString::fromLatin1(file.data(), qsizetype(file.size()));
    // The menu bar gets a bar-sized picture; every other component gets a screen-sized one.
    const QSize size = component == kBar ? kBarSize : kScreen;
    const QImage theirs = solid(size, qRgb(11, 22, 33));
    writeBmp(collection + QStringLiteral("Full/") + name, theirs);
    writeBmp(collection + QStringLiteral("Shouting/") + name.toUpper(), theirs);
    QVERIFY(QDir().mkpath(collection + QStringLiteral("Empty")));
    QVERIFY(testdata::writeBytes(collection + QStringLiteral("notes.txt"), "x"));

    SkinModel model;
    const QImage source = pattern(QSize(64, 64));
    // A 64x64 source at (3, 4) with an active pad, so the test shows which of these a pick keeps.
    model.setComponentPicture(component, source, QPoint(3, 4));
    model.setMoveZonesActive(component, true);
    const QImage before = model.canvas(component).image();
    const EditReport report = pickComponent(model, component, {collection, defaults()}, entry);
    if (refused) {
        // A refused entry gives exactly this error text and leaves the canvas as it was.
        QCOMPARE(report.error, "no such collection skin: " + entry);
        QCOMPARE(model.canvas(component).image(), before);
        return;
    }
    QVERIFY2(report.ok(), qPrintable(report.error));
    QVERIFY(report.changed(component));

    // An empty skin folder falls back to the default skin's file of the same name.
    const QImage expected = own ? theirs : decoded(defaults() + name);
    QCOMPARE(model.canvas(component).image(), expected);
    if (component == kBar) {
        // The bar's list replaces the sources too; none of these skins has a variant.
        QCOMPARE(model.sourcePicture(kBar), expected);
        // Picking a bar replaces both sources; with no variant in the chosen skin, the variant
        // shows the default qbmenu.bmp and the swap is disabled.
        QCOMPARE(model.canvas(kBarB).image(), decoded(defaults() + QStringLiteral("qbmenu.bmp")));
        QVERIFY(!model.menuBarSwap().enabled);
    } else {
        // Other components keep their source and offset, but the pad is switched off.
        QCOMPARE(model.sourcePicture(component), source);
        QCOMPARE(model.placementOffset(component), QPoint(3, 4));
        QVERIFY(!model.moveZonesActive(component));
    }
}

void TstComponentEditing::unreadablePickOrBarChangesNothing()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // The garbage starts with "BM" but holds no picture.
    const QByteArray garbage("BM garbage, no picture");
    const QImage bar = solid(kBarSize, qRgb(200, 0, 0));
    const QImage variant = solid(kBarSize, qRgb(0, 0, 200));
    writeBmp(root + QStringLiteral("mine/bar.bmp"), bar);
    writeBmp(root + QStringLiteral("mine/barb.bmp"), variant);
    // A collection skin whose variant is broken, and one whose desktop is.
    writeBmp(root + QStringLiteral("col/Broken/qbmenu.bmp"), solid(kBarSize, qRgb(0, 200, 0)));
    QVERIFY(testdata::writeBytes(root + QStringLiteral("col/Broken/qbmenub.bmp"), garbage));
    QVERIFY(testdata::writeBytes(root + QStringLiteral("col/Broken/desktop.bmp"), garbage));
    // A chosen bar whose companion is broken.
    writeBmp(root + QStringLiteral("other/top.bmp"), solid(kBarSize, qRgb(0, 200, 0)));
    QVERIFY(testdata::writeBytes(root + QStringLiteral("other/topb.bmp"), garbage));

    SkinModel model;
    QVERIFY(importMenuBar(model, root + QStringLiteral("mine/bar.bmp"), defaults()).ok());
    // The swap is ticked before the snapshot, so the ticked state is part of what must survive.
    QVERIFY(swapMenuBars(model, true).ok());
    model.setComponentPicture(kDesktop, pattern(kScreen));
    model.setMoveZonesActive(kDesktop, true);
    // Eight values compared as one tuple: both bar canvases and sources, both swap flags, and the
    // desktop canvas and pad state.
    const auto snapshot = [&] {
        return std::make_tuple(model.canvas(kBar).image(), model.canvas(kBarB).image(), model.sourcePicture(kBar),
                               model.sourcePicture(kBarB), model.menuBarSwap().enabled, model.menuBarSwap().ticked,
                               model.canvas(kDesktop).image(), model.moveZonesActive(kDesktop));
    };
    const auto before = snapshot();

    const Folders folders{root + QStringLiteral("col/"), defaults()};
    // The bar is readable but its variant is broken, so the whole pick fails and names no
    // component.
    EditReport report = pickComponent(model, kBar, folders, QStringLiteral("Broken"));
    QVERIFY(!report.ok() && report.components.empty());
    // A chosen bar whose companion is broken is refused as a whole.
    report = importMenuBar(model, root + QStringLiteral("other/top.bmp"), defaults());
    QVERIFY(!report.ok() && report.components.empty());
    report = pickComponent(model, kDesktop, folders, QStringLiteral("Broken"));
    QVERIFY(!report.ok() && report.components.empty());
    // An entry with a parent-folder step is refused too.
    QVERIFY(!pickComponent(model, kDesktop, folders, QStringLiteral("../col")).ok());
    QVERIFY(snapshot() == before);
}

void TstComponentEditing::sounds_data()
{
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected"); // relative to the collection, or "default"
    // Both sounds, each with a present, an upper-case and a missing entry; missing ones fall back
    // to the default skin's file.
    for (const int s : {int(Sound::Startup), int(Sound::Shutdown)}) {
        const QString file = s == int(Sound::Startup) ? QStringLiteral("startup.mp3") : QStringLiteral("shutdown.mp3");
        const QByteArray tag = file.toLatin1();
        QTest::newRow(tag + " present") << s << "Full" << ("Full/" + file);
        QTest::newRow(tag + " upper case") << s << "Shouting" << ("Shouting/" + file.toUpper());
        QTest::newRow(tag + " missing") << s << "Empty" << "default";
    }
}

void TstComponentEditing::sounds()
{
    QFETCH(int, sound);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString collection = dir.filePath(QStringLiteral("col")) + QLatin1Char('/');
    for (const char *file : {"startup.mp3", "shutdown.mp3"}) {
        const QString name = QString::fromLatin1(file);
        QDir().mkpath(collection + QStringLiteral("Full"));
        QDir().mkpath(collection + QStringLiteral("Shouting"));
        QDir().mkpath(collection + QStringLiteral("Empty"));
        // Only the three bytes "ID3" are written; enough for a pick, which the test expects to
        // succeed.
        QVERIFY(testdata::writeBytes(collection + QStringLiteral("Full/") + name, "ID3"));
        QVERIFY(testdata::writeBytes(collection + QStringLiteral("Shouting/") + name.toUpper(), "ID3"));
    }
    const Sound which = Sound(sound);
    const QString wanted = expected == QLatin1String("default")
        ? defaults() + (which == Sound::Startup ? QStringLiteral("startup.mp3") : QStringLiteral("shutdown.mp3"))
        : collection + expected;

    SkinModel model;
    // Both paths are set first so the test can show that picking one sound leaves the other
    // untouched.
    model.setStartupSound(QStringLiteral("/before/startup.mp3"));
    model.setShutdownSound(QStringLiteral("/before/shutdown.mp3"));
    const EditReport report = pickSound(model, which, {collection, defaults()}, entry);
    QVERIFY2(report.ok(), qPrintable(report.error));
    // Canonical paths are compared so the check doesn't depend on how the found path is spelled.
    QCOMPARE(QFileInfo(soundPath(model, which)).canonicalFilePath(), QFileInfo(wanted).canonicalFilePath());
    // The report's play path is the path just stored.
    QCOMPARE(report.play, soundPath(model, which));
    // The two lists are independent.
    const Sound other = which == Sound::Startup ? Sound::Shutdown : Sound::Startup;
    QVERIFY(soundPath(model, other).startsWith(QLatin1String("/before/")));

    // An import of a sound of any name and folder.
    const QString tune = dir.filePath(QStringLiteral("My Tune.MP3"));
    // A real sound copied from the defaults, under a name with a space and an upper-case
    // extension, to show that import accepts any name and folder.
    QVERIFY(QFile::copy(defaults() + QStringLiteral("startup.mp3"), tune));
    const EditReport imported = importSound(model, which, tune);
    QVERIFY(imported.ok());
    QCOMPARE(soundPath(model, which), tune);
    QCOMPARE(imported.play, tune);
    // soundToTest gives the stored path while its file exists.
    QCOMPARE(soundToTest(model, which), tune);

    // A file that holds no sound is refused, and the sound stays.
    const QString words = dir.filePath(QStringLiteral("words.mp3"));
    // The phrase is 14 bytes, so the file holds 700 bytes of text named .mp3; it is refused and
    // nothing is to be played.
    QVERIFY(testdata::writeBytes(words, QByteArray("no sound here ").repeated(50)));
    const EditReport refused = importSound(model, which, words);
    QVERIFY(!refused.ok());
    QVERIFY(refused.play.isEmpty());
    QCOMPARE(soundPath(model, which), tune);
}

void TstComponentEditing::soundImportOfAMissingFileKeepsThePath()
{
    QTemporaryDir dir;
    SkinModel model;
    const QString mine = dir.filePath(QStringLiteral("mine.mp3"));
    QVERIFY(testdata::writeBytes(mine, "ID3"));
    model.setShutdownSound(mine);
    // A missing file is refused and the earlier path stays.
    const EditReport report = importSound(model, Sound::Shutdown, dir.filePath(QStringLiteral("gone.mp3")));
    QVERIFY(!report.ok());
    QVERIFY(report.play.isEmpty());
    QCOMPARE(model.shutdownSound(), mine);
    // A cancelled choice is ok and also keeps the path.
    QVERIFY(importSound(model, Sound::Shutdown, std::nullopt).ok());
    QCOMPARE(model.shutdownSound(), mine);
    // A sound whose file went away is not played by the test button.
    QVERIFY(QFile::remove(mine));
    QVERIFY(soundToTest(model, Sound::Shutdown).isEmpty());
}

// Runs the tests with a core application and no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstComponentEditing)
#include "tst_componentediting.moc"
