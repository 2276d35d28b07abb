// The language files shipped in DATA/Language: complete, in their own format, and the
// French one saying exactly what the program says without a language file.
#include "i18n/LanguageFile.h"
#include "i18n/TextTable.h"
#include "platform/Windows1252.h"
#include "support/TestData.h"

#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString languageFile(const QString &name) { return testdata::sourceData() + "/Language/" + name + ".ini"; }

// Message keys that have no text in any language: the diagnostic line expects them empty.
bool emptyByDesign(const QString &key) { return key == "Code01058" || key == "Code01059"; }

} // namespace

class TstLanguageData : public QObject
{
    Q_OBJECT
private slots:
    void rawFormat_data();
    void rawFormat();
    void everyKeyHasItsText_data();
    void everyKeyHasItsText();
    void frenchSaysTheBuiltInTexts();
    void designedTexts_data();
    void designedTexts();
};

void TstLanguageData::rawFormat_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << "Francais";
    QTest::newRow("English") << "English";
}

// Line by line: CR LF ends, Windows-1252, only section lines and "key*text" lines, each
// key once, in its own section, with no second "*".
void TstLanguageData::rawFormat()
{
    QFETCH(QString, language);
    QFile file(languageFile(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));

    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the final line end
    QSet<QString> seen;
    const i18n::TextKey *sectionKey = nullptr; // a key of the current section
    for (const QByteArray &raw : lines) {
        QVERIFY2(raw.endsWith('\r') && raw.count('\r') == 1, raw.constData());
        const QString line = win1252::decode(raw.chopped(1));
        // Control characters, C1 included: only the five bytes the code page leaves
        // undefined decode to those.
        for (QChar c : line)
            QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x80 || c.unicode() >= 0xA0), qPrintable(line));
        if (line.isEmpty())
            continue;
        if (line.startsWith('[')) {
            sectionKey = nullptr;
            for (const i18n::TextKey &k : i18n::kTextKeys) {
                if (qstr(i18n::sectionLine(k.section)) == line)
                    sectionKey = &k;
            }
            QVERIFY2(sectionKey, qPrintable(line));
            continue;
        }
        QCOMPARE(line.count('*'), 1);
        const QString key = line.section('*', 0, 0);
        const i18n::TextKey *entry = i18n::findTextKey(key.toStdString());
        QVERIFY2(entry, qPrintable(key));
        QVERIFY2(sectionKey && entry->section == sectionKey->section, qPrintable(key + " outside its section"));
        QVERIFY2(!seen.contains(key), qPrintable(key + " given twice"));
        seen.insert(key);
    }
    QCOMPARE(seen.size(), i18n::kTextKeyCount);
}

void TstLanguageData::everyKeyHasItsText_data()
{
    rawFormat_data();
}

void TstLanguageData::everyKeyHasItsText()
{
    QFETCH(QString, language);
    const std::optional<LanguageFileContent> content = languagefile::read(languageFile(language));
    QVERIFY(content);
    for (const i18n::TextKey &k : i18n::kTextKeys) {
        const QString key = qstr(k.key);
        if (k.kind == i18n::KeyKind::Caption) {
            QVERIFY2(!content->captions.value(key).isEmpty(), qPrintable(key));
            continue;
        }
        QVERIFY2(content->messages.contains(key), qPrintable(key));
        const QString text = content->messages.value(key);
        QCOMPARE(text.isEmpty(), emptyByDesign(key));
        if (k.section == i18n::Section::Comment)
            QVERIFY2(text.startsWith(';'), qPrintable(key)); // the skin.ini writer puts it as a comment line
    }
}

void TstLanguageData::frenchSaysTheBuiltInTexts()
{
    const std::optional<LanguageFileContent> content = languagefile::read(languageFile("Francais"));
    QVERIFY(content);
    for (const i18n::TextKey &k : i18n::kTextKeys) {
        if (!k.builtIn.empty())
            QCOMPARE(content->messages.value(qstr(k.key)), qstr(k.builtIn));
    }
}

void TstLanguageData::designedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("home page") << "Francais" << "Onglet01" << "Accueil";
    QTest::newRow("previous") << "Francais" << "Onglet07" << QString::fromUtf8("Précédent");
    QTest::newRow("language name") << "Francais" << "Titre01" << QString::fromUtf8("Version Française");
    QTest::newRow("options title") << "Francais" << "Titre11" << "Options";
    QTest::newRow("option frame") << "Francais" << "STitre27" << "Changer de langue";
    QTest::newRow("report legend") << "Francais" << "Ligne11003" << "Erreur";
    QTest::newRow("diagnostic box") << "Francais" << "CMD90"
                                    << "Activer la liste de diagnostic rapide d'une skin";
    // The file-name labels give the picture size on a second row.
    QTest::newRow("two rows") << "Francais" << "Ligne02001"
                              << "Nom du fichier: logo.bmp\r\nTaille (en pixel): 256x192";
    QTest::newRow("two rows menu bar") << "Francais" << "Ligne03001"
                                       << "Nom du fichier: qbmenu.bmp\r\nTaille (en pixel): 256x 24";
    QTest::newRow("one row sound") << "Francais" << "Ligne02003" << "Nom du fichier: startup.mp3";
    QTest::newRow("English name") << "English" << "Titre01" << "English Version";
    QTest::newRow("English two rows") << "English" << "Ligne04002"
                                      << "File name: c_text.bmp\r\nSize (in pixels): 256x192";
    QTest::newRow("English back") << "English" << "CMD47" << "Back";
}

void TstLanguageData::designedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, text);
    const std::optional<LanguageFileContent> content = languagefile::read(languageFile(language));
    QVERIFY(content);
    const auto &table = content->captions.contains(key) ? content->captions : content->messages;
    QCOMPARE(table.value(key), text);
}

QTEST_GUILESS_MAIN(TstLanguageData)
#include "tst_languagedata.moc"
