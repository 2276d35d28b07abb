/*
 * Covers how screenshots are named and saved and how console pictures are chosen: a title plus a
 * clock reading give a file name, the name and a render go to a 24-bit BMP in a folder, and
 * failures are reported. Calibration steps are clamped at both ends. Console pictures come from
 * the program's DATA, with fallbacks when one cannot be read. The helpers fix the clock, make
 * pictures whose pixels differ, and copy the committed test pictures into a temporary program
 * folder.
 */
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "photo/ConsoleColours.h"
#include "photo/Screenshot.h"
#include "platform/Picture.h"
#include "preview/RenderSkin.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives fileName a fixed time: ReadClock takes the given moment into the state, so the stamp is
// the same on every run.
AppState clockAt(const QDateTime &when)
{
    AppState state(AppPaths(QStringLiteral("/nowhere/")));
    ReadClock(state, when);
    return state;
}

// The channels wrap at 251, 241 and 239, so even in a 540x563 picture nearby pixels differ, and a
// save that drops or swaps a channel or row fails the exact comparison. For example, x 260 gives
// red 9.
QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
    return image;
}

// A program folder whose DATA holds the committed console pictures.
struct ProgramFolder {
    QTemporaryDir dir;
    // This must follow dir, because members are built in declaration order and paths reads
    // dir.path().
    AppPaths paths{dir.path() + QLatin1Char('/')};
    ProgramFolder()
    {
        QVERIFY(testdata::copyTree(testdata::sourceData() + QStringLiteral("/DS Colors/"), paths.consoleColoursFolder()));
        QVERIFY(QDir().mkpath(paths.defaultFolder()));
        QVERIFY(QFile::copy(testdata::sourceData() + QStringLiteral("/Defaut/DS Lite Black.jpg"), paths.defaultConsolePicture()));
    }
};

} // namespace

class TstScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void savedPicturesAreTheRendersIn24Bits_data();
    void savedPicturesAreTheRendersIn24Bits();
    void failuresAreReported();
    void calibrationLimits();
    void consoleColours();
    void brokenConsolePictureFallsBack();
};

void TstScreenshot::fileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    const QString stamp = QStringLiteral(" 2009-3-5 14h3m7s.bmp");
    QTest::newRow("plain") << "Ocean" << "Ocean" + stamp;
    QTest::newRow("empty") << "" << stamp;
    QTest::newRow("parent") << "../x" << ".._x" + stamp;
    QTest::newRow("slash") << "a/b" << "a_b" + stamp;
    QTest::newRow("backslash") << "a\\b" << "a_b" + stamp;
    // Each of the characters < > : " | ? * and the tab and \x01 control characters becomes one
    // underscore, which gives twelve characters.
    QTest::newRow("reserved") << "<a>:\"b\"|?*\t\x01" << "_a___b______" + stamp;
    QTest::newRow("accents") << QStringLiteral("Océan été") << QStringLiteral("Océan été") + stamp;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('x')) << QString(200, QLatin1Char('x')) + stamp;
    // Cut to 200 bytes, never inside a character: 100 two-byte letters.
    QTest::newRow("300 accented") << QString(300, QChar(0xE9)) << QString(100, QChar(0xE9)) + stamp;
}

void TstScreenshot::fileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    const AppState clock = clockAt(QDateTime(QDate(2009, 3, 5), QTime(14, 3, 7)));
    QCOMPARE(screenshot::fileName(title, clock), name);
    // The limit is counted in UTF-8 bytes, not characters.
    QVERIFY(screenshot::titlePart(title).toUtf8().size() <= 200);

    // Whatever the title, the file lands in the folder.
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/DATA/ScreenShots/");
    const screenshot::SaveResult saved = screenshot::save(folder, name, gradient(QSize(4, 3)));
    QVERIFY2(saved.ok, qPrintable(saved.error));
    // Hidden is included so that a name starting with a dot, such as ".._x", still shows. Exactly
    // one file is listed, even though save had to create DATA/ScreenShots first.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    // A "../x" title must leave nothing beside ScreenShots in DATA.
    QCOMPARE(QDir(dir.path() + QStringLiteral("/DATA")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("ScreenShots")});
}

void TstScreenshot::savedPicturesAreTheRendersIn24Bits_data()
{
    QTest::addColumn<QSize>("size");
    // A 273-pixel row is 819 bytes in 24 bits, which is padded to 820 in a BMP. A 540-pixel row is
    // 1620 bytes and needs no padding.
    QTest::newRow("main window") << QSize(273, 401);
    QTest::newRow("photo workshop") << QSize(540, 563);
}

void TstScreenshot::savedPicturesAreTheRendersIn24Bits()
{
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QImage picture = gradient(size);
    const screenshot::SaveResult saved = screenshot::save(dir.path(), QStringLiteral("Ocean 2009-3-5 14h3m7s.bmp"), picture);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    const QByteArray bytes = testdata::readAll(saved.path);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Byte 28 is the bits-per-pixel field: the 14-byte file header comes first, and the field sits
    // 14 bytes into the info header.
    QCOMPARE(int(quint8(bytes[28])), 24);
    const QImage read = picture::load(saved.path).image;
    QCOMPARE(read.size(), size);
    // The loaded picture may come back in another format, so it is converted before the
    // pixel-exact comparison.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    // A second capture in the same second replaces the first.
    QVERIFY(screenshot::save(dir.path(), QStringLiteral("Ocean 2009-3-5 14h3m7s.bmp"), gradient(QSize(2, 2))).ok);
    QCOMPARE(picture::load(saved.path).image.size(), QSize(2, 2));
}

void TstScreenshot::failuresAreReported()
{
    QTemporaryDir dir;
    // The folder's name is taken by a file: nothing is saved and the caller is told.
    const QString folder = dir.path() + QStringLiteral("/ScreenShots");
    QVERIFY(testdata::writeBytes(folder, "not a folder"));
    screenshot::SaveResult saved = screenshot::save(folder, QStringLiteral("a.bmp"), gradient(QSize(4, 4)));
    QVERIFY(!saved.ok);
    QVERIFY(!saved.error.isEmpty());
    // The file in the folder's place keeps its bytes, so save neither removed nor overwrote it.
    QCOMPARE(testdata::readAll(folder), QByteArray("not a folder"));
    // A name that would leave the folder is refused.
    const QString good = dir.path() + QStringLiteral("/good/");
    // The empty name is refused as well.
    for (const QString &name : {QStringLiteral("../x.bmp"), QStringLiteral(".."), QString()}) {
        saved = screenshot::save(good, name, gradient(QSize(4, 4)));
        QVERIFY2(!saved.ok, qPrintable(name));
    }
    // Shows that "../x.bmp" did not land beside good.
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/x.bmp")));
}

void TstScreenshot::calibrationLimits()
{
    using namespace screenshot;
    // calibrationMinus steps down by one and stops at -90, and calibrationPlus steps up by one and
    // stops at 70.
    QCOMPARE(calibrationMinus(-89), -90);
    QCOMPARE(calibrationMinus(-90), -90);
    QCOMPARE(calibrationPlus(69), 70);
    QCOMPARE(calibrationPlus(70), 70);
    // With the step of one seen above, the default is -29.
    QCOMPARE(calibrationMinus(kDefaultCalibrageY), -30);
}

void TstScreenshot::consoleColours()
{
    ProgramFolder program;
    // In folder order, as the photo workshop lists them.
    QStringList names = photo::consoleColourNames(program.paths);
    // Sorting makes the comparison independent of the order of the folder listing.
    names.sort();
    QCOMPARE(names, (QStringList{"DS Lite Black", "DS Lite Blue", "DS Lite Pink", "DS Lite Red", "DS Lite White"}));
    // A transparent 256x479 scene, the photo scene's size, lets only the console picture show
    // around it.
    QImage scene(256, 479, QImage::Format_ARGB32_Premultiplied);
    scene.fill(Qt::transparent);
    QList<QImage> pictures;
    for (const QString &name : names) {
        const QImage console = photo::consolePicture(program.paths, name, QImage());
        QCOMPARE(console.size(), QSize(photo::kConsoleWidth, photo::kConsoleHeight));
        // Every colour yields a different picture, so the name really selects the file.
        QVERIFY(!pictures.contains(console));
        pictures << console;
        // Background and both strips are the chosen console's.
        const QImage photo = preview::composePhotoPicture(scene, console, {});
        // Rows 233 to 325 and 519 to 542, across all 540 columns, come from the console unchanged.
        // The composed picture is RGB32.
        for (const QRect strip : {QRect(0, 233, 540, 93), QRect(0, 519, 540, 24)})
            QCOMPARE(photo.copy(strip), console.copy(strip).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(photo.pixel(5, 5), console.pixel(5, 5));
    }
}

void TstScreenshot::brokenConsolePictureFallsBack()
{
    ProgramFolder program;
    const QImage fallback = picture::load(program.paths.defaultConsolePicture()).image;
    const QString blue = program.paths.consoleColoursFolder() + QStringLiteral("DS Lite Blue.jpg");
    // The file exists but holds no readable picture.
    QVERIFY(testdata::writeBytes(blue, QByteArray("\xFF\xD8\xFF garbage", 12)));
    QCOMPARE(photo::consolePicture(program.paths, QStringLiteral("DS Lite Blue"), QImage()), fallback);
    QCOMPARE(photo::consolePicture(program.paths, QStringLiteral("Gone"), QImage()), fallback);
    // A name that reaches outside the colours folder also gets the fallback, even though the file
    // it points to exists.
    QCOMPARE(photo::consolePicture(program.paths, QStringLiteral("../Defaut/DS Lite Black"), QImage()), fallback);
    // Without the fallback too, the background keeps its picture.
    QVERIFY(QFile::remove(program.paths.defaultConsolePicture()));
    const QImage current = gradient(QSize(8, 8));
    // When neither picture can be read, the third argument comes back unchanged.
    QCOMPARE(photo::consolePicture(program.paths, QStringLiteral("DS Lite Blue"), current), current);
}

QTEST_GUILESS_MAIN(TstScreenshot)
#include "tst_screenshot.moc"
