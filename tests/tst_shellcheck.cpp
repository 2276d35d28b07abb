/*
 * Tests library::checkSkinForShell by giving it a copy of the default skin with exactly one file
 * broken per row. Each row expects a single finding that names the file, the fault, the arguments
 * for its message, the shell's reaction, and whether a save would mend it. Helpers build bitmaps
 * with rewritten header fields, JPEG and WAV bytes under .bmp or .mp3 names, and skin.ini files
 * whose one added line sits at a known line number. Other tests check that the bundled skins give
 * no finding and that the fault values up to SlowSound and the six effects have texts. The last
 * test checks which keys in the lines a save writes would halt the shell.
 */
#include "i18n/InterfaceTexts.h"
#include "i18n/LanguageFile.h"
#include "platform/AudioConvert.h"
#include "platform/Bmp.h"
#include "platform/WebAddresses.h"
#include "skin/ShellCheck.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"
#include "support/Tones.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using library::ShellEffect;
using library::ShellFault;
using library::ShellFinding;

// Registering both enums lets them serve as QTest data columns and as QFETCH targets.
Q_DECLARE_METATYPE(ShellFault)
Q_DECLARE_METATYPE(ShellEffect)

namespace {

using Mutation = std::function<void(const QString &folder)>;

// Overwrites four existing bytes in little-endian order, as BMP headers store numbers: 0x436 at
// offset 10 becomes 36 04 00 00. Bytes at..at+3 must already exist.
void putLe32(QByteArray &bytes, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Same as putLe16's 32-bit counterpart but for two bytes: bits 8 at offset 28 becomes 08 00.
void putLe16(QByteArray &bytes, int at, quint16 v)
{
    bytes[at] = char(v & 0xFF);
    bytes[at + 1] = char(v >> 8);
}

// A valid 24-bit bitmap of one colour; rows use it whole, cut it short, or patch its header.
QByteArray bmp24(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xFF336699);
    return bmp::encode24(image);
}

// A header-consistent bitmap of another depth: the pixel data is sized for the depth.
QByteArray bmpOfDepth(int width, int height, quint16 bits, quint32 compression = 0)
{
    // Keeps 54 bytes, the size of a 14-byte file header plus a 40-byte info header, so the width
    // and height fields stay as bmp24 set them.
    QByteArray bytes = bmp24(width, height).first(54);
    // Each row is padded to whole 32-bit words. For example, width 24 at 8 bits gives ((192 + 31)
    // / 32) * 4 = 24 bytes, and at 16 bits gives 48.
    const int stride = ((width * bits + 31) / 32) * 4;
    // Depths of 8 bits or fewer get a colour table of 4 bytes per entry: 4 << 8 = 1024 bytes for
    // 256 entries. Deeper images get no table.
    const int palette = bits <= 8 ? (4 << bits) : 0;
    bytes.append(QByteArray(palette + stride * height, '\x10'));
    // File size, pixel-data offset, bit count and compression are rewritten to match the appended
    // bytes, so the only fault left is the depth or compression asked for.
    putLe32(bytes, 2, quint32(bytes.size()));
    putLe32(bytes, 10, quint32(54 + palette));
    putLe16(bytes, 28, bits);
    putLe32(bytes, 30, compression);
    return bytes;
}

// Real JPEG bytes, written under a .bmp name so that the check must look at content rather than
// extension.
QByteArray jpeg()
{
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The base skin.ini: four CR LF lines, written before the first row and put back after each
// skin.ini row.
const QByteArray kIniHead = "[ColorCoordination]\r\nDesktopBG=000000\r\n[SkinInfo]\r\nTitle=Test\r\n";
constexpr int kIniHeadLines = 5; // with the section line of the row

Mutation writeFile(const QString &name, const QByteArray &bytes)
{
    // The lambda captures name and bytes by value. A failing QVERIFY inside it returns only from
    // the lambda, so the finding checks in the row then fail as well.
    return [=](const QString &folder) { QVERIFY(testdata::writeBytes(folder + name, bytes)); };
}

Mutation iniLine(const QByteArray &section, const QByteArray &line)
{
    // Replaces the whole skin.ini: the four head lines, one section header and the single line
    // under test.
    return writeFile("skin.ini", kIniHead + "[" + section + "]\r\n" + line + "\r\n");
}

} // namespace

class TstShellCheck : public QObject
{
    Q_OBJECT

private slots:
    void hostileSkins_data();
    void hostileSkins();
    void bundledSkinsGiveNone_data();
    void bundledSkinsGiveNone();
    void everyFindingHasItsText();
    void haltingKeysOfASave();

private:
    // Holds the shared skin folder and the generated sound files; it lives as long as the test
    // object, so it spans every row.
    QTemporaryDir m_dir;
};

// A clean skin (the default one, with a skin.ini of a few lines), then one fault.
void TstShellCheck::hostileSkins_data()
{
    QTest::addColumn<Mutation>("mutate");
    QTest::addColumn<QString>("file");
    QTest::addColumn<ShellFault>("fault");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<ShellEffect>("effect");
    QTest::addColumn<bool>("mended");

    const QString line = QString::number(kIniHeadLines + 1);
    QTest::newRow("16-bit") << writeFile("logo.bmp", bmpOfDepth(256, 192, 16)) << "logo.bmp" << ShellFault::BitDepth
                            << QStringList{"16"} << ShellEffect::RefusesSkin << true;
    QTest::newRow("32-bit icon") << writeFile("ico/nds.bmp", bmpOfDepth(32, 32, 32)) << "ico/nds.bmp"
                                 << ShellFault::BitDepth << QStringList{"32"} << ShellEffect::RefusesSkin << true;
    QTest::newRow("RLE") << writeFile("ADD.bmp", bmpOfDepth(24, 15, 8, 1)) << "ADD.bmp" << ShellFault::Compressed
                         << QStringList{"1"} << ShellEffect::RefusesSkin << true;
    QByteArray topDown = bmp24(256, 192);
    // A negative height at offset 22 marks a top-down bitmap; quint32(-192) stores the
    // two's-complement bit pattern.
    putLe32(topDown, 22, quint32(-192));
    QTest::newRow("top-down") << writeFile("desktop.bmp", topDown) << "desktop.bmp" << ShellFault::TopDown << QStringList{}
                              << ShellEffect::RefusesSkin << true;
    // The expected arguments are the found width and height, then the required 256 by 192.
    QTest::newRow("too small") << writeFile("c_file.bmp", bmp24(200, 150)) << "c_file.bmp" << ShellFault::TooSmall
                               << QStringList{"200", "150", "256", "192"} << ShellEffect::RefusesSkin << true;
    QTest::newRow("JPEG named .bmp") << writeFile("logo.bmp", jpeg()) << "logo.bmp" << ShellFault::NotBmp
                                     << QStringList{"JPEG"} << ShellEffect::RefusesSkin << true;
    const QByteArray whole = bmp24(256, 192);
    // The expected arguments are the full size the header announces, then the bytes actually
    // present (half of it).
    QTest::newRow("truncated") << writeFile("client.bmp", whole.first(whole.size() / 2)) << "client.bmp"
                               << ShellFault::Truncated << QStringList{QString::number(whole.size()), QString::number(whole.size() / 2)}
                               << ShellEffect::RefusesSkin << true;
    QByteArray v5 = bmp24(256, 16);
    // Sets the info-header size field at offset 14 to 124 and leaves everything else as a 24-bit
    // file.
    putLe32(v5, 14, 124);
    QTest::newRow("V5 header") << writeFile("titlea.bmp", v5) << "titlea.bmp" << ShellFault::HeaderSize << QStringList{"124"}
                               << ShellEffect::RefusesSkin << true;
    // Only three bytes are present, so no size can be read: the first argument is empty and the
    // second is 3.
    QTest::newRow("a few bytes") << writeFile("ok.bmp", "BM\x10") << "ok.bmp" << ShellFault::Truncated
                                 << QStringList{"", "3"} << ShellEffect::RefusesSkin << true;

    QTest::newRow("line without =") << iniLine("SkinInfo", "Title Windows") << "skin.ini" << ShellFault::NoEquals
                                    << QStringList{line} << ShellEffect::Halts << true;
    // A TAB inside a value is expected to be reported the same way as a line without "=".
    QTest::newRow("TAB in a value") << iniLine("SkinInfo", "Author=A\tB") << "skin.ini" << ShellFault::NoEquals << QStringList{line}
                                    << ShellEffect::Halts << true;
    // A 128-character Title halts the shell, and a save does not mend it, unlike ClientBG below.
    QTest::newRow("128-character Title") << iniLine("SkinInfo", "Title=" + QByteArray(128, 'x')) << "skin.ini" << ShellFault::LongValue
                                         << QStringList{line, "Title", "128"} << ShellEffect::Halts << false;
    // A save keeps only the first six characters of this key.
    QTest::newRow("128-character ClientBG") << iniLine("ColorCoordination", "ClientBG=" + QByteArray(128, '0')) << "skin.ini"
                                            << ShellFault::LongValue << QStringList{line, "ClientBG", "128"}
                                            << ShellEffect::Halts << true;
    // A key of 128 characters; its arguments carry the line and the length only.
    QTest::newRow("128-character key") << iniLine("SkinInfo", QByteArray(128, 'k') + "=1") << "skin.ini" << ShellFault::LongKey
                                       << QStringList{line, "128"} << ShellEffect::Halts << true;
    // The arguments are the line, the key, the value as written, and the colour the row expects
    // the shell to read instead.
    QTest::newRow("colour with a comment, kept whole")
        << iniLine("ColorCoordination", "ScrollBar=00FF00 ; fond") << "skin.ini" << ShellFault::ColourMisread
        << QStringList{line, "ScrollBar", "00FF00 ; fond", "00FF00FD"} << ShellEffect::ReadsOtherColour << false;
    QTest::newRow("colour with a comment, first six kept")
        << iniLine("ColorCoordination", "ClientBG=00FF00 ; fond bleu") << "skin.ini" << ShellFault::ColourMisread
        << QStringList{line, "ClientBG", "00FF00 ; fond bleu", "00FF00FDBE"} << ShellEffect::ReadsOtherColour << true;
    // UTF-8 bytes for a Polish place name; the last argument is the text decoded as UTF-8.
    QTest::newRow("Title with \xC5\x81 in UTF-8")
        << iniLine("SkinInfo", "Title=\xC5\x81\xC3\xB3" "d\xC5\xBA") << "skin.ini" << ShellFault::Utf8Text
        << QStringList{line, "Title", QString::fromUtf8("Łódź")} << ShellEffect::ShowsOtherText << false;
    // 0x81 has no character in Windows-1252, so the finding names only the line and the key.
    QTest::newRow("undefined byte") << iniLine("SkinInfo", "Author=Ab\x81") << "skin.ini" << ShellFault::NotWindows1252
                                    << QStringList{line, "Author"} << ShellEffect::ShowsOtherText << false;

    // Sounds: what the shell cannot play, and what slows its start.
    const QString wav = m_dir.filePath("tone.wav");
    const QString longWav = m_dir.filePath("long.wav");
    // Both tone files must exist before any row reads them; a failed QVERIFY here stops the data
    // function.
    QVERIFY(tones::write(wav, tones::kWav, 0.3) && tones::write(longWav, tones::kWav, 12, 22050, 1));
    QTest::newRow("WAV named .mp3") << writeFile("startup.mp3", testdata::readAll(wav)) << "startup.mp3"
                                    << ShellFault::NotMp3 << QStringList{"WAV"} << ShellEffect::PlaysNoSound << true;
    // Text bytes give an empty format name as the argument, unlike the WAV row.
    QTest::newRow("text named .mp3") << writeFile("shutdown.mp3", QByteArray("no sound ").repeated(40)) << "shutdown.mp3"
                                     << ShellFault::NotMp3 << QStringList{""} << ShellEffect::PlaysNoSound << false;
    // The long tone goes through audio::shellSoundFromFile; the arguments are the duration in
    // seconds and the bit rate.
    QTest::newRow("12 s") << writeFile("startup.mp3", audio::shellSoundFromFile(longWav).mp3) << "startup.mp3"
                          << ShellFault::SlowSound << QStringList{"12.0", "64"} << ShellEffect::SlowsStart << false;
    // Two MPEG-1 layer III frames of 192 kbit/s at 44.1 kHz, 626 bytes each.
    const QByteArray dense = (QByteArray("\xFF\xFB\xB0\x64", 4) + QByteArray(622, '\0')).repeated(2);
    // The expected arguments are 0.1 s and a rate of 192.
    QTest::newRow("192 kbit/s") << writeFile("shutdown.mp3", dense) << "shutdown.mp3" << ShellFault::SlowSound
                                << QStringList{"0.1", "192"} << ShellEffect::SlowsStart << false;
}

// Applies a row's mutation to the shared skin, runs the check, and compares the single finding
// field by field.
void TstShellCheck::hostileSkins()
{
    QFETCH(Mutation, mutate);
    QFETCH(QString, file);
    QFETCH(ShellFault, fault);
    QFETCH(QStringList, args);
    QFETCH(ShellEffect, effect);
    QFETCH(bool, mended);

    // One clean skin for all rows: each row changes one file and puts it back.
    const QString folder = m_dir.path() + "/Skin/";
    // Only the first row builds the skin; later rows reuse it because each one puts back the file
    // it changed.
    if (!QFileInfo::exists(folder)) {
        QVERIFY(testdata::copyTree(testdata::sourceData() + "/Defaut/", folder));
        QVERIFY(testdata::writeBytes(folder + "skin.ini", kIniHead));
        // The base must give no finding, so that the single finding in a row can only come from
        // that row's change.
        QVERIFY(library::checkSkinForShell(folder).empty());
    }
    const QByteArray original = testdata::readAll(folder + file);
    QVERIFY(!original.isEmpty());
    // The guard restores the file even when a QCOMPARE below fails and returns early, so a failing
    // row does not carry its fault into later rows.
    const auto restore = qScopeGuard([&] { testdata::writeBytes(folder + file, original); });
    mutate(folder);

    const std::vector<ShellFinding> findings = library::checkSkinForShell(folder);
    QCOMPARE(findings.size(), std::size_t(1));
    const ShellFinding &f = findings.front();
    QCOMPARE(f.file, file);
    QCOMPARE(f.fault, fault);
    QCOMPARE(f.args, args);
    QCOMPARE(f.effect, effect);
    QCOMPARE(f.mendedBySave, mended);
}

void TstShellCheck::bundledSkinsGiveNone_data()
{
    // One row for the default skin, then one for each folder under Collection.
    QTest::addColumn<QString>("folder");
    QTest::newRow("Defaut") << testdata::sourceData() + "/Defaut/";
    for (const QString &skin : QDir(testdata::sourceData() + "/Collection").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QTest::newRow(qPrintable(skin)) << testdata::collectionSkin(skin);
}

void TstShellCheck::bundledSkinsGiveNone()
{
    QFETCH(QString, folder);
    QStringList lines;
    // Texts are collected rather than counted, so a failure prints each finding with its file and
    // sentence.
    for (const ShellFinding &f : library::checkSkinForShell(folder))
        lines << f.file + ": " + library::shellFindingText(f, InterfaceTexts::builtIn());
    QCOMPARE(lines, QStringList{});
}

// Every finding reads as a sentence in both languages: no placeholder left, no empty text.
void TstShellCheck::everyFindingHasItsText()
{
    // English starts from the built-in texts and is then overlaid with the messages from
    // English.ini.
    InterfaceTexts english = InterfaceTexts::builtIn();
    const auto content = languagefile::read(testdata::sourceData() + "/Language/English.ini");
    QVERIFY(content);
    languagefile::applyMessages(english, *content);

    // Four arguments fill the placeholders %1 to %4; a '%' still present in a text means a
    // placeholder was left unfilled.
    const QStringList four{"1", "2", "3", "4"};
    for (const InterfaceTexts &texts : {InterfaceTexts::builtIn(), english}) {
        // Walks integer values from 0 to SlowSound, so it covers every fault only if the enum
        // values are contiguous and SlowSound is the last.
        for (int fault = 0; fault <= int(ShellFault::SlowSound); ++fault) {
            const QString text = library::shellFindingText({"x.bmp", ShellFault(fault), four, ShellEffect::Halts, true}, texts);
            QVERIFY2(!text.isEmpty() && !text.contains('%'), qPrintable(text));
        }
        for (ShellEffect effect : {ShellEffect::RefusesSkin, ShellEffect::Halts, ShellEffect::ReadsOtherColour,
                                   ShellEffect::ShowsOtherText, ShellEffect::PlaysNoSound, ShellEffect::SlowsStart})
            QVERIFY(!library::shellEffectText(effect, texts).isEmpty());
    }
    // Pins one complete English sentence together with its argument.
    QCOMPARE(library::shellFindingText({"logo.bmp", ShellFault::BitDepth, {"16"}, ShellEffect::RefusesSkin, true}, english),
             QStringLiteral("16 bits per pixel (the shell reads 8 or 24)"));
}

// What a save would write: a long value typed in the editor halts the shell, a long value
// of a key kept as six characters cannot be typed that long, and a menu background line
// without its ";" is a line without "=".
void TstShellCheck::haltingKeysOfASave()
{
    SkinModel model;
    model.setSetting("Title", QString(150, 'T'));
    model.setSetting("Author", QString(127, 'a'));
    model.setSetting("LastUpdate", QString(128, '1'));
    const QStringList lines =
        SkinIniLines(model, SkinIniLayout::Sp4, InterfaceTexts::builtIn(), programVersionCaption(), webaddress::forum());
    QCOMPARE(library::haltingSkinIniKeys(lines), (QStringList{"Title", "LastUpdate"}));
    QVERIFY(library::shellHaltsOnValue(QString(128, 'x')));
    QVERIFY(!library::shellHaltsOnValue(QString(127, 'x')));

    // A key of every window rectangle is named with its section.
    WindowRect help = model.windowRect(1);
    // A 300-character y in window rectangle 1, which the result names by its section,
    // OverrideWindowRect_Help.
    help.y = QString(300, '7');
    model.setWindowRect(1, help);
    const QStringList rects =
        SkinIniLines(model, SkinIniLayout::Sp4, InterfaceTexts::builtIn(), programVersionCaption(), webaddress::forum());
    QCOMPARE(library::haltingSkinIniKeys(rects),
             (QStringList{"Title", "LastUpdate", "[OverrideWindowRect_Help] y"}));
    // Copying rectangle 0 over rectangle 1 removes the long y before the next stage.
    model.setWindowRect(1, model.windowRect(0));

    // Short values again, so the lines built at 280 halt only because of the menu background.
    model.setSetting("Title", "T");
    model.setSetting("LastUpdate", "1");
    // An empty list of lines yields no keys.
    QCOMPARE(library::haltingSkinIniKeys(lines.mid(0, 0)), QStringList{});
    // A menu background value without its ";" is reported by its whole text, since it has no key
    // to name.
    model.setSetting("menu_background", "fond sans point-virgule");
    const QStringList again =
        SkinIniLines(model, SkinIniLayout::Sp4, InterfaceTexts::builtIn(), programVersionCaption(), webaddress::forum());
    QCOMPARE(library::haltingSkinIniKeys(again), QStringList{"fond sans point-virgule"});
}

// No GUI application is created; QImage and QBuffer work without one.
QTEST_GUILESS_MAIN(TstShellCheck)
#include "tst_shellcheck.moc"
