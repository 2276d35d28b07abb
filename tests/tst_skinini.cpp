/*
 * Tests ReadSkinIni, which reads a skin.ini into a SkinModel, by writing small files into a
 * temporary skin folder and checking single fields afterwards. Before reading, models are often
 * filled with "prev", so any field the reader did not write still shows that value. The tests
 * cover key and section matching, colour keys cut to six characters, menu markers, the ";URL" and
 * ";PLM" lines, and line endings with Windows-1252 text. They also cover the fallback to the
 * default folder's skin.ini, links, unreadable files, and oversized input. Each ReadSkinIni call
 * first resets some state (version mark, address, MWC_ICOSelect, indicators), which later reads on
 * the same model reveal.
 */
#include "platform/WebAddresses.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinModel.h"
#include "support/HostileFolder.h"
#include "support/TestData.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

using State = SkinModel::ReportState;
using Colour = SkinModel::UrlButtonColour;

// A marker value: any field still reading "prev" after a read was left alone by the reader.
const QString kPrev = QStringLiteral("prev");

// A model whose every setting and rectangle value reads "prev", so that "left alone" shows.
void fillPrevious(SkinModel &model)
{
    // Covers every setting name the model lists, so a row can name any key.
    for (const QString &setting : SkinModel::settingNames())
        model.setSetting(setting, kPrev);
    // Sets all four fields of each rectangle, so partial writes show.
    for (int r = 0; r < SkinModel::windowRectCount(); ++r)
        model.setWindowRect(r, {kPrev, kPrev, kPrev, kPrev});
}

// A setting by name, or "rect:<section index>:<field index>", "VersionMark".
QString valueOf(const SkinModel &model, const QString &field)
{
    // "rect:1:0" reads windowRect(1).field(0). The rows show that index 1 is the Help section,
    // field 0 is x, field 1 is y and field 3 is h.
    if (field.startsWith(QLatin1String("rect:"))) {
        const QStringList parts = field.split(QLatin1Char(':'));
        return model.windowRect(parts[1].toInt()).field(parts[2].toUInt());
    }
    if (field == QLatin1String("VersionMark"))
        return model.versionMark();
    return model.setting(field);
}

// Every line, including the last, ends in CR LF.
QByteArray crlf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

// A skin folder and a default folder in a temporary directory.
class Folders
{
public:
    // Creates Collection/Blue and Defaut, so a skin whose title falls back to its folder name
    // reads "Blue".
    Folders()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Collection/Blue"));
        QDir(m_dir.path()).mkpath(QStringLiteral("Defaut"));
    }
    // Both folders end in "/", so file names are appended directly.
    QString skinFolder() const { return m_dir.path() + QStringLiteral("/Collection/Blue/"); }
    QString defaultFolder() const { return m_dir.path() + QStringLiteral("/Defaut/"); }

    // Stops the whole run on a short or failed write rather than letting a row test a file that is
    // not there. It returns the path so callers can use it inline.
    static QString write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture %s", qPrintable(path));
        return path;
    }

    // Writes `bytes` as the skin's skin.ini and reads it into `model`.
    ReadSkinIniResult read(SkinModel &model, const QByteArray &bytes, const QString &fileName = QStringLiteral("skin.ini")) const
    {
        // The source folder and ini path are set before ReadSkinIni, which reads from them; the
        // default folder and program page are passed for the fallback and the default address.
        model.setSourceFolder(skinFolder());
        model.setIniPath(write(skinFolder() + fileName, bytes));
        return ReadSkinIni(model, defaultFolder(), webaddress::programPage());
    }

private:
    // Removed with the Folders object, so each test starts from empty folders.
    QTemporaryDir m_dir;
};

} // namespace

class TstSkinIni : public QObject
{
    Q_OBJECT

private slots:
    void lineRules_data();
    void lineRules();
    void versionMark();
    void addressRule_data();
    void addressRule();
    void lineEndingsAndCodePage_data();
    void lineEndingsAndCodePage();
    void absentKeysKeepTheirValues();
    void skinIniFoundRegardlessOfCase();
    void missingIniPathFallsBackToDefault();
    void unreadableFileChangesNoSetting();
    void linkedSkinIniIsNotRead();
    void unreadableOwnSkinIniIsAnError();
    void shellStyleFile();
    void hostileInput();
};

void TstSkinIni::lineRules_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const QString info = QStringLiteral("[SkinInfo]");
    const QString colours = QStringLiteral("[ColorCoordination]");
    auto row = [](const char *tag, QStringList lines, const QString &field, const QString &expected) {
        QTest::newRow(tag) << lines << field << expected;
    };

    // Whole values against first-six values; the cut comes before the trimming.
    row("first6 cuts a comment", {colours, "ClientBG=00FF00 ; fond"}, "ClientBG", "00FF00");
    row("whole keeps a comment", {colours, "DesktopBG=00FF00 ; fond"}, "DesktopBG", "00FF00 ; fond");
    // The first six characters of " 00FF00" are " 00FF0", and trimming then gives "00FF0".
    row("cut before trim", {colours, "ClientBG= 00FF00"}, "ClientBG", "00FF0");
    // Only spaces are trimmed: the leading TAB stays, while the two trailing spaces go.
    row("whole trims spaces only", {colours, "ProgressEnd=\t00FF00  "}, "ProgressEnd", "\t00FF00");
    row("menu key first6", {colours, "MWC_MenuText=C89272FF"}, "MWC_MenuText", "C89272");
    // The value stops at the next "=", so "Ma=Skin" gives "Ma".
    row("value ends at next =", {info, "Title=Ma=Skin"}, "Title", "Ma");
    row("empty value", {info, "Title="}, "Title", "");
    // A line without "=" is skipped, leaving the previous value.
    row("no separator skipped", {info, "Title"}, "Title", kPrev);
    // "Title " with its space does not match Title, so the line sets nothing.
    row("head never trimmed", {info, "Title =x"}, "Title", kPrev);
    row("leading space in head", {info, " Title=x"}, "Title", kPrev);
    // Lower-case "desktopbg" matches no setting: reading it gives an empty string, and DesktopBG
    // keeps "prev".
    row("keys keep their case", {colours, "desktopbg=123456"}, "desktopbg", "");
    row("keys keep their case 2", {colours, "desktopbg=123456"}, "DesktopBG", kPrev);

    // Sections: two must match exactly, the ten rectangles are compared trimmed.
    row("SkinInfo header with trailing space", {"[SkinInfo] ", "Title=x"}, "Title", kPrev);
    row("rect header with trailing space", {"[OverrideWindowRect_Help] ", "x=12"}, "rect:1:0", "12");
    row("rect header with leading space", {" [OverrideWindowRect_DateTime]", "h=-1"}, "rect:9:3", "-1");
    row("rect value before any header", {"x=12"}, "rect:0:0", kPrev);
    // Both ends are trimmed but the inner space stays: " 1 2 " gives "1 2".
    row("rect value whole", {"[OverrideWindowRect_Progress]", "y= 1 2 "}, "rect:6:1", "1 2");
    row("key of another section", {info, "DesktopBG=123456"}, "DesktopBG", kPrev);
    row("info key in colour section", {colours, "Title=x"}, "Title", kPrev);
    // Once the About rectangle section opens, colour keys no longer apply.
    row("section switch leaves the old one", {colours, "[OverrideWindowRect_About]", "ClientBG=123456"}, "ClientBG", kPrev);
    row("key before any section", {"Title=x"}, "Title", kPrev);

    // Menu markers and the menu background line: whole line, no trimming.
    row("marker alone", {colours, ";MWC_MenuText"}, "MWC_MenuText", ";MWC_MenuText");
    // A later key line replaces the marker's value.
    row("marker then key", {colours, ";MWC_MenuText", "MWC_MenuText=C89272"}, "MWC_MenuText", "C89272");
    // With a trailing space the line is only a comment.
    row("marker with a space is a comment", {colours, ";MWC_MenuText "}, "MWC_MenuText", kPrev);
    row("colour key has no marker", {colours, ";ClientBG"}, "ClientBG", kPrev);
    row("marker of ICOSelect", {colours, ";MWC_ICOSelect"}, "MWC_ICOSelect", ";MWC_ICOSelect");
    row("marker outside its section", {info, ";MWC_MenuText"}, "MWC_MenuText", kPrev);
    // Only this exact text sets menu_background, as the next row shows.
    row("menu background line", {colours, ";menu background file name:submenu.bmp,size:170*170"},
        "menu_background", ";menu background file name:submenu.bmp,size:170*170");
    row("other menu background text", {colours, ";menu background file name:other.bmp"}, "menu_background", kPrev);

    // MWC_ICOSelect starts every reading empty and ends with a value.
    row("ICOSelect absent", {colours}, "MWC_ICOSelect", "000000");
    row("ICOSelect empty", {colours, "MWC_ICOSelect="}, "MWC_ICOSelect", "000000");
    row("ICOSelect given", {colours, "MWC_ICOSelect=FF00FF"}, "MWC_ICOSelect", "FF00FF");
}

void TstSkinIni::lineRules()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    Folders folders;
    SkinModel model;
    fillPrevious(model);
    const ReadSkinIniResult result = folders.read(model, crlf(lines));
    // Every row reads the skin's own file, never the default.
    QVERIFY(result.opened);
    QVERIFY(!result.defaultUsed);
    QCOMPARE(valueOf(model, field), expected);
}

void TstSkinIni::versionMark()
{
    Folders folders;
    SkinModel model;
    // Before any section, and with its value trimmed.
    folders.read(model, crlf({";PLM= 2.10B ", "[SkinInfo]", "Title=x"}));
    QCOMPARE(model.versionMark(), QStringLiteral("2.10B"));
    // Both the version mark and the skin.ini itself are reported as found.
    QCOMPARE(model.indicator("RPLM"), State::Found);
    QCOMPARE(model.indicator("Rskin"), State::Found);

    // A later file without the line clears it; ";PLM" alone is skipped.
    folders.read(model, crlf({";PLM", "[SkinInfo]"}));
    QCOMPARE(model.versionMark(), QString());
    QCOMPARE(model.indicator("RPLM"), State::DefaultUsed);
}

void TstSkinIni::addressRule_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("detected");
    QTest::addColumn<QString>("toWrite");
    QTest::addColumn<Colour>("button");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<State>("rurl");

    const QString page = webaddress::programPage();
    const QString other = QStringLiteral("https://www.example.net/skins/");

    // page is the address passed to ReadSkinIni; it is what gets written when nothing else is
    // found.
    QTest::newRow("no address") << QStringList{"[SkinInfo]"} << "" << page << Colour::Grey << false << false << State::DefaultUsed;
    // The program's own page gives a cyan button that is not checked; any other address gives
    // light green and checked.
    QTest::newRow("own page") << QStringList{";URL>" + page} << page << page << Colour::Cyan << true << false << State::Found;
    QTest::newRow("other, trimmed") << QStringList{";URL>  " + other + " "} << other << other << Colour::LightGreen << true << true << State::Found;
    QTest::newRow("= form, in a section") << QStringList{"[ColorCoordination]", ";URL=" + other} << other << other << Colour::LightGreen << true << true << State::Found;
    QTest::newRow("> form ends at next >") << QStringList{";URL>http://a.example>b"} << "http://a.example" << "http://a.example" << Colour::LightGreen << true << true << State::Found;
    QTest::newRow("= form ends at next =") << QStringList{";URL=http://a.example/?q=1"} << "http://a.example/?q" << "http://a.example/?q" << Colour::LightGreen << true << true << State::Found;
    QTest::newRow("empty address") << QStringList{";URL>"} << "" << page << Colour::Grey << false << false << State::DefaultUsed;
    // A later empty address turns the button grey and RURL to DefaultUsed, but the earlier address
    // stays detected and is still written.
    QTest::newRow("empty after other") << QStringList{";URL>" + other, ";URL> "} << other << other << Colour::Grey << true << false << State::DefaultUsed;
    QTest::newRow("no separator") << QStringList{";URL"} << "" << page << Colour::Grey << false << false << State::DefaultUsed;
    // ";url" in lower case is not recognised.
    QTest::newRow("case matters") << QStringList{";url>" + other} << "" << page << Colour::Grey << false << false << State::DefaultUsed;
}

void TstSkinIni::addressRule()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, detected);
    QFETCH(QString, toWrite);
    QFETCH(Colour, button);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(State, rurl);

    Folders folders;
    SkinModel model;
    // A previous reading's address must not survive into this one.
    folders.read(model, crlf({";URL>https://old.example/"}));
    QVERIFY(model.checkUrl());

    folders.read(model, crlf(lines));
    QCOMPARE(model.detectedUrl(), detected);
    QCOMPARE(model.urlToWrite(), toWrite);
    QCOMPARE(model.urlButtonColour(), button);
    QCOMPARE(model.urlButtonEnabled(), enabled);
    QCOMPARE(model.checkUrl(), checked);
    QCOMPARE(model.indicator("RURL"), rurl);
}

void TstSkinIni::lineEndingsAndCodePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");

    // Each ending style must split the same way, so both the title and the About rectangle's x=5
    // are found.
    QTest::newRow("CR LF") << QByteArray("[SkinInfo]\r\nTitle=T\r\n[OverrideWindowRect_About]\r\nx=5\r\n") << "T";
    QTest::newRow("CR alone") << QByteArray("[SkinInfo]\rTitle=T\r[OverrideWindowRect_About]\rx=5\r") << "T";
    QTest::newRow("LF alone") << QByteArray("[SkinInfo]\nTitle=T\n[OverrideWindowRect_About]\nx=5\n") << "T";
    QTest::newRow("no final line end") << QByteArray("[SkinInfo]\r\nTitle=T\r\n[OverrideWindowRect_About]\r\nx=5") << "T";
    // Blank lines and a CR LF split across LF and CR produce no stray keys.
    QTest::newRow("mixed, blank lines") << QByteArray("\r\n\n[SkinInfo]\n\r\rTitle=T\r\n\r\n[OverrideWindowRect_About]\rx=5") << "T";
    // Bytes above 0x7F are read as Windows-1252: 0x80 and 0x9C give "€" and "œ", which Latin-1
    // would not.
    QTest::newRow("Windows-1252") << QByteArray("[SkinInfo]\r\nTitle=\xE9\x80\x9C\r\n[OverrideWindowRect_About]\r\nx=5") << QString::fromUtf8("é€œ");
    // The string length of 3 keeps the NUL inside the expected text.
    QTest::newRow("NUL kept in a value") << QByteArray("[SkinInfo]\r\nTitle=A") + '\0' + QByteArray("B\r\n[OverrideWindowRect_About]\r\nx=5")
                                         << QString::fromUtf8("A\0B", 3);
}

void TstSkinIni::lineEndingsAndCodePage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);

    Folders folders;
    SkinModel model;
    QVERIFY(folders.read(model, bytes).opened);
    QCOMPARE(model.setting("Title"), title);
    // Rectangle 0 is the About section, so x=5 shows that the lines after Title were split
    // correctly.
    QCOMPARE(model.windowRect(0).x, QStringLiteral("5"));
}

void TstSkinIni::absentKeysKeepTheirValues()
{
    Folders folders;
    SkinModel model;
    folders.read(model, crlf({"[SkinInfo]", "Title=First", "Author=A", "[ColorCoordination]", "ScrollBar=112233",
                              "ClientBG=445566", "MWC_ICOSelect=ABCDEF", "[OverrideWindowRect_About]", "x=1", "y=2"}));
    // MWC_ICOSelect is taken from the file when it is given.
    QCOMPARE(model.setting("MWC_ICOSelect"), QStringLiteral("ABCDEF"));

    // What the user typed since stays too: a file that names no title leaves the one typed.
    model.setSetting("Title", "Typed");
    folders.read(model, crlf({"[SkinInfo]", "Author=B", "[ColorCoordination]", "ClientBG=778899",
                              "[OverrideWindowRect_About]", "y=3"}));
    QCOMPARE(model.setting("Title"), QStringLiteral("Typed"));
    QCOMPARE(model.setting("Author"), QStringLiteral("B"));
    QCOMPARE(model.setting("ScrollBar"), QStringLiteral("112233"));
    QCOMPARE(model.setting("ClientBG"), QStringLiteral("778899"));
    // x keeps 1 from the first read, y takes 3, and w and h stay empty because no read set them.
    QCOMPARE(model.windowRect(0), (WindowRect{"1", "3", "", ""}));
    // The second file lacks MWC_ICOSelect, so the per-read reset brings it back to "000000".
    QCOMPARE(model.setting("MWC_ICOSelect"), QStringLiteral("000000"));
}

void TstSkinIni::skinIniFoundRegardlessOfCase()
{
    Folders folders;
    SkinModel model;
    // Written as SKIN.INI while the ini path names skin.ini, so the reader must match the name
    // regardless of case.
    Folders::write(folders.skinFolder() + "SKIN.INI", crlf({"[SkinInfo]", "Title=Upper"}));
    model.setSourceFolder(folders.skinFolder());
    model.setIniPath(folders.skinFolder() + "skin.ini");
    const ReadSkinIniResult result = ReadSkinIni(model, folders.defaultFolder(), webaddress::programPage());
    QVERIFY(result.opened);
    QVERIFY(!result.defaultUsed);
    QCOMPARE(model.setting("Title"), QStringLiteral("Upper"));
    QCOMPARE(model.indicator("Rskin"), State::Found);
}

void TstSkinIni::missingIniPathFallsBackToDefault()
{
    Folders folders;
    // The default skin.ini, in upper case as a save writes it.
    const QString defaultIni = Folders::write(folders.defaultFolder() + "SKIN.INI",
        crlf({";PLM=Palomir 2.10B", ";URL>https://www.example.net/", "[SkinInfo]", "Title=Defaut", "Author=Someone",
              "LastUpdate=2009/3/7", "[ColorCoordination]", "DesktopBG=123456"}));
    SkinModel model;
    fillPrevious(model);
    model.setSourceFolder(folders.skinFolder());
    model.setIniPath(folders.skinFolder() + "skin.ini");

    const ReadSkinIniResult result = ReadSkinIni(model, folders.defaultFolder(), webaddress::programPage());
    QVERIFY(result.opened);
    QVERIFY(result.defaultUsed);
    // Both the result and the model now point at the default file.
    QCOMPARE(result.path, defaultIni);
    QCOMPARE(model.iniPath(), defaultIni);
    // The title comes from the skin folder's name, and Author, LastUpdate and the version mark are
    // not taken from the default.
    QCOMPARE(model.setting("Title"), QStringLiteral("Blue"));
    QCOMPARE(model.setting("Author"), QString());
    QCOMPARE(model.setting("LastUpdate"), QString());
    QCOMPARE(model.versionMark(), QString());
    QCOMPARE(model.indicator("RPLM"), State::DefaultUsed);
    QCOMPARE(model.indicator("Rskin"), State::DefaultUsed);
    // The rest of the default file is read as usual, its address included.
    QCOMPARE(model.setting("DesktopBG"), QStringLiteral("123456"));
    // Keys the default file does not name keep their previous values.
    QCOMPARE(model.setting("ClientBG"), kPrev);
    QCOMPARE(model.setting("MWC_ICOSelect"), QStringLiteral("000000"));
    QCOMPARE(model.indicator("RURL"), State::Found);

    // An empty IniPath falls back the same way.
    model.setIniPath(QString());
    // An empty path is treated like a missing file.
    QVERIFY(ReadSkinIni(model, folders.defaultFolder(), webaddress::programPage()).defaultUsed);
}

void TstSkinIni::unreadableFileChangesNoSetting()
{
    // With no skin.ini in either folder, the read fails but still reports the default as used.
    Folders folders; // no skin.ini anywhere
    SkinModel model;
    fillPrevious(model);
    // State set here is expected to be reset by the read even though no file is opened.
    model.setVersionMark("old");
    model.setCheckUrl(true);
    model.setUrlButton(Colour::LightGreen, true);
    model.setIndicator("RURL", State::Found);
    model.setSourceFolder(folders.skinFolder());
    model.setIniPath(folders.skinFolder() + "skin.ini");

    const ReadSkinIniResult result = ReadSkinIni(model, folders.defaultFolder(), webaddress::programPage());
    QVERIFY(!result.opened);
    QVERIFY(result.defaultUsed);
    QVERIFY(!result.error.isEmpty());
    // No setting changes when nothing could be read.
    for (const QString &setting : SkinModel::settingNames())
        QCOMPARE(model.setting(setting), kPrev);
    // Only the resets made before opening remain.
    QCOMPARE(model.versionMark(), QString());
    QVERIFY(!model.checkUrl());
    QCOMPARE(model.urlButtonColour(), Colour::Grey);
    QVERIFY(!model.urlButtonEnabled());
    QCOMPARE(model.urlToWrite(), webaddress::programPage());
    QCOMPARE(model.indicator("Rskin"), State::DefaultUsed);
    QCOMPARE(model.indicator("RPLM"), State::DefaultUsed);
    QCOMPARE(model.indicator("RURL"), State::DefaultUsed);
}

// A skin.ini that is a link, whatever its case, is not read: the default stands in.
void TstSkinIni::linkedSkinIniIsNotRead()
{
    // Both spellings are tried, each with fresh folders, so the earlier link does not get in the
    // way.
    for (const QString &name : {QStringLiteral("skin.ini"), QStringLiteral("SKIN.INI")}) {
        Folders folders;
        QTemporaryDir outside;
        const QString target = Folders::write(outside.filePath("profile"), crlf({"[SkinInfo]", "Title=Outside", "Author=Them"}));
        Folders::write(folders.defaultFolder() + "skin.ini", crlf({"[SkinInfo]", "Title=Defaut", "Author=Default"}));
        // The link points to a file outside the skin folder.
        QVERIFY(QFile::link(target, folders.skinFolder() + name));
        SkinModel model;
        model.setSourceFolder(folders.skinFolder());
        model.setIniPath(folders.skinFolder() + "skin.ini");

        const ReadSkinIniResult result = ReadSkinIni(model, folders.defaultFolder(), webaddress::programPage());
        QVERIFY(result.opened);
        QVERIFY(result.defaultUsed);
        // The skipped link is reported, and the default file is read instead.
        QCOMPARE(result.linkSkipped, folders.skinFolder() + name);
        QCOMPARE(result.path, folders.defaultFolder() + "skin.ini");
        // As with a missing file, the title comes from the folder name and Author is empty.
        QCOMPARE(model.setting("Title"), QStringLiteral("Blue"));
        QCOMPARE(model.setting("Author"), QString());
        QCOMPARE(model.indicator("Rskin"), State::DefaultUsed);
    }
}

// A skin.ini that is there but cannot be read is an error, not "found", and changes nothing.
void TstSkinIni::unreadableOwnSkinIniIsAnError()
{
    // Root can read a file without read permission, so the case cannot be built.
    if (hostile::runningAsRoot())
        QSKIP("permissions do not stop root: an unreadable file cannot be made");
    Folders folders;
    const QString ini = Folders::write(folders.skinFolder() + "skin.ini", crlf({"[SkinInfo]", "Title=Hidden"}));
    // Only write permission stays, so the file exists but cannot be opened for reading.
    QVERIFY(QFile::setPermissions(ini, QFileDevice::WriteOwner));
    SkinModel model;
    fillPrevious(model);
    model.setSourceFolder(folders.skinFolder());
    model.setIniPath(ini);

    const ReadSkinIniResult result = ReadSkinIni(model, folders.defaultFolder(), webaddress::programPage());
    QVERIFY(!result.opened);
    // Unlike a missing file, an unreadable one does not fall back to the default.
    QVERIFY(!result.defaultUsed);
    QVERIFY(!result.error.isEmpty());
    // Rskin stays NotDealt, unlike the DefaultUsed of a missing file.
    QCOMPARE(model.indicator("Rskin"), State::NotDealt);
    QCOMPARE(model.setting("Title"), kPrev);
}

// A file as the shell's own skins write it: spaces, comments, a key without "=", and
// sections the reader does not know.
void TstSkinIni::shellStyleFile()
{
    // The fixture is read as raw bytes and passed through Folders::read as a skin.ini.
    QFile file(testdata::fixture("skinini/shell_style.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    Folders folders;
    SkinModel model;
    fillPrevious(model);
    QVERIFY(folders.read(model, file.readAll()).opened);

    QCOMPARE(model.setting("Title"), QStringLiteral("Sakura"));
    QCOMPARE(model.setting("Author"), QStringLiteral("mio"));
    QCOMPARE(model.setting("LastUpdate"), QStringLiteral("2008/11/23"));
    // DesktopBG is read whole, so its comment stays in the value.
    QCOMPARE(model.setting("DesktopBG"), QStringLiteral("F8E0E8 ; desktop"));
    QCOMPARE(model.setting("TitleA_Text"), QStringLiteral("FFFFFF"));
    QCOMPARE(model.setting("ClientBG"), QStringLiteral("-1"));
    QCOMPARE(model.setting("ScrollBar"), kPrev); // commented out
    // The marker line sets this menu key, since the fixture gives no value for it.
    QCOMPARE(model.setting("MWC_MenuSelectBG"), QStringLiteral(";MWC_MenuSelectBG"));
    QCOMPARE(model.setting("MWC_MenuText"), QStringLiteral("402030"));
    QCOMPARE(model.setting("MWC_ICOSelect"), QStringLiteral("000000"));
    QCOMPARE(model.windowRect(3), (WindowRect{"0", "16", "256", "-1"}));
    // Only y is set in rectangle 9; the other fields keep "prev".
    QCOMPARE(model.windowRect(9), (WindowRect{kPrev, "170", kPrev, kPrev}));
    QCOMPARE(model.versionMark(), QString());
}

// Random bytes, NUL bytes and very long lines are read to the end without harm, and what
// follows them still counts.
void TstSkinIni::hostileInput()
{
    Folders folders;
    SkinModel model;

    // 50 MB of junk: only its first megabyte is read, up to the last line end in it. A key
    // within it is read; one after it is not.
    QByteArray junk(50 * 1024 * 1024, Qt::Uninitialized);
    // A fixed seed makes the junk identical on every run.
    QRandomGenerator generator(20090307);
    // Fills the buffer one 32-bit word at a time; 50 MB divides by 4 exactly.
    generator.fillRange(reinterpret_cast<quint32 *>(junk.data()), junk.size() / 4);
    const QByteArray inside = "\r\n[SkinInfo]\r\nTitle=Inside\r\n";
    // The inserted text ends 10 bytes before kSkinIniReadBytes, so its final line end falls inside
    // the bytes that are read.
    junk.replace(kSkinIniReadBytes - inside.size() - 10, inside.size(), inside);
    // This key lies past the read limit, so Author keeps "Before".
    junk += "\r\n[SkinInfo]\r\nAuthor=After\r\n";
    model.setSetting("Author", "Before");
    const ReadSkinIniResult cut = folders.read(model, junk);
    QVERIFY(cut.opened);
    QCOMPARE(model.setting("Title"), QStringLiteral("Inside"));
    QCOMPARE(model.setting("Author"), QStringLiteral("Before"));
    // Everything past the limit is ignored, plus the tail after the last line end within it, which
    // is at most the 10 random bytes after the inserted text.
    QVERIFY(cut.ignoredBytes > junk.size() - kSkinIniReadBytes);
    QVERIFY(cut.ignoredBytes <= junk.size() - kSkinIniReadBytes + 10);
    // Frees the 50 MB before the next case.
    junk.clear();

    const QByteArray longText(100000, 'A');
    // A 100000-character Title, a line of only "=", a line of NULs, long colour values, a line of
    // "[", an address of only ">" characters, and a ";PLM=" of spaces.
    QByteArray bytes = "[SkinInfo]\r\nTitle=" + longText + "\r\n" + QByteArray(100000, '=') + "\r\n"
        + QByteArray(100000, '\0') + "\r\n[ColorCoordination]\r\nClientBG=" + longText + "\r\nDesktopBG=" + longText
        + "\r\n" + QByteArray(100000, '[') + "\r\n;URL>" + QByteArray(100000, '>') + "\r\n;PLM=" + QByteArray(100000, ' ');
    QVERIFY(folders.read(model, bytes).opened);
    QCOMPARE(model.setting("Title"), QString::fromLatin1(longText));
    // ClientBG keeps only its first six characters, while DesktopBG keeps all of them.
    QCOMPARE(model.setting("ClientBG"), QStringLiteral("AAAAAA"));
    QCOMPARE(model.setting("DesktopBG").size(), longText.size());
    QCOMPARE(model.versionMark(), QString());
    // ";PLM=" followed by spaces trims to an empty mark but still counts as found, unlike ";PLM"
    // without "=".
    QCOMPARE(model.indicator("RPLM"), State::Found);
    // The address stops at its first ">", which leaves it empty.
    QCOMPARE(model.indicator("RURL"), State::DefaultUsed); // the address is empty
}

QTEST_GUILESS_MAIN(TstSkinIni)
#include "tst_skinini.moc"
