/*
 * Checks the compiled key table `i18n::kTextKeys` against fixed expectations: how many keys there
 * are of each kind, which keys carry a built-in text, how the keys group into sections,
 * exact-match lookup through `findTextKey`, and that the built-in texts decode to the expected
 * accented strings. `InterfaceTexts` is checked alongside the table. `builtIn()` must give the
 * same texts as the table, and `loadBuiltInTexts()` must leave alone the values of keys that have
 * no built-in text. Every slot reads the table directly, so no files are involved and the tests
 * run without a GUI.
 */
#include "i18n/InterfaceTexts.h"
#include "i18n/TextTable.h"

#include <QtTest>

using i18n::KeyKind;
using i18n::Section;

namespace {

// Table keys are views of Latin-1 names, so the conversion uses the stored size and does not rely
// on a terminating null.
QString name(const i18n::TextKey &key) { return QString::fromLatin1(key.key.data(), qsizetype(key.key.size())); }

} // namespace

class TstTextTable : public QObject
{
    Q_OBJECT

private slots:
    void counts()
    {
        int captions = 0, messages = 0, builtIn = 0, captionsWithText = 0;
        QStringList messagesWithoutText;
        // One pass tallies everything. Captions and messages split the whole table (145 + 331 =
        // 476), and no caption has text, so the 327 keys with text are the 331 messages minus the
        // four listed below.
        for (const auto &key : i18n::kTextKeys) {
            (key.kind == KeyKind::Caption ? captions : messages)++;
            if (!key.builtIn.empty())
                ++builtIn;
            if (key.kind == KeyKind::Caption && !key.builtIn.empty())
                ++captionsWithText;
            if (key.kind == KeyKind::Message && key.builtIn.empty())
                messagesWithoutText << name(key);
        }
        QCOMPARE(int(i18n::kTextKeys.size()), 476);
        QCOMPARE(captions, 145);
        QCOMPARE(messages, 331);
        QCOMPARE(builtIn, 327);
        QCOMPARE(captionsWithText, 0);
        // Names are appended while walking `kTextKeys`, so the expected list is in table order.
        QCOMPARE(messagesWithoutText, (QStringList{"Ligne11003", "CMD90", "Code01058", "Code01059"}));
        // A language file's reader takes names of 16 characters at most: a longer key could
        // never be read from one.
        for (const auto &key : i18n::kTextKeys)
            QVERIFY2(key.key.size() <= 16, key.key.data());
    }

    // Each section lists its keys as one run, in file order, with the expected kinds.
    void sections_data()
    {
        // One row per section: its header line, first and last key names, key count, and which
        // keys must be messages.
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("messageKeys"); // empty: the section's kind decides

        QTest::newRow("Tabs") << int(Section::Tabs) << "[Tabs]" << "Onglet01" << "Onglet14" << 14 << QStringList{};
        QTest::newRow("Title") << int(Section::Title) << "[Title]" << "Titre01" << "Titre12" << 12 << QStringList{};
        QTest::newRow("SubTitle") << int(Section::SubTitle) << "[SubTitle]" << "STitre01" << "STitreURL" << 48
                                  << QStringList{};
        QTest::newRow("LigneText") << int(Section::LigneText) << "[LigneText]" << "Ligne02001" << "Ligne11003" << 73
                                   << QStringList{"Ligne06001", "Ligne06002", "Ligne06003",
                                                  "Ligne11001", "Ligne11002", "Ligne11003"};
        QTest::newRow("Command") << int(Section::Command) << "[Command]" << "CMD01" << "CMDHabFichiers" << 153
                                 << QStringList{"*"};
        QTest::newRow("Skin") << int(Section::Skin) << "[Skin]" << "Skin01" << "Skin04" << 4 << QStringList{};
        QTest::newRow("CodeText") << int(Section::CodeText) << "[CodeText]" << "Code01001" << "Code09602" << 127
                                  << QStringList{"*"};
        QTest::newRow("Comment") << int(Section::Comment) << "[Comment]" << "Cmt01" << "Cmt45" << 45
                                 << QStringList{"*"};
    }

    void sections()
    {
        QFETCH(int, section);
        QFETCH(QString, line);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, count);
        QFETCH(QStringList, messageKeys);

        const auto s = Section(section);
        // `sectionLine` returns a Latin-1 view of the bracketed header, compared here as a
        // `QString`.
        QCOMPARE(QString::fromLatin1(i18n::sectionLine(s).data(), qsizetype(i18n::sectionLine(s).size())), line);

        QStringList keys;
        // `begin` and `end` hold the table indices of the section's first and last key; they stay
        // -1 until one is found.
        int begin = -1, end = -1;
        for (int i = 0; i < int(i18n::kTextKeys.size()); ++i) {
            const auto &key = i18n::kTextKeys[size_t(i)];
            if (key.section != s)
                continue;
            if (begin < 0)
                begin = i;
            end = i;
            keys << name(key);
            // With `"*"` every key of the section must be a message, and otherwise only the listed
            // names. An empty list therefore requires every key to be a caption.
            const bool message = messageKeys == QStringList{"*"} || messageKeys.contains(name(key));
            QCOMPARE(key.kind == KeyKind::Message, message);
        }
        // Keys of another section inside the run would make the index span larger than the keys
        // collected. For example, 14 keys at indices 10 to 23 give 23 - 10 + 1 = 14.
        QCOMPARE(end - begin + 1, count); // one contiguous run
        QCOMPARE(keys.size(), count);
        QCOMPARE(keys.first(), first);
        QCOMPARE(keys.last(), last);
        // The Command numbering has a gap: CMD05 and CMD07 exist but CMD06 does not, which
        // `lookup` also expects as a miss.
        if (s == Section::Command)
            QVERIFY(!keys.contains("CMD06") && keys.contains("CMD05") && keys.contains("CMD07"));
    }

    // Each key must resolve to its own entry by address, so two entries with the same name would
    // fail. The misses show that matching is exact: case matters, there is no trimming or
    // zero-padding, headers are not keys, and the empty string finds nothing.
    void lookup()
    {
        for (const auto &key : i18n::kTextKeys)
            QCOMPARE(i18n::findTextKey(key.key), &key);
        for (const char *miss : {"", "onglet01", "ONGLET01", "Onglet1", "Onglet01 ", " Onglet01", "Onglet15",
                                 "CMD06", "CMD6", "CMD92", "Code01099", "Ligne02006", "Cmt00", "[Tabs]"})
            QVERIFY2(!i18n::findTextKey(miss), miss);
    }

    // Accented texts written with escapes, so that a wrongly encoded table shows.
    void builtInTexts_data()
    {
        // A null expected text means the key has no built-in text.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("CMD02") << "CMD02" << QStringLiteral("Ouvrir une skin \u00e9xistante");
        QTest::newRow("CMD54") << "CMD54" << QStringLiteral("s\u00e9lectionnez la couleur de v\u00f4tre DS");
        QTest::newRow("CMD80") << "CMD80"
                               << QStringLiteral("Cr\u00e9er une copie de l'image preview lors des enregistrements");
        QTest::newRow("Code01011") << "Code01011" << "Une erreur c'est produite !";
        QTest::newRow("Code01044") << "Code01044" << "Options enregistr\u00e9s.";
        QTest::newRow("Cmt29") << "Cmt29" << QStringLiteral(";Fen\u00eatre \u00c0 propos de");
        QTest::newRow("Cmt45") << "Cmt45" << ";comme pour les couleurs le -1 signifie valeur par d\u00e9faut";
        QTest::newRow("Ligne06001") << "Ligne06001" << "En attente";
        QTest::newRow("Ligne11001") << "Ligne11001" << QStringLiteral("Trouv\u00e9");
        QTest::newRow("no text") << "CMD90" << QString();
        QTest::newRow("caption") << "Onglet01" << QString();
    }

    // Both the raw table bytes, decoded as UTF-8, and `InterfaceTexts::builtIn()` must give the
    // expected text. An empty result equals `QString()` under `QCOMPARE`.
    void builtInTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        // The keys used in the rows are plain ASCII, so the UTF-8 from `toStdString()` matches the
        // table's names.
        const i18n::TextKey *entry = i18n::findTextKey(key.toStdString());
        // `QVERIFY` returns from the slot on failure, so a null entry is never dereferenced.
        QVERIFY(entry);
        QCOMPARE(QString::fromUtf8(entry->builtIn.data(), qsizetype(entry->builtIn.size())), text);
        QCOMPARE(InterfaceTexts::builtIn().text(key), text);
    }

    // Values set before loading survive only for keys without built-in text. Code01044 is
    // overwritten by its built-in text, CMD90 and Ligne11003 keep theirs, and Code01058, never
    // set, stays empty.
    void loadBuiltInTextsKeepsKeysWithoutText()
    {
        InterfaceTexts texts;
        texts.setText("Code01044", "Options saved.");
        texts.setText("CMD90", "Diagnostic");
        texts.setText("Ligne11003", "Default");
        texts.loadBuiltInTexts();

        QCOMPARE(texts.text("Code01044"), QStringLiteral("Options enregistr\u00e9s."));
        QCOMPARE(texts.text("CMD90"), QStringLiteral("Diagnostic"));
        QCOMPARE(texts.text("Ligne11003"), QStringLiteral("Default"));
        QCOMPARE(texts.text("Code01058"), QString());

        // Every table key must have a value in `builtIn()` exactly when the table holds text for
        // it, and the total must agree with the 327 counted earlier.
        int filled = 0;
        for (const auto &key : i18n::kTextKeys) {
            const QString value = InterfaceTexts::builtIn().text(name(key));
            QCOMPARE(value.isEmpty(), key.builtIn.empty());
            filled += value.isEmpty() ? 0 : 1;
        }
        QCOMPARE(filled, 327);
    }
};

// `QTEST_GUILESS_MAIN` runs the slots under a `QCoreApplication`, with no GUI.
QTEST_GUILESS_MAIN(TstTextTable)
#include "tst_texttable.moc"
