/*
 * Tests how language files are read: languagefile::parse turns lines into a LanguageFileContent
 * with a captions map and a messages map, languagefile::read decodes a file on disk before
 * parsing, and languagefile::applyMessages merges the messages into InterfaceTexts. After each
 * parse, checkShape asserts the same layout: the captions map holds every caption key, given or
 * not, and the messages map holds only message keys that a line actually gave. The table rows
 * spell out the line rules: a key is matched case-sensitively and only inside its own section, the
 * text ends at a second star, and a few label keys turn a slash into a line break.
 * i18n::languageOfName, which maps a file's name to a Qt language, is tested at the top.
 */
#include "i18n/LanguageFile.h"
#include "i18n/LanguageLocale.h"
#include "i18n/TextTable.h"
#include "platform/TextFile.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keys in the table are plain Latin-1 text, so fromLatin1 with the view's explicit length converts
// them; the view need not end in a NUL.
QString name(const i18n::TextKey &key) { return QString::fromLatin1(key.key.data(), qsizetype(key.key.size())); }

// False both for a message key and for a name that is not in the key table at all.
bool isCaption(const QString &key)
{
    const i18n::TextKey *entry = i18n::findTextKey(key.toStdString());
    return entry && entry->kind == i18n::KeyKind::Caption;
}

// Every caption key is present, nothing else is, and no message key strays among them.
void checkShape(const LanguageFileContent &content)
{
    // The caption map always has exactly 145 entries, even after parsing no lines at all, so parse
    // must fill in every caption key up front and add nothing else.
    QCOMPARE(content.captions.size(), 145);
    for (auto it = content.captions.cbegin(); it != content.captions.cend(); ++it)
        QVERIFY2(isCaption(it.key()), qPrintable(it.key()));
    // A message key turns up only when a line gave it, so this loop only checks that nothing
    // foreign got in.
    for (auto it = content.messages.cbegin(); it != content.messages.cend(); ++it) {
        const i18n::TextKey *entry = i18n::findTextKey(it.key().toStdString());
        QVERIFY2(entry && entry->kind == i18n::KeyKind::Message, qPrintable(it.key()));
    }
}

} // namespace

class TstLanguageFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own texts follow the language a file is named after.
    void languageOfFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language"); // AnyLanguage: none
        QTest::newRow("Francais") << "Francais" << int(QLocale::French);
        QTest::newRow("Français") << QString::fromUtf8("Français") << int(QLocale::French);
        QTest::newRow("French") << "French" << int(QLocale::French);
        QTest::newRow("Deutsch") << "Deutsch" << int(QLocale::German);
        QTest::newRow("english lower case") << "english" << int(QLocale::English);
        QTest::newRow("Espanol") << "Espanol" << int(QLocale::Spanish);
        // A name that matches no language gives an empty optional, which value_or turns into
        // AnyLanguage, the expected value for these two rows.
        QTest::newRow("made up") << "Klingon2" << int(QLocale::AnyLanguage);
        QTest::newRow("empty") << "" << int(QLocale::AnyLanguage);
    }
    void languageOfFileName()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        QCOMPARE(int(i18n::languageOfName(name).value_or(QLocale::AnyLanguage)), language);
    }

    void emptyFile()
    {
        // With no lines, the captions are all present but empty and the messages map has no
        // entries: absence is how "not given" shows for messages.
        const LanguageFileContent content = languagefile::parse({});
        checkShape(content);
        for (const QString &value : content.captions)
            QVERIFY(value.isEmpty());
        QVERIFY(content.messages.isEmpty());
    }

    // One key read out of a small file; `given` false means the key is not given
    // (a caption key then stays empty, a message key is absent).
    void lines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("value");

        QTest::newRow("plain") << QStringList{"[Tabs]", "Onglet01*Accueil"} << "Onglet01" << true << "Accueil";
        QTest::newRow("message") << QStringList{"[CodeText]", "Code01044*Options saved."} << "Code01044" << true
                                 << "Options saved.";
        QTest::newRow("value untrimmed") << QStringList{"[Tabs]", "Onglet01*  two  words "} << "Onglet01" << true
                                         << "  two  words ";
        QTest::newRow("empty lines skipped") << QStringList{"", "[Tabs]", "", "Onglet01*a", ""} << "Onglet01"
                                             << true << "a";
        // Keys are matched case-sensitively, so "onglet01" is an unknown key and the line is
        // dropped.
        QTest::newRow("other case") << QStringList{"[Tabs]", "onglet01*x"} << "Onglet01" << false << "";
        // The key is not trimmed: "Onglet01 " is not a known key.
        QTest::newRow("space before star") << QStringList{"[Tabs]", "Onglet01 *x"} << "Onglet01" << false << "";
        // The text ends at the second star; everything from that star on is lost.
        QTest::newRow("second star cuts") << QStringList{"[Tabs]", "Onglet01*kept*dropped*too"} << "Onglet01"
                                          << true << "kept";
        QTest::newRow("star and nothing") << QStringList{"[CodeText]", "Code01044*"} << "Code01044" << true << "";
        // A later line with nothing after the star still overrides an earlier text, leaving it
        // empty but present.
        QTest::newRow("star and nothing blanks earlier")
            << QStringList{"[Tabs]", "Onglet01*a", "Onglet01*"} << "Onglet01" << true << "";
        // A line without a star gives no key at all, not even an empty one.
        QTest::newRow("no star ignored") << QStringList{"[CodeText]", "Code01044"} << "Code01044" << false << "";
        QTest::newRow("no star keeps earlier") << QStringList{"[Tabs]", "Onglet01*a", "Onglet01"} << "Onglet01"
                                               << true << "a";
        // A known key counts only under its own section header; the same line under another header
        // is ignored.
        QTest::newRow("key of another section") << QStringList{"[Title]", "Onglet01*x"} << "Onglet01" << false << "";
        QTest::newRow("message key in another section")
            << QStringList{"[Comment]", "Code01044*x"} << "Code01044" << false << "";
        // Key lines before the first header have no current section and are dropped.
        QTest::newRow("before any section") << QStringList{"Onglet01*x", "[Title]"} << "Onglet01" << false << "";
        // A header followed by a star and more text is still taken as the header, so the key below
        // it is read.
        QTest::newRow("section line with a star") << QStringList{"[Tabs]*note", "Onglet01*x"} << "Onglet01" << true
                                                  << "x";
        // Headers must match exactly, in case and with no leading space; an unrecognised header
        // leaves no section in force, so the key under it is dropped.
        QTest::newRow("section line other case") << QStringList{"[tabs]", "Onglet01*x"} << "Onglet01" << false << "";
        QTest::newRow("section line with space") << QStringList{" [Tabs]", "Onglet01*x"} << "Onglet01" << false
                                                 << "";
        QTest::newRow("section changes") << QStringList{"[Tabs]", "[Title]", "Onglet01*x", "Titre01*y"} << "Titre01"
                                         << true << "y";
        // Reopening a section and giving the key again replaces the first text.
        QTest::newRow("later duplicate wins") << QStringList{"[Tabs]", "Onglet01*a", "[Title]", "[Tabs]",
                                                             "Onglet01*b"}
                                              << "Onglet01" << true << "b";
        // For a two-row label, the slash becomes CR LF: "logo.bmp/Taille" gives
        // "logo.bmp\r\nTaille".
        QTest::newRow("two rows") << QStringList{"[LigneText]", "Ligne02001*Nom du fichier: logo.bmp/Taille: 256x192"}
                                  << "Ligne02001" << true << "Nom du fichier: logo.bmp\r\nTaille: 256x192";
        // Only the first two slash-separated pieces are kept: "a/b/c/d" gives "a\r\nb".
        QTest::newRow("two rows, third piece dropped")
            << QStringList{"[LigneText]", "Ligne02001*a/b/c/d"} << "Ligne02001" << true << "a\r\nb";
        QTest::newRow("two rows, empty second") << QStringList{"[LigneText]", "Ligne04002*a/"} << "Ligne04002"
                                                << true << "a\r\n";
        QTest::newRow("two rows, no slash") << QStringList{"[LigneText]", "Ligne02001*plain"} << "Ligne02001"
                                            << true << "plain";
        // The second star cuts the text before the slash is looked at, so only "plain" remains.
        QTest::newRow("slash only after second star")
            << QStringList{"[LigneText]", "Ligne02001*plain*a/b"} << "Ligne02001" << true << "plain";
        // Ligne02002 is not a two-row key, so its slashes stay as written.
        QTest::newRow("slash kept elsewhere") << QStringList{"[LigneText]", "Ligne02002*a/b/c"} << "Ligne02002"
                                              << true << "a/b/c";
        QTest::newRow("NUL kept in text") << QStringList{"[Tabs]", QString("Onglet01*a") + QChar(0) + "b"}
                                          << "Onglet01" << true << QString("a") + QChar(0) + "b";
        // A NUL inside the key part makes the key unknown, so nothing is stored.
        QTest::newRow("NUL in key") << QStringList{"[Tabs]", QString("Onglet01") + QChar(0) + "*x"} << "Onglet01"
                                    << false << "";
    }

    void lines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, key);
        QFETCH(bool, given);
        QFETCH(QString, value);

        const LanguageFileContent content = languagefile::parse(lines);
        checkShape(content);
        // Captions are always present, so only their value is compared; for a message, its
        // presence must match `given`.
        if (isCaption(key)) {
            QCOMPARE(content.captions.value(key), given ? value : QString());
        } else {
            QCOMPARE(content.messages.contains(key), given);
            QCOMPARE(content.messages.value(key), value);
        }
    }

    // Exactly the eight file-name-and-size labels take a second row.
    void twoRowKeys()
    {
        // QCOMPARE on lists is order-sensitive, so these keys must appear in the same order as
        // they do in i18n::kTextKeys.
        const QStringList eight{"Ligne02001", "Ligne02003", "Ligne02004", "Ligne03001",
                                "Ligne03002", "Ligne03003", "Ligne04001", "Ligne04002"};
        // Every LigneText key gets the same "a/b" text, under a single header.
        QStringList lines{"[LigneText]"};
        for (const auto &key : i18n::kTextKeys) {
            if (key.section == i18n::Section::LigneText)
                lines << name(key) + "*a/b";
        }
        const LanguageFileContent content = languagefile::parse(lines);
        QStringList broken;
        for (const auto &key : i18n::kTextKeys) {
            if (key.section != i18n::Section::LigneText)
                continue;
            const auto &table = key.kind == i18n::KeyKind::Caption ? content.captions : content.messages;
            const QString value = table.value(name(key));
            // Any key outside the eight must keep the slash literally; any other value fails here
            // and names the key.
            QVERIFY2(value == "a\r\nb" || value == "a/b", qPrintable(name(key)));
            if (value == "a\r\nb")
                broken << name(key);
        }
        QCOMPARE(broken, eight);
    }

    // A file giving every key: each lands in its own table, in its own section only.
    void everyKey()
    {
        // One header is written each time the section changes, so keys that are grouped by section
        // in kTextKeys share a header; a section that comes back later simply gets its header
        // again.
        QStringList lines;
        for (const auto &key : i18n::kTextKeys) {
            const QString section = QString::fromLatin1(i18n::sectionLine(key.section).data(),
                                                        qsizetype(i18n::sectionLine(key.section).size()));
            if (lines.isEmpty() || lines.last() != section)
                lines << section;
            // Each text is the key followed by " text", e.g. "Onglet01 text", so a value stored
            // under the wrong key would not match.
            lines << name(key) + "*" + name(key) + " text";
        }
        const LanguageFileContent content = languagefile::parse(lines);
        checkShape(content);
        // 331 message entries alongside the 145 captions: every message key in the file was
        // stored.
        QCOMPARE(content.messages.size(), 331);
        for (const auto &key : i18n::kTextKeys) {
            const auto &table = key.kind == i18n::KeyKind::Caption ? content.captions : content.messages;
            QCOMPARE(table.value(name(key)), name(key) + " text");
        }
    }

    // Windows-1252 bytes and the three kinds of line end.
    void readFile()
    {
        // The fixture is Windows-1252 with mixed line ends; the expected values below are the
        // Unicode code points its bytes must decode to: an en dash, e with acute and the euro
        // sign.
        const auto content = languagefile::read(testdata::fixture("language/cp1252.ini"));
        QVERIFY(content);
        checkShape(*content);
        QCOMPARE(content->captions.value("Onglet01"), QStringLiteral("Accueil"));
        QCOMPARE(content->captions.value("Onglet02"), QStringLiteral("Composants \u2013 \u00e9cran"));
        QCOMPARE(content->messages.value("Code01044"), QStringLiteral("Options enregistr\u00e9es \u20ac"));
        QCOMPARE(content->captions.value("Ligne02001"),
                 QStringLiteral("Nom du fichier: logo.bmp\r\nTaille (en pixel): 256x192"));
        // The fixture gives one message key, so exactly one message entry is expected.
        QCOMPARE(content->messages.size(), 1);
    }

    void readFailures()
    {
        // Both a path that does not exist and a path that is a directory make read return an empty
        // optional.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(!languagefile::read(dir.filePath("missing.ini")));
        QVERIFY(!languagefile::read(dir.path()));
    }

    // A language replaces only the messages it gives; the built-in texts come back
    // for the keys that have one, and the others keep the language's text.
    void applyThenBuiltIn()
    {
        InterfaceTexts texts = InterfaceTexts::builtIn();
        const QString builtIn44 = texts.text("Code01044");
        const QString builtIn45 = texts.text("Code01045");

        // The parsed lines also give a caption key (Onglet01), which applyMessages must not copy
        // into the texts.
        languagefile::applyMessages(texts, languagefile::parse({"[CodeText]", "Code01044*Options saved.",
                                                                "[Command]", "CMD90*Diagnostic", "[Tabs]",
                                                                "Onglet01*Home"}));
        QCOMPARE(texts.text("Code01044"), QStringLiteral("Options saved."));
        QCOMPARE(texts.text("Code01045"), builtIn45);
        QCOMPARE(texts.text("CMD90"), QStringLiteral("Diagnostic"));
        QCOMPARE(texts.text("Onglet01"), QString()); // captions are not stored as messages

        // Applying an empty parse changes nothing: only messages that a file actually gives are
        // written.
        languagefile::applyMessages(texts, languagefile::parse({}));
        QCOMPARE(texts.text("Code01044"), QStringLiteral("Options saved."));

        // After the built-in texts come back, Code01044 returns to its built-in text but CMD90
        // still reads "Diagnostic", so CMD90 has no built-in text for loadBuiltInTexts to restore.
        texts.loadBuiltInTexts();
        QCOMPARE(texts.text("Code01044"), builtIn44);
        QCOMPARE(texts.text("CMD90"), QStringLiteral("Diagnostic"));
    }

    // Outside input: long lines and stray bytes go through without harm.
    void hostileInput()
    {
        // One line of 1 << 20 (1,048,576) slashes after a two-row key: its first two pieces are
        // empty, so the text is just "\r\n".
        QByteArray bytes = "[LigneText]\r\nLigne02001*";
        bytes += QByteArray(1 << 20, '/');
        bytes += "\r\n[Tabs]\r\nOnglet01*";
        // A line of a million stars: the text ends at the second star, so Onglet01 is given but
        // empty.
        bytes += QByteArray(1 << 20, '*');
        bytes += "\r\n";
        // 65,536 NUL bytes form a line with no star, which gives no key.
        bytes += QByteArray(1 << 16, '\0');
        // Stray high bytes before a star decode to a key name that is not in the table, so the
        // line is dropped.
        bytes += "\r\n\x81\x8d\x8f\x90\x9d\xff*\r\n[Title]";
        bytes += '\0'; // not a section line: [Tabs] stays current
        bytes += "\r\nOnglet02*ok";
        // textfile::splitLines cuts the raw bytes into lines first, as a file read would.
        const LanguageFileContent content = languagefile::parse(textfile::splitLines(bytes));
        checkShape(content);
        QCOMPARE(content.captions.value("Ligne02001"), QStringLiteral("\r\n"));
        QCOMPARE(content.captions.value("Onglet01"), QString());
        // Onglet02 comes after the broken "[Title]" line and is still read, because [Tabs]
        // remained the current section.
        QCOMPARE(content.captions.value("Onglet02"), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TstLanguageFile)
#include "tst_languagefile.moc"
