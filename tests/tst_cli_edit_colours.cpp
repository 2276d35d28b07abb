/*
 * Runs `palomir-skin edit` on the bundled Aurore and Lagon skins with setting, rectangle,
 * menu-background, import, step, move and pick operations, and checks what reaches the saved
 * folder. Successful runs are checked by reopening the output with SkinModel or by reading the
 * saved submenu.bmp pixel by pixel. Each refused operation is run against a fresh temporary
 * folder. Such a run must exit 1, name the option in a single error line and leave no output
 * folder.
 */
#include "library/LoadSkinComponents.h"
#include "platform/WebAddresses.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/BuiltSkins.h"
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using builtskins::collectionSkin;
using builtskins::data;
using builtskins::open;

// Builds the expected WindowRect from four Latin-1 strings. The fields are text, so values such as
// "abc" and "-4" are compared exactly as they were typed.
WindowRect rect(const char *x, const char *y, const char *w, const char *h)
{
    return {QString::fromLatin1(x), QString::fromLatin1(y), QString::fromLatin1(w), QString::fromLatin1(h)};
}

} // namespace

// The advanced editor's operations of `palomir-skin edit`: key boxes, rectangles and the
// menu background, saved and opened again.
class TstCliEditColours : public QObject
{
    Q_OBJECT
private slots:
    void keysRectanglesAndModeReopen();
    void menuPictureIsImportedMovedAndPicked();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
};

void TstCliEditColours::keysRectanglesAndModeReopen()
{
    QTemporaryDir dir;
    // The trailing slash lets the same string serve as the parent given to --out and as the prefix
    // of the saved folder "Edited/".
    const QString out = dir.path() + QLatin1Char('/');
    // The operations cover a plain hex colour, a value beginning with a semicolon, a '#' colour
    // and free text. Rectangles are given both with and without brackets around the section name,
    // with "default" as the value in the last two.
    const testdata::CliRun run = testdata::runCli(
        {"edit", collectionSkin("Aurore"), "--set", "FileSelectCursor=FF0000", "--set", "MWC_MenuText=;MWC_MenuText",
         "--set", "DesktopBG=#00ff00", "--set", "Title=Blue sky", "--rect", "OverrideWindowRect_About=1,2,abc,-4",
         "--rect", "[OverrideWindowRect_DateTime]=default", "--rect", "OverrideWindowRect_Help=default",
         "--menu-background", "colour", "--out", out, "Edited"});
    QVERIFY2(run.code == 0, qPrintable(run.err));

    SkinModel reopened;
    open(reopened, out + QStringLiteral("Edited/"));
    QCOMPARE(reopened.setting(QStringLiteral("FileSelectCursor")), QStringLiteral("FF0000"));
    // A value that starts with ';' is stored whole and read back whole; it is not taken as a
    // comment.
    QCOMPARE(reopened.setting(QStringLiteral("MWC_MenuText")), QStringLiteral(";MWC_MenuText"));
    QCOMPARE(reopened.setting(QStringLiteral("DesktopBG")), QStringLiteral("#00ff00"));
    QCOMPARE(reopened.setting(QStringLiteral("Title")), QStringLiteral("Blue sky"));
    // The four fields are written unchecked, so a non-numeric width and a negative height come
    // back as given.
    QCOMPARE(reopened.windowRect(0), rect("1", "2", "abc", "-4"));
    // Rectangles 1 and 9 were both set to "default", but one reads back as four -1s and the other
    // as 0,178,268,0. The default therefore depends on the section.
    QCOMPARE(reopened.windowRect(1), rect("-1", "-1", "-1", "-1"));
    QCOMPARE(reopened.windowRect(9), rect("0", "178", "268", "0"));
    // The plain colour writes no menu picture, although Aurore has one.
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("Edited/submenu.bmp")));
    // The last --menu-background in the run decides the mode stored in the saved skin.
    QCOMPARE(reopened.menuBackgroundMode(), MenuBackgroundMode::PlainColour);
}

void TstCliEditColours::menuPictureIsImportedMovedAndPicked()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // Each pixel is (x % 256, y % 256, 99), so any saved pixel shows which source pixel it came
    // from.
    QImage picture(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 99));
    QVERIFY(picture.save(root + QStringLiteral("menu.bmp"), "BMP"));

    // Colour, then picture again: the imported and moved picture is what is saved.
    const testdata::CliRun run = testdata::runCli(
        {"edit", collectionSkin("Aurore"), "--set", "ClientBG=102030", "--import", "submenu=" + root + "menu.bmp",
         "--step", "submenu=20", "--move", "submenu=left", "--menu-background", "colour", "--menu-background", "picture",
         "--out", root, "Moved"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QImage saved(root + QStringLiteral("Moved/submenu.bmp"));
    // The saved picture is 170x170. Columns 0–19 show ClientBG (102030) and the source starts at
    // column 20. For example, saved (169,169) comes from source (169-20, 169) = (149,169), which
    // gives qRgb(149,169,99).
    QCOMPARE(saved.size(), QSize(170, 170));
    QCOMPARE(saved.pixel(19, 0), qRgb(0x10, 0x20, 0x30));
    QCOMPARE(saved.pixel(20, 0), qRgb(0, 0, 99));
    QCOMPARE(saved.pixel(169, 169), qRgb(149, 169, 99));

    // Another skin's picture through the list.
    const testdata::CliRun picked = testdata::runCli(
        {"edit", collectionSkin("Lagon"), "--menu-background", "picture", "--pick", "submenu=Aurore", "--out", root, "Picked"});
    QVERIFY2(picked.code == 0, qPrintable(picked.err));
    SkinModel aurore;
    open(aurore, collectionSkin("Aurore"));
    // The expected image is read from Aurore opened directly. Both sides are converted to RGB32 so
    // that only the pixels are compared, not the pixel format.
    const QImage expected = aurore.canvas(skin::componentIndex("submenu.bmp")).image();
    QCOMPARE(QImage(root + QStringLiteral("Picked/submenu.bmp")).convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

// Each row is one bad operation. Keys and section names are matched with case, so the lower-case
// spellings must fail.
void TstCliEditColours::failuresWriteNothing_data()
{
    QTest::addColumn<QStringList>("operation");
    QTest::newRow("unknown key") << QStringList{"--set", "Nope=1"};
    QTest::newRow("key in another case") << QStringList{"--set", "desktopbg=000000"};
    QTest::newRow("no value") << QStringList{"--set", "DesktopBG"};
    QTest::newRow("three values") << QStringList{"--rect", "OverrideWindowRect_About=1,2,3"};
    QTest::newRow("section in another case") << QStringList{"--rect", "overridewindowrect_about=default"};
    QTest::newRow("unknown section") << QStringList{"--rect", "About=default"};
    QTest::newRow("unknown mode") << QStringList{"--menu-background", "grey"};
    // A pick is a name inside the collection; a relative path leading out of it is refused.
    QTest::newRow("pick outside the collection") << QStringList{"--pick", "submenu=../Collection/Aurore"};
    QTest::newRow("pick a skin without one") << QStringList{"--pick", "submenu=Lagon"};
    // skin.ini is Windows-1252: the text is refused, not written with "?" in its place.
    QTest::newRow("title beyond Windows-1252") << QStringList{"--set", QString::fromUtf8("Title=\xCE\xA9mega")};
    QTest::newRow("author beyond Windows-1252") << QStringList{"--set", QString::fromUtf8("Author=\xE6\x97\xA5\xE6\x9C\xAC")};
}

void TstCliEditColours::failuresWriteNothing()
{
    QFETCH(QStringList, operation);
    QTemporaryDir dir;
    // The bad operation sits between the skin and --out, so the run fails while the edit is being
    // applied, before anything is saved.
    const testdata::CliRun run =
        testdata::runCli(QStringList{"edit", collectionSkin("Aurore")} + operation + QStringList{"--out", dir.path(), "Never"});
    QCOMPARE(run.code, 1);
    // The error line must name the option that failed, for example "--set" or "--rect".
    QVERIFY2(run.err.contains(operation.first()), qPrintable(run.err));
    // The two encoding rows also check that the message names the key and the exact characters
    // that were refused.
    if (QTest::currentDataTag() == QLatin1String("title beyond Windows-1252"))
        QVERIFY2(run.err.contains(QString::fromUtf8("Title: Windows-1252 cannot hold \xCE\xA9")), qPrintable(run.err));
    if (QTest::currentDataTag() == QLatin1String("author beyond Windows-1252"))
        QVERIFY2(run.err.contains(QString::fromUtf8("Author: Windows-1252 cannot hold \xE6\x97\xA5\xE6\x9C\xAC")),
                 qPrintable(run.err));
    // Exactly one newline, so the whole failure is reported on one line.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Never"))));
}

QTEST_GUILESS_MAIN(TstCliEditColours)
#include "tst_cli_edit_colours.moc"
