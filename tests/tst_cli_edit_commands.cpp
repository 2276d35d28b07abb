/*
 * Runs `palomir-skin edit` on the bundled Lagon skin with command, icon, element and pick imports,
 * a progress-bar size and an export. It then checks each saved or exported picture against the
 * image that was written as input. A second, data-driven test applies one bad operation per row
 * and requires exit code 1, a single error line and no output folder. It also requires that no
 * exported file exists, even when the export came before the failing step.
 */
#include "platform/Picture.h"
#include "support/BuiltSkins.h"
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using builtskins::data;

// A solid image in RGB32. It is used both to write the input files and as the expected result, so
// a saved picture must match it pixel for pixel.
QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// The commands and icons window's operations through palomir-skin edit, saved and reopened.
class TstCliEditCommands : public QObject
{
    Q_OBJECT
private slots:
    void commandsAndIconsReachTheSavedSkin();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
};

void TstCliEditCommands::commandsAndIconsReachTheSavedSkin()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // One folder feeds both imports: ADD.bmp at its top level for --import-commands, and
    // ICO/nds.bmp in its ICO subfolder for --import-icons.
    QVERIFY(QDir().mkpath(root + "commands/ICO"));
    QVERIFY(filled(QSize(24, 15), qRgb(200, 10, 10)).save(root + "commands/ADD.bmp", "BMP"));
    QVERIFY(filled(QSize(32, 32), qRgb(10, 10, 200)).save(root + "commands/ICO/nds.bmp", "BMP"));
    // The element "ok" is given as a PNG; the check below expects it saved as ok.bmp with the same
    // pixels.
    QVERIFY(filled(QSize(25, 15), qRgb(10, 200, 10)).save(root + "ok.png", "PNG"));
    QVERIFY(QDir().mkpath(root + "out"));

    // Commands and icons come from files, "ok" from a PNG, and ico/gba from Aurore by pick. The
    // progress bar is set small, and ADD is exported alongside the save into "out/Mine".
    const testdata::CliRun run = testdata::runCli(
        {"edit", data("Collection/Lagon"), "--import-commands", root + "commands", "--import-icons", root + "commands",
         "--import", "ok=" + root + "ok.png", "--pick", "ico/gba=Aurore", "--progress-bar", "small", "--export",
         "ADD=" + root + "ADD-export.bmp", "--out", root + "out", "Mine"});
    QCOMPARE(run.code, 0);
    const QString saved = root + "out/Mine/";
    QCOMPARE(picture::load(saved + "ADD.bmp").image, filled(QSize(24, 15), qRgb(200, 10, 10)));
    // The export carries the newly imported ADD picture, not Lagon's own.
    QCOMPARE(picture::load(root + "ADD-export.bmp").image, filled(QSize(24, 15), qRgb(200, 10, 10)));
    QCOMPARE(picture::load(saved + "ok.bmp").image, filled(QSize(25, 15), qRgb(10, 200, 10)));
    // Icons from the ICO folder are saved under the lower-case "ico/" folder.
    QCOMPARE(picture::load(saved + "ico/nds.bmp").image, filled(QSize(32, 32), qRgb(10, 10, 200)));
    QCOMPARE(picture::load(saved + "ico/gba.bmp").image, picture::load(data("Collection/Aurore/ico/gba.bmp")).image);
    // With "--progress-bar small" the saved prgbara.bmp is 16x16.
    QCOMPARE(picture::load(saved + "prgbara.bmp").image.size(), QSize(16, 16));
}

void TstCliEditCommands::refusalsWriteNothing_data()
{
    QTest::addColumn<QStringList>("operation");
    QTest::newRow("unknown bar size") << QStringList{"--progress-bar", "medium"};
    QTest::newRow("no such folder") << QStringList{"--import-commands", "/nonexistent/folder"};
    QTest::newRow("no such collection skin") << QStringList{"--pick", "commands=Nowhere"};
    // Every pick names the skin the collection lacks, never taking the defaults in its place.
    QTest::newRow("pick of a screen from no skin") << QStringList{"--pick", "desktop=Nowhere"};
    QTest::newRow("pick of the menu bar from no skin") << QStringList{"--pick", "qbmenu=Nowhere"};
    QTest::newRow("pick of a sound from no skin") << QStringList{"--pick", "startup=Nowhere"};
    QTest::newRow("pick of an icon from no skin") << QStringList{"--pick", "ico/nds=Nowhere"};
    QTest::newRow("pick of the menu background from no skin") << QStringList{"--pick", "submenu=Nowhere"};
    // Exporting is refused for "logo", while it is accepted for ADD in the test above.
    QTest::newRow("export of a screen") << QStringList{"--export", "logo=/tmp/x.bmp"};
    QTest::newRow("missing element file") << QStringList{"--import", "ADD=/nonexistent.bmp"};
    // The export comes first and would succeed: it is still not written.
    QTest::newRow("export before a refusal") << QStringList{"--export", "ADD=EXPORT", "--step", "logo=999"};
}

void TstCliEditCommands::refusalsWriteNothing()
{
    QFETCH(QStringList, operation);
    QTemporaryDir dir;
    const QString exported = dir.path() + "/export.bmp";
    // The placeholder is turned into a path inside the temporary folder, so the check at the end
    // can confirm that the export was never written.
    operation.replaceInStrings("EXPORT", exported);
    const QStringList args = QStringList{"edit", data("Collection/Lagon")} + operation
        + QStringList{"--out", dir.path(), "Mine"};
    const testdata::CliRun run = testdata::runCli(args);
    QCOMPARE(run.code, 1);
    // Every refusal fits on one line, including the pick rows of every kind.
    QCOMPARE(run.err.count('\n'), 1);
    // A pick from a missing skin names that skin instead of quietly falling back to the defaults.
    if (operation.first() == "--pick")
        QVERIFY2(run.err.contains("no such collection skin: Nowhere"), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(dir.path() + "/Mine"));
    // This holds for the "export before a refusal" row as well: the export only happens once every
    // operation has succeeded.
    QVERIFY(!QFileInfo::exists(exported));
}

QTEST_GUILESS_MAIN(TstCliEditCommands)
#include "tst_cli_edit_commands.moc"
