/*
 * Tests the platform layer: line splitting and Windows-1252 text, atomic writes, copies and staged
 * files, a case-insensitive folder lookup that never follows links, the canvas and its 24-bit BMP
 * encoding, picture loading under size and memory limits, web address checks and the scripted
 * services double. Each slot builds its files in its own QTemporaryDir, so no case depends on
 * another.
 */
#include "support/HostileFolder.h"
#include "support/TestData.h"

#include "platform/Bmp.h"
#include "platform/Canvas.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "platform/SafeFile.h"
#include "platform/ScriptedServices.h"
#include "platform/StagedFiles.h"
#include "platform/TextFile.h"
#include "platform/WebAddress.h"
#include "platform/Windows1252.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
using testdata::le16;
using testdata::le32;
using testdata::readAll;
// A failed write is recorded as a failure of the running test.
void writeRaw(const QString &path, const QByteArray &bytes) { QVERIFY(testdata::writeBytes(path, bytes)); }
// Builds an RGB32 picture of one colour, used as the source or the expectation in many cases.
QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

// Each private slot is a Qt Test case, and every *_data slot fills the table for the slot of the
// same name.
class TstPlatform : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data();
    void splitLines();
    void windows1252RoundTrip();
    void unencodableBecomesQuestionMark();
    void writtenLinesEndWithCrLf();
    void readMissingFileFails();

    void atomicWriteReportsFailureAndKeepsOldFile();
    void copyReplacesOnlyWhenComplete();
    void sameFileByIdentity();
    void stagedFileKeptOnlyWhenItHoldsTheBytes_data();
    void stagedFileKeptOnlyWhenItHoldsTheBytes();

    void lookupIgnoresCase();
    void folderListingsSortEntriesByKind();
    void writeReplacesCaseTwin();
    void lookupNeverFollowsLinks();
    void writeReplacesLinksNeverTheirTargets();

    void canvasCutsAndFills();
    void canvasBackgroundKeepsLoadedWipesDrawn();
    void canvasResize();
    void canvasDrawsAsThePainter_data();
    void canvasDrawsAsThePainter();
    void canvasSharingItsPictureKeepsItIntact();
    void bmpHeaderAndRows();
    void bmpEveryWidthPacksItsRows();

    void picturesLoadOrFailCleanly_data();
    void picturesLoadOrFailCleanly();
    void transparencySettledOverTheGround_data();
    void transparencySettledOverTheGround();
    void skinPicturesWithinLimits_data();
    void skinPicturesWithinLimits();
    void skinPictureBudgetRunsOut();

    void webAddresses_data();
    void webAddresses();
    void scriptedServicesAnswerAndRecord();
};

// CR, LF and CRLF each end a line, and only CR followed by LF is taken as one pair, so "\n\r"
// makes two ends. A final line end adds no empty line, while a lone CR yields one empty line.
// Empty input yields no lines at all.
void TstPlatform::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("cr alone") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("lf alone") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("mixed with empty lines") << QByteArray("a\r\n\r\n\nb\r") << QStringList{"a", "", "", "b"};
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("no final end") << QByteArray("x=1") << QStringList{"x=1"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("lone cr") << QByteArray("\r") << QStringList{""};
    // The NUL byte stays inside its line instead of cutting it short.
    QTest::newRow("nul kept inside a line") << QByteArray("a\0b\nc", 5) << QStringList{QString::fromLatin1("a\0b", 3), "c"};
}

void TstPlatform::splitLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(textfile::splitLines(bytes), lines);
}

// Decoding all 256 byte values and encoding the result must return them unchanged, so even the
// bytes that Windows-1252 leaves undefined must decode to characters that encode back.
void TstPlatform::windows1252RoundTrip()
{
    const QString text = QStringLiteral("é€œ");
    const QByteArray bytes = win1252::encode(text);
    QCOMPARE(bytes, QByteArray("\xE9\x80\x9C"));
    QCOMPARE(win1252::decode(bytes), text);
    // Every byte decodes to something that encodes back to the same byte.
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QCOMPARE(win1252::encode(win1252::decode(all)), all);
}

void TstPlatform::unencodableBecomesQuestionMark()
{
    // A character outside the code page becomes a single '?'. The second call shows that a
    // character made of two UTF-16 units also becomes one '?', not two.
    QCOMPARE(win1252::encode(QStringLiteral("a漢b")), QByteArray("a?b"));
    QCOMPARE(win1252::encode(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("?"));
    // What would be lost is named, each character once; "?" itself and the high half are kept.
    QCOMPARE(win1252::unencodable(QString::fromUtf8("\xCE\xA9mega \xCE\xA9 \xE6\x97\xA5\xE6\x9C\xAC")),
             QString::fromUtf8("\xCE\xA9\xE6\x97\xA5\xE6\x9C\xAC"));
    QCOMPARE(win1252::unencodable(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QString::fromUtf8("\xF0\x9F\x98\x80"));
    QCOMPARE(win1252::unencodable(QStringLiteral("Caf\u00E9 \u20AC? \u0152")), QString());
}

// Every line ends in CRLF, including the last, and é is stored as the single byte E9. readLines
// decodes the bytes back to the same three lines.
void TstPlatform::writtenLinesEndWithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    QVERIFY(textfile::writeLines(path, {"[A]", "", "é=1"}));
    QCOMPARE(readAll(path), QByteArray("[A]\r\n\r\n\xE9=1\r\n"));
    QCOMPARE(*textfile::readLines(path), (QStringList{"[A]", "", "é=1"}));
}

// A missing file yields no lines and fills the error text.
void TstPlatform::readMissingFileFails()
{
    QString error;
    QVERIFY(!textfile::readLines("/nonexistent/skin.ini", &error));
    QVERIFY(!error.isEmpty());
}

// A missing parent folder is reported with an error text. A target that is a folder cannot be
// replaced.
void TstPlatform::atomicWriteReportsFailureAndKeepsOldFile()
{
    QTemporaryDir dir;
    // A missing folder: reported, nothing created.
    const FileResult missing = writeFileAtomically(dir.filePath("nope/x.bmp"), "data");
    QVERIFY(!missing.ok);
    QVERIFY(!missing.error.isEmpty());

    // A target that is a folder cannot be replaced.
    QVERIFY(QDir(dir.path()).mkdir("SKIN.INI"));
    QVERIFY(!writeFileAtomically(dir.filePath("SKIN.INI"), "x").ok);

    // Root ignores folder permissions, so the read-only part cannot fail there and is skipped.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QString ro = dir.filePath("ro");
    QVERIFY(QDir(dir.path()).mkdir("ro"));
    writeRaw(ro + "/skin.ini", "old");
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    const FileResult r = writeFileAtomically(ro + "/skin.ini", "new content");
    // The write permission is restored before the checks, so a failed check still lets
    // QTemporaryDir delete the folder.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!r.ok);
    QCOMPARE(readAll(ro + "/skin.ini"), QByteArray("old"));
}

// A 3 MiB (3 << 20) copy replaces the old target completely. A copy from a missing source fails,
// leaves the target as it was, and leaves only the three files a.mp3, b.mp3 and c.mp3, with no
// temporary file.
void TstPlatform::copyReplacesOnlyWhenComplete()
{
    QTemporaryDir dir;
    writeRaw(dir.filePath("a.mp3"), QByteArray(3 << 20, 'a'));
    writeRaw(dir.filePath("b.mp3"), "old");
    QVERIFY(copyFileAtomically(dir.filePath("a.mp3"), dir.filePath("b.mp3")));
    QCOMPARE(readAll(dir.filePath("b.mp3")), QByteArray(3 << 20, 'a'));

    writeRaw(dir.filePath("c.mp3"), "keep");
    QVERIFY(!copyFileAtomically(dir.filePath("missing.mp3"), dir.filePath("c.mp3")).ok);
    QCOMPARE(readAll(dir.filePath("c.mp3")), QByteArray("keep"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3); // no leftover temporary
}

// startup.mp3 is a link to STARTUP.MP3, and the two are the same file. Two files with equal
// content are not, and a missing path never matches.
void TstPlatform::sameFileByIdentity()
{
    QTemporaryDir dir;
    writeRaw(dir.filePath("STARTUP.MP3"), "x");
    writeRaw(dir.filePath("other.mp3"), "x");
    QVERIFY(QFile::link(dir.filePath("STARTUP.MP3"), dir.filePath("startup.mp3")));
    QVERIFY(isSameFile(dir.filePath("STARTUP.MP3"), dir.filePath("startup.mp3")));
    QVERIFY(!isSameFile(dir.filePath("STARTUP.MP3"), dir.filePath("other.mp3")));
    QVERIFY(!isSameFile(dir.filePath("STARTUP.MP3"), dir.filePath("missing.mp3")));
}

// changedAt flips one bit (0x40) at a single offset, so each row differs from the picture in
// exactly one byte, or in length for the two length rows. Two empty contents count as equal.
void TstPlatform::stagedFileKeptOnlyWhenItHoldsTheBytes_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("wanted");
    QTest::addColumn<bool>("kept");
    // Larger than one chunk of the comparison, so a difference can lie past the first.
    QByteArray picture(150000, '\0');
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7 + i / 251);
    auto changedAt = [&](int at) {
        QByteArray changed = picture;
        changed[at] = char(changed[at] ^ 0x40);
        return changed;
    };
    QTest::newRow("same bytes") << picture << picture << true;
    QTest::newRow("first byte differs") << picture << changedAt(0) << false;
    QTest::newRow("differs in a later chunk") << picture << changedAt(100000) << false;
    QTest::newRow("last byte differs") << picture << changedAt(picture.size() - 1) << false;
    QTest::newRow("old is longer") << picture + "x" << picture << false;
    QTest::newRow("old is shorter") << picture.chopped(1) << picture << false;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
}

// A target already holding the new bytes is left as it is (the same file, not renamed over);
// any difference, wherever it lies, replaces it. Bytes and copies are compared alike.
void TstPlatform::stagedFileKeptOnlyWhenItHoldsTheBytes()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, wanted);
    QFETCH(bool, kept);
    // Gives 0 when stat fails. Equal inodes before and after the commit mean the target file was
    // kept, and a new inode means it was replaced.
    auto inode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    writeRaw(folder + "source.bin", wanted);
    // The same rows run twice, first staging bytes and then staging a copy of source.bin, and the
    // target is rewritten with the old content before each pass.
    for (const bool copy : {false, true}) {
        writeRaw(folder + "target.bin", old);
        const ino_t before = inode(folder + "target.bin");
        StagedFiles staged;
        const FileResult result = copy ? staged.stageCopy(folder + "source.bin", folder, "target.bin")
                                       : staged.stageBytes(folder, "target.bin", wanted);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(staged.commit().ok);
        QCOMPARE(readAll(folder + "target.bin"), wanted);
        QCOMPARE(inode(folder + "target.bin") == before, kept);
    }
}

void TstPlatform::lookupIgnoresCase()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("ICO"));
    writeRaw(dir.filePath("ICO/Bmp.BMP"), "i");
    writeRaw(dir.filePath("SKIN.INI"), "s");
    const QString folder = dir.path() + "/";
    QCOMPARE(folderlookup::find(folder, "skin.ini"), folder + "SKIN.INI");
    QCOMPARE(folderlookup::find(folder, "ico/bmp.bmp"), folder + "ICO/Bmp.BMP");
    QVERIFY(folderlookup::fileExists(folder, "Skin.Ini"));
    QVERIFY(folderlookup::folderExists(folder, "ico"));
    QVERIFY(!folderlookup::fileExists(folder, "ico"));
    QVERIFY(folderlookup::find(folder, "logo.bmp").isEmpty());
    QVERIFY(folderlookup::find(folder + "missing/", "skin.ini").isEmpty());

    // An exact match wins over a case twin.
    writeRaw(dir.filePath("skin.ini"), "exact");
    QCOMPARE(folderlookup::find(folder, "skin.ini"), folder + "skin.ini");
}

// The save's listing: every name, hidden ones and links included; without folders, a
// sub-folder and a link to one are left out, a dangling link stays (it is removable).
void TstPlatform::folderListingsSortEntriesByKind()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    writeRaw(folder + "logo.bmp", "l");
    writeRaw(folder + ".palomir-staged-1-logo.bmp", "t");
    QVERIFY(QDir(folder).mkdir("ico"));
    QVERIFY(QFile::link(folder + "ico", folder + "icons"));
    QVERIFY(QFile::link(folder + "logo.bmp", folder + "Logo.BMP"));
    QVERIFY(QFile::link(folder + "gone.bmp", folder + "dangling.bmp"));

    // The dangling link to gone.bmp still appears by its own name, and the link icons is listed
    // next to the folder ico.
    QStringList all = folderlookup::entryNames(folder);
    all.sort();
    QCOMPARE(all, QStringList({".palomir-staged-1-logo.bmp", "Logo.BMP", "dangling.bmp", "ico", "icons", "logo.bmp"}));
    QStringList files = folderlookup::entryNames(folder, false);
    files.sort();
    QCOMPARE(files, QStringList({".palomir-staged-1-logo.bmp", "Logo.BMP", "dangling.bmp", "logo.bmp"}));
    QVERIFY(folderlookup::entryNames(folder + "missing/").isEmpty());
    QVERIFY(folderlookup::entryNames(QString()).isEmpty()); // never the working folder

    // The loader's listing leaves every link out, whatever it points to.
    folderlookup::FilesAndFolders kinds = folderlookup::filesAndFolders(folder);
    kinds.files.sort();
    QCOMPARE(kinds.files, QStringList({".palomir-staged-1-logo.bmp", "logo.bmp"}));
    QCOMPARE(kinds.folders, QStringList{"ico"});
}

// Writing SKIN.INI removes the lowercase twin, so only one spelling is left, and it is the new
// one. copyFile behaves the same way for STARTUP.MP3.
void TstPlatform::writeReplacesCaseTwin()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    writeRaw(folder + "skin.ini", "old");
    writeRaw(folder + "startup.mp3", "sound");
    QVERIFY(folderlookup::writeFile(folder, "SKIN.INI", "new"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"SKIN.INI", "startup.mp3"}));
    QCOMPARE(readAll(folderlookup::find(folder, "skin.ini")), QByteArray("new"));

    writeRaw(folder + "src.mp3", "copied");
    QVERIFY(folderlookup::copyFile(folder + "src.mp3", folder, "STARTUP.MP3"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"SKIN.INI", "src.mp3", "STARTUP.MP3"}));
}

// A skin folder's link, to a file or to a folder, dangling or not, is never taken for
// the skin's own entry.
void TstPlatform::lookupNeverFollowsLinks()
{
    QTemporaryDir outside;
    QTemporaryDir dir;
    writeRaw(outside.filePath("passwd"), "secret");
    QVERIFY(QDir(outside.path()).mkdir("icons"));
    writeRaw(outside.filePath("icons/bmp.bmp"), "i");
    const QString folder = dir.path() + "/";
    QVERIFY(QFile::link(outside.filePath("passwd"), folder + "startup.mp3"));
    QVERIFY(QFile::link(outside.filePath("gone"), folder + "SHUTDOWN.MP3"));
    QVERIFY(QFile::link(outside.filePath("icons"), folder + "ico"));
    writeRaw(folder + "Logo.bmp", "real");
    QVERIFY(QFile::link(outside.filePath("passwd"), folder + "logo.bmp")); // an exact-case link beside a real twin
    writeRaw(folder + "SKIN.INI", "real");

    using folderlookup::EntryKind;
    // Each case names the path as asked, the kind lookup must report, and the path it must stop
    // at. The exact-case link logo.bmp is reported as a link even though the real file Logo.bmp
    // exists beside it.
    const struct {
        const char *name;
        EntryKind kind;
        QString path;
    } cases[] = {
        {"startup.mp3", EntryKind::Link, folder + "startup.mp3"},
        {"shutdown.mp3", EntryKind::Link, folder + "SHUTDOWN.MP3"},
        {"ico", EntryKind::Link, folder + "ico"},
        {"ICO/bmp.bmp", EntryKind::Link, folder + "ico"}, // stops at the linked folder
        {"logo.bmp", EntryKind::Link, folder + "logo.bmp"},
        {"skin.ini", EntryKind::File, folder + "SKIN.INI"},
        {"missing.bmp", EntryKind::Missing, QString()},
    };
    // find gives a path only for a real file, so every link, dangling or not, and every missing
    // name give an empty result.
    for (const auto &c : cases) {
        const folderlookup::Entry entry = folderlookup::lookup(folder, c.name);
        QCOMPARE(entry.kind, c.kind);
        QCOMPARE(entry.path, c.path);
        QCOMPARE(folderlookup::find(folder, c.name).isEmpty(), c.kind != EntryKind::File);
    }
    QVERIFY(!folderlookup::fileExists(folder, "startup.mp3"));
    QVERIFY(!folderlookup::folderExists(folder, "ico"));
    QVERIFY(!folderlookup::fileExists(folder, "ico/bmp.bmp"));
}

// Writing where a link stands replaces the link; the case-twin clean-up never reaches
// through one. The outside folder is the same, byte for byte, afterwards.
void TstPlatform::writeReplacesLinksNeverTheirTargets()
{
    QTemporaryDir outside;
    QTemporaryDir dir;
    writeRaw(outside.filePath("profile"), "export PATH=/usr/bin\n");
    writeRaw(outside.filePath("song.mp3"), "song");
    QVERIFY(QDir(outside.path()).mkdir("icons"));
    writeRaw(outside.filePath("icons/NDS.BMP"), "twin");
    // The snapshot of the outside folder is taken before anything is written, and it is compared
    // at the end.
    const auto before = hostile::snapshot(outside.path());

    const QString folder = dir.path() + "/";
    QVERIFY(QFile::link(outside.filePath("profile"), folder + "SKIN.INI"));
    QVERIFY(folderlookup::writeFile(folder, "SKIN.INI", "[SkinInfo]"));
    QVERIFY(!QFileInfo(folder + "SKIN.INI").isSymLink());
    QCOMPARE(readAll(folder + "SKIN.INI"), QByteArray("[SkinInfo]"));

    QVERIFY(QFile::link(outside.filePath("profile"), folder + "startup.mp3"));
    writeRaw(folder + "sound.mp3", "new sound");
    QVERIFY(folderlookup::copyFile(folder + "sound.mp3", folder, "startup.mp3"));
    QVERIFY(!QFileInfo(folder + "startup.mp3").isSymLink());
    QCOMPARE(readAll(folder + "startup.mp3"), QByteArray("new sound"));

    // A twin that is a link goes as a link.
    QVERIFY(QFile::link(outside.filePath("song.mp3"), folder + "SHUTDOWN.MP3"));
    QVERIFY(folderlookup::writeFile(folder, "shutdown.mp3", "quiet"));
    // The twin link is removed as a link: neither the name nor a link under it remains, while
    // song.mp3 outside stays, as the final snapshot shows.
    QVERIFY(!QFileInfo::exists(folder + "SHUTDOWN.MP3") && !QFileInfo(folder + "SHUTDOWN.MP3").isSymLink());

    // Inside a linked folder, nothing is taken for a twin.
    QVERIFY(QFile::link(outside.filePath("icons"), folder + "ico"));
    // The write goes through the linked folder into the outside icons folder without removing the
    // NDS.BMP twin there. The new file is then deleted, so the snapshot can match again.
    QVERIFY(folderlookup::writeFile(folder + "ico/", "nds.bmp", "written through")); // the writer never asks this
    QVERIFY(QFile::remove(outside.filePath("icons/nds.bmp")));

    // The final listing holds only real files, each in the spelling last written, and includes
    // hidden and system entries, so no leftover temporary file can go unnoticed.
    QCOMPARE(hostile::snapshot(outside.path()), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden),
             (QStringList{"shutdown.mp3", "SKIN.INI", "sound.mp3", "startup.mp3"}));
}

// A picture larger than the canvas is cut at the canvas edges from its top-left corner. The
// 100x100 picture at (-10,20) covers columns 0 to 89 and rows 20 to 119, and the background shows
// everywhere else. clear drops the loaded picture and shows only the background.
void TstPlatform::canvasCutsAndFills()
{
    Canvas big({256, 192}, 0xFF000000);
    QImage picture = solid(300, 200, 0xFF112233);
    picture.setPixel(0, 0, 0xFFABCDEF);
    big.load(picture);
    QCOMPARE(big.image().size(), QSize(256, 192));
    QCOMPARE(big.image().pixel(0, 0), 0xFFABCDEFu);
    QCOMPARE(big.image().pixel(255, 191), 0xFF112233u);

    Canvas small({256, 192}, 0xFF000000);
    small.load(solid(100, 100, 0xFFFFFFFF), {-10, 20});
    QCOMPARE(small.image().pixel(0, 19), 0xFF000000u);
    QCOMPARE(small.image().pixel(0, 20), 0xFFFFFFFFu);
    QCOMPARE(small.image().pixel(89, 119), 0xFFFFFFFFu);
    QCOMPARE(small.image().pixel(90, 20), 0xFF000000u);
    QCOMPARE(small.image().pixel(0, 120), 0xFF000000u);

    small.clear();
    QVERIFY(!small.hasLoadedPicture());
    QCOMPARE(small.image().pixel(0, 20), 0xFF000000u);
}

// Changing the background rebuilds the canvas from the new colour and the loaded picture, so the
// loaded corner survives while the drawn square at (6,6) is wiped.
void TstPlatform::canvasBackgroundKeepsLoadedWipesDrawn()
{
    Canvas c({8, 8}, 0xFF00FF00);
    c.load(solid(4, 4, 0xFF0000FF));
    c.draw(solid(2, 2, 0xFFFF0000), {6, 6});
    QCOMPARE(c.image().pixel(7, 7), 0xFFFF0000u);
    c.setBackground(0xFF123456);
    QCOMPARE(c.image().pixel(0, 0), 0xFF0000FFu); // loaded picture stays
    QCOMPARE(c.image().pixel(7, 7), 0xFF123456u); // drawing wiped
    QCOMPARE(c.image().pixel(5, 0), 0xFF123456u);
}

// Shrinking cuts the canvas to 16x16. Growing it back draws the loaded picture again to its full
// width, so (255,0) shows blue instead of the background.
void TstPlatform::canvasResize()
{
    Canvas bar({256, 16}, 0xFF00FF00);
    bar.load(solid(256, 16, 0xFF0000FF));
    bar.resize({16, 16});
    QCOMPARE(bar.image().size(), QSize(16, 16));
    QCOMPARE(bar.image().pixel(15, 15), 0xFF0000FFu);
    bar.resize({256, 16});
    QCOMPARE(bar.image().pixel(255, 0), 0xFF0000FFu); // the loaded picture is drawn again
}

// The canvas copies pictures itself; what it shows must be what a painter drawing the
// picture over the background in Source mode shows, to the unused byte.
void TstPlatform::canvasDrawsAsThePainter_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("format");
    const int rgb32 = QImage::Format_RGB32;
    QTest::newRow("same size") << QSize(40, 30) << QPoint() << rgb32;
    QTest::newRow("same size, moved") << QSize(40, 30) << QPoint(3, -2) << rgb32;
    QTest::newRow("smaller, inside") << QSize(10, 7) << QPoint(5, 4) << rgb32;
    QTest::newRow("larger, cut") << QSize(50, 45) << QPoint(-6, -9) << rgb32;
    QTest::newRow("past the corner") << QSize(20, 20) << QPoint(30, 25) << rgb32;
    QTest::newRow("wholly outside") << QSize(20, 20) << QPoint(-25, 0) << rgb32;
    QTest::newRow("with alpha") << QSize(40, 30) << QPoint() << int(QImage::Format_ARGB32);
    QTest::newRow("24-bit, moved") << QSize(12, 9) << QPoint(1, 1) << int(QImage::Format_RGB888);
    QTest::newRow("indexed") << QSize(40, 30) << QPoint() << int(QImage::Format_Indexed8);
}

// The alpha values (x * 40 + y) % 256 vary from pixel to pixel, so the RGB32 reinterpretation
// leaves an unused byte that is not FF. The rows are compared as raw 32-bit words, so that byte
// must match the painter's result as well.
void TstPlatform::canvasDrawsAsThePainter()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QPoint, offset);
    QFETCH(int, format);
    QImage picture(pictureSize, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 5, y * 7, (x + y) * 3, (x * 40 + y) % 256));
    }
    if (format == QImage::Format_RGB32) // RGB32 with a stray unused byte, as raw data may hold
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    else if (format != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format(format));

    const QSize size(40, 30);
    const QRgb background = 0xFF336699;
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(background);
    {
        QPainter painter(&expected);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(offset, picture.convertToFormat(QImage::Format_RGB32));
    }
    Canvas canvas(size, background);
    canvas.load(picture, offset);
    const QImage shown = canvas.image();
    QCOMPARE(shown.format(), QImage::Format_RGB32);
    QCOMPARE(shown.size(), size);
    for (int y = 0; y < size.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(row[x], want[x]);
    }
}

// A picture that fills its canvas exactly is shared with it: drawing into the canvas, or
// into the caller's picture, must not reach the other.
void TstPlatform::canvasSharingItsPictureKeepsItIntact()
{
    const QImage picture = solid(16, 8, 0xFF0000FF);
    Canvas canvas({16, 8}, 0xFF00FF00);
    canvas.load(picture);
    canvas.draw(solid(2, 2, 0xFFFF0000), {0, 0});
    canvas.drawable().setPixel(15, 7, 0xFFFFFFFF);
    QCOMPARE(picture.pixel(0, 0), 0xFF0000FFu);
    QCOMPARE(picture.pixel(15, 7), 0xFF0000FFu);
    QCOMPARE(canvas.loadedPicture().pixel(0, 0), 0xFF0000FFu);
    QCOMPARE(canvas.image().pixel(0, 0), 0xFFFF0000u);
    canvas.setBackground(0xFF000000); // the drawing is wiped, the loaded picture is back
    QCOMPARE(canvas.image().pixel(0, 0), 0xFF0000FFu);
    QCOMPARE(canvas.image().pixel(15, 7), 0xFF0000FFu);

    // Changing the caller's picture after the load must not change the canvas.
    QImage mine = solid(16, 8, 0xFF0000FF);
    Canvas other({16, 8}, 0xFF00FF00);
    other.load(mine);
    mine.setPixel(0, 0, 0xFFFFFFFF);
    QCOMPARE(other.image().pixel(0, 0), 0xFF0000FFu);
}

// The header offsets follow the BMP layout: file size at 2, data offset at 10, info header size at
// 14, width at 18, height at 22, planes at 26, bits per pixel at 28 and compression at 30. Here
// the file is 54 + 76 * 15 = 1194 bytes.
void TstPlatform::bmpHeaderAndRows()
{
    QTemporaryDir dir;
    Canvas c({25, 15}, 0xFF00FF00);
    QImage picture = solid(25, 15, 0xFF00FF00);
    picture.setPixel(0, 14, qRgb(0x10, 0x20, 0x30)); // bottom-left
    picture.setPixel(24, 0, qRgb(0x40, 0x50, 0x60)); // top-right
    c.load(picture);
    const QString path = dir.filePath("ok.bmp");
    QVERIFY(c.saveBmp(path));
    const QByteArray b = readAll(path);
    const quint32 stride = 76; // 25 * 3 = 75, padded to 4
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(le32(b, 2), 54 + stride * 15);
    QCOMPARE(quint32(b.size()), 54 + stride * 15);
    QCOMPARE(le32(b, 10), 54u);
    QCOMPARE(le32(b, 14), 40u);
    QCOMPARE(le32(b, 18), 25u);
    QCOMPARE(qint32(le32(b, 22)), 15); // positive: bottom-up
    QCOMPARE(le16(b, 26), quint16(1));
    QCOMPARE(le16(b, 28), quint16(24));
    QCOMPARE(le32(b, 30), 0u);
    // First stored row is the bottom row, pixels blue-green-red.
    QCOMPARE(b.mid(54, 3), QByteArray("\x30\x20\x10"));
    // The top row is stored last, and its rightmost pixel starts 24 * 3 = 72 bytes into that row.
    QCOMPARE(b.mid(54 + stride * 14 + 24 * 3, 3), QByteArray("\x60\x50\x40"));
    QCOMPARE(b.mid(54 + 3, 3), QByteArray("\x00\xFF\x00", 3));
    // And Qt reads back the same picture.
    const PictureResult back = picture::load(path);
    QVERIFY(back.ok());
    QCOMPARE(back.image, picture);
}

// Rows are packed four pixels at a time: every width (a tail of 0 to 3 pixels, 0 to 3
// bytes of padding) must come out as each pixel's blue-green-red, padded with zeros.
void TstPlatform::bmpEveryWidthPacksItsRows()
{
    for (int w = 1; w <= 9; ++w) {
        QImage picture(w, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < w; ++x)
                picture.setPixel(x, y, qRgb(17 * x + y, 200 - 13 * x, 3 * x + 60 * y));
        }
        const QByteArray b = bmp::encode24(picture);
        const int stride = (w * 3 + 3) & ~3;
        QCOMPARE(b.size(), 54 + stride * 3);
        for (int y = 0; y < 3; ++y) {
            const char *row = b.constData() + 54 + stride * (2 - y);
            for (int x = 0; x < w; ++x) {
                const QRgb p = picture.pixel(x, y);
                const char bgr[3] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p))};
                QCOMPARE(QByteArray(row + 3 * x, 3), QByteArray(bgr, 3));
            }
            QCOMPARE(QByteArray(row + 3 * w, stride - 3 * w), QByteArray(stride - 3 * w, '\0'));
        }
    }
}

// Each row gives file bytes, the file name, whether the picture loads, and its size when it does.
// The enormous and negative rows change only the header fields of a valid 32x32 BMP, so the header
// alone must lead to the refusal.
void TstPlatform::picturesLoadOrFailCleanly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QSize>("size");

    const QImage img = solid(32, 32, 0xFF336699);
    auto encoded = [&](const char *format) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter w(&buffer, format);
        w.write(img);
        return out;
    };
    const QByteArray goodBmp = bmp::encode24(img);
    // Qt writes no GIF: a 1x1 one, by hand.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;", 43);
    QTest::newRow("bmp") << goodBmp << "a.bmp" << true << QSize(32, 32);
    QTest::newRow("jpeg") << encoded("jpeg") << "a.jpg" << true << QSize(32, 32);
    QTest::newRow("gif") << gif << "a.gif" << true << QSize(1, 1);
    QTest::newRow("empty file") << QByteArray() << "a.bmp" << false << QSize();
    QTest::newRow("garbage") << QByteArray(4096, '\x5A') << "a.bmp" << false << QSize();
    QTest::newRow("bmp header only") << goodBmp.left(54) << "a.bmp" << false << QSize();
    QByteArray enormous = goodBmp;
    const quint32 huge = 60000;
    for (int i = 0; i < 4; ++i) {
        // Writes 60000 little-endian into both the width field at offset 18 and the height field
        // at offset 22.
        enormous[18 + i] = char((huge >> (8 * i)) & 0xFF);
        enormous[22 + i] = char((huge >> (8 * i)) & 0xFF);
    }
    QTest::newRow("bmp claiming 60000x60000") << enormous << "a.bmp" << false << QSize();
    QByteArray negative = goodBmp;
    negative[21] = char(0x80); // width with the sign bit set
    QTest::newRow("bmp with negative width") << negative << "a.bmp" << false << QSize();
}

// A loaded picture always comes out as RGB32, whatever the input format. A failure always carries
// an error text.
void TstPlatform::picturesLoadOrFailCleanly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, loads);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    writeRaw(dir.filePath(name), bytes);
    const PictureResult r = picture::load(dir.filePath(name));
    QCOMPARE(r.ok(), loads);
    if (loads) {
        QCOMPARE(r.image.format(), QImage::Format_RGB32);
        QCOMPARE(r.image.size(), size);
    } else {
        QVERIFY(!r.error.isEmpty());
    }
}

// Fully transparent pixels take the key, partly transparent ones are blended over the
// ground (a soft edge stays soft), opaque ones stay; only the blended ones are counted.
void TstPlatform::transparencySettledOverTheGround_data()
{
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<QRgb>("expected");
    QTest::addColumn<int>("blended");
    QTest::newRow("transparent") << qRgba(255, 255, 255, 0) << 0xFF00FF00u << 0;
    QTest::newRow("40% white") << qRgba(255, 255, 255, 102) << qRgb(102, 102, 222) << 1;
    QTest::newRow("60% red") << qRgba(255, 0, 0, 153) << qRgb(153, 0, 80) << 1;
    QTest::newRow("almost opaque") << qRgba(10, 20, 30, 254) << qRgb(10, 20, 31) << 1;
    QTest::newRow("almost transparent") << qRgba(255, 255, 255, 1) << qRgb(1, 1, 200) << 1;
    QTest::newRow("opaque") << qRgba(10, 20, 30, 255) << qRgb(10, 20, 30) << 0;
}

// The key is 0xFF00FF00 and the ground is (0,0,200). For example, 40% white (alpha 102) gives red
// 255 * 102 / 255 = 102 and blue 102 + 200 * 153 / 255 = 222. The opaque pixel at (0,0) is checked
// as well.
void TstPlatform::transparencySettledOverTheGround()
{
    QFETCH(QRgb, pixel);
    QFETCH(QRgb, expected);
    QFETCH(int, blended);
    QTemporaryDir dir;
    QImage png(3, 2, QImage::Format_ARGB32);
    png.fill(qRgba(1, 2, 3, 255));
    png.setPixel(1, 1, pixel);
    const QString file = dir.filePath("soft.png");
    QVERIFY(png.save(file));

    const PictureResult keyed = picture::loadOver(file, 0xFF00FF00u, qRgb(0, 0, 200));
    QVERIFY(keyed.ok());
    QCOMPARE(keyed.image.format(), QImage::Format_RGB32);
    QCOMPARE(keyed.image.pixel(1, 1), expected);
    QCOMPARE(keyed.image.pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(keyed.blended, blended);
}

// A skin's picture is judged by its header before it is decoded: the bomb of a few
// kilobytes is refused, as is anything Qt could not read; a picture the user imports keeps
// only Qt's limit.
void TstPlatform::skinPicturesWithinLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PictureResult::Problem>("problem");
    QTest::addColumn<bool>("importLoads");
    using P = PictureResult::Problem;
    // 4096 is accepted and 4097 refused, so the longest allowed side is 4096. A header with
    // negative rows is refused for its size just like a positive one.
    QTest::newRow("small") << hostile::monoPng({256, 192}) << P::None << true;
    QTest::newRow("largest side allowed") << hostile::monoPng({4096, 16}) << P::None << true;
    QTest::newRow("bomb 8000x8000") << hostile::monoPng({8000, 8000}) << P::TooLarge << true;
    QTest::newRow("one side too long") << hostile::monoPng({4097, 1}) << P::TooLarge << true;
    QTest::newRow("tall") << hostile::monoPng({1, 60000}) << P::TooLarge << true;
    QByteArray bmpBomb = bmp::encode24(solid(2, 2, 0xFF000000));
    for (int i = 0; i < 4; ++i)
        bmpBomb[18 + i] = char((30000 >> (8 * i)) & 0xFF); // width
    QTest::newRow("bmp header promising 30000 wide") << bmpBomb << P::TooLarge << true;
    QByteArray topDown = bmp::encode24(solid(2, 2, 0xFF000000));
    for (int i = 0; i < 4; ++i) {
        topDown[18 + i] = char((8000 >> (8 * i)) & 0xFF);
        topDown[22 + i] = char((-8000 >> (8 * i)) & 0xFF); // top-down: the rows counted negative
    }
    QTest::newRow("top-down bmp header promising 8000x8000") << topDown << P::TooLarge << true;
    QTest::newRow("garbage") << QByteArray(512, '\x5A') << P::Unreadable << false;
}

// A successful load charges decodedBytes of its size to the budget, while a refusal charges
// nothing and names the path in its error. picture::load, used for imports, applies only Qt's own
// limit, so every row except the garbage loads there.
void TstPlatform::skinPicturesWithinLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PictureResult::Problem, problem);
    QFETCH(bool, importLoads);
    QTemporaryDir dir;
    const QString path = dir.filePath("logo.bmp");
    writeRaw(path, bytes);

    picture::Budget budget;
    const PictureResult skin = picture::loadFromSkin(path, budget);
    QCOMPARE(skin.problem, problem);
    QCOMPARE(skin.ok(), problem == PictureResult::Problem::None);
    if (skin.ok()) {
        QCOMPARE(skin.image.format(), QImage::Format_RGB32);
        QCOMPARE(budget.remaining(), picture::kSkinLoadBudgetBytes - picture::decodedBytes(skin.image.size()));
    } else {
        QVERIFY(skin.error.contains(path));
        QCOMPARE(budget.remaining(), picture::kSkinLoadBudgetBytes); // nothing charged for a refusal
    }
    if (problem == PictureResult::Problem::TooLarge)
        QVERIFY2(skin.error.contains("too large"), qPrintable(skin.error));

    QCOMPARE(picture::load(path).ok(), importLoads);
}

// Once the budget is spent, the next picture is not decoded, and a small one still fits.
void TstPlatform::skinPictureBudgetRunsOut()
{
    QTemporaryDir dir;
    const QString big = dir.filePath("desktop.bmp");
    const QString small = dir.filePath("check.bmp");
    writeRaw(big, hostile::monoPng({1000, 1000}));
    writeRaw(small, hostile::monoPng({10, 10}));

    picture::Budget budget(picture::decodedBytes({1000, 1000}) + picture::decodedBytes({10, 10}));
    QVERIFY(picture::loadFromSkin(big, budget).ok());
    const PictureResult refused = picture::loadFromSkin(big, budget);
    QCOMPARE(refused.problem, PictureResult::Problem::OverBudget);
    QVERIFY(refused.image.isNull());
    QVERIFY(picture::loadFromSkin(small, budget).ok());
    QCOMPARE(budget.remaining(), 0);

    // A top-down header is charged its rows too, before its pixels are read.
    QByteArray topDown = bmp::encode24(solid(1000, 1000, 0xFF102030));
    for (int i = 0; i < 4; ++i)
        topDown[22 + i] = char((-1000 >> (8 * i)) & 0xFF);
    QBuffer topDownFile(&topDown);
    QVERIFY(topDownFile.open(QIODevice::ReadOnly));
    // The budget falls one row short of 1000x1000. The refusal comes before the three million
    // pixel bytes are read, as the device position shows, and the budget is left unchanged.
    picture::Budget small1(picture::decodedBytes({1000, 999}));
    QCOMPARE(picture::loadFromSkin(&topDownFile, "desktop.bmp", small1).problem, PictureResult::Problem::OverBudget);
    QVERIFY(topDownFile.pos() < 1000 * 1000);
    QCOMPARE(small1.remaining(), picture::decodedBytes({1000, 999}));

    // The same through a device, as the fuzzer feeds it.
    QFile file(big);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A default budget must take the 1000x1000 picture read from a QFile.
    picture::Budget fresh;
    QCOMPARE(picture::loadFromSkin(&file, "desktop.bmp", fresh).image.size(), QSize(1000, 1000));
}

void TstPlatform::webAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::newRow("https") << "https://www.example.org/skin" << "https://www.example.org/skin";
    QTest::newRow("http upper-case scheme") << "HTTP://example.org" << "http://example.org";
    QTest::newRow("no scheme") << "www.example.org" << "http://www.example.org";
    QTest::newRow("spaces trimmed") << "  www.example.org/a  " << "http://www.example.org/a";
    QTest::newRow("host with port") << "www.example.org:8080/forum" << "http://www.example.org:8080/forum";
    QTest::newRow("bare host with port") << "localhost:8080" << "http://localhost:8080";
    QTest::newRow("scheme with port") << "https://example.org:8443/" << "https://example.org:8443/";
    QTest::newRow("file url") << "file:///etc/passwd" << "";
    QTest::newRow("absolute path") << "/usr/bin/xterm" << "";
    QTest::newRow("windows path") << "C:\\Windows\\notepad.exe" << "";
    QTest::newRow("unc path") << "\\\\server\\share" << "";
    QTest::newRow("other scheme") << "javascript:alert(1)" << "";
    QTest::newRow("mailto") << "mailto:a@example.org" << "";
    QTest::newRow("dotted scheme with slashes") << "web.x://host/" << "";
    QTest::newRow("empty") << "   " << "";
}

void TstPlatform::webAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    const auto url = webAddressToOpen(address);
    QCOMPARE(url ? url->toString() : QString(), opened);
}

// Yes/no answers are used in order, and once they run out ask answers No. Every ask and notify is
// recorded in messages, and the notify is recorded with OkCancel and the Information icon.
void TstPlatform::scriptedServicesAnswerAndRecord()
{
    ScriptedServices s;
    s.yesNoAnswers = {true, false};
    QVERIFY(s.ask("Palomir: A", "one\ntwo"));
    QVERIFY(!s.ask("Palomir: B", "b"));
    QVERIFY(!s.ask("Palomir: C", "c")); // default No
    s.notify("Palomir: D", "d");
    QCOMPARE(s.messages.size(), 4);
    QCOMPARE(s.messages[0].text, QString("one\ntwo"));
    QCOMPARE(s.messages[3].buttons, Services::Buttons::OkCancel);
    QCOMPARE(s.messages[3].icon, Services::Icon::Information);

    // The single dialog answer serves the save dialog, and the open dialog then gets nothing,
    // which means cancel. Both dialogs are recorded.
    s.dialogAnswers = {"/tmp/x.ini"};
    QCOMPARE(s.saveFileDialog("T", "skin.ini", "Fichier (*.ini)|*.ini"), std::optional<QString>("/tmp/x.ini"));
    QVERIFY(!s.openFileDialog("T", "", "f").has_value()); // cancel
    QCOMPARE(s.dialogs.size(), 2);

    s.openWebAddress("file:///etc/passwd");
    s.openWebAddress("example.org");
    QCOMPARE(s.openedAddresses, QStringList{"http://example.org"});
}

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
