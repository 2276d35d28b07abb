/*
 * Tests the skin diagnostic helpers: the table of file names a skin must hold, the lines
 * FillDiagnosticList writes for a folder, and the two questions offered once a skin has opened.
 * Each test builds its input from the shared test data, either reading a collection skin in place
 * or copying it into a temporary folder, and uses the built-in interface texts unless it replaces
 * some of them. It then compares the returned strings exactly, so the expected values carry the
 * built-in French wording character for character.
 */
#include "i18n/InterfaceTexts.h"
#include "library/Diagnostic.h"
#include "library/LoadReport.h"
#include "skin/SkinComponents.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace library;

namespace {

// Builds the QString from the view's pointer and length, without relying on a terminating null, so
// names taken from the file tables compare as ordinary QStrings.
QString name(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

using testdata::collectionSkin;
using testdata::copySkin;

} // namespace

class TstDiagnostic : public QObject
{
    Q_OBJECT

private slots:
    void listHoldsTheSkinFilesButQbmenub();
    void linesForAFolder_data();
    void linesForAFolder();
    void countLineTakesTheLanguageTexts();
    void questionAfterOpening_data();
    void questionAfterOpening();
    void reportWindowQuestion();
};

// The 44 names are the skin's files, less the alternative bar: a save writes every one.
void TstDiagnostic::listHoldsTheSkinFilesButQbmenub()
{
    QSet<QString> listed;
    // Names are lower-cased as they go in, so the count below is of names distinct regardless of
    // case.
    for (std::string_view file : kDiagnosticFiles)
        listed.insert(name(file).toLower());
    QCOMPARE(listed.size(), 44);

    // The two sounds and skin.ini are not components, so they are added by hand; they are not
    // lower-cased, so they must already be lower case for the two sets to match.
    QSet<QString> files{name(skin::kStartupSound), name(skin::kShutdownSound), name(skin::kSkinIni)};
    for (const skin::ComponentInfo &info : skin::kComponents) {
        // Every component goes in except the alternative bar, which the diagnostic list leaves
        // out.
        if (info.file != "qbmenub.bmp")
            files.insert(name(info.file).toLower());
    }
    QCOMPARE(listed, files);
}

void TstDiagnostic::linesForAFolder_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("complete") << "Aurore" << QStringList{};
    QTest::newRow("upper-case copy") << "AURORE" << QStringList{};
    // Lagon lacks five files; the expected lines keep the case and the subfolder prefix that the
    // diagnostic list gives them.
    QTest::newRow("lacking files") << "Lagon"
                                   << QStringList{"c_text.bmp", "shutdown.mp3", "submenu.bmp", "wait.bmp", "ICO/wav.bmp"};
    // The folder is never created, so every listed file is missing; the test body fills the
    // expected list, since it depends on the whole table.
    QTest::newRow("missing folder") << "Absent" << QStringList{};
}

void TstDiagnostic::linesForAFolder()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, missing);
    QTemporaryDir temp;
    QString folder;
    // The skin is copied with every file name upper-cased; an empty missing list then shows that
    // the presence check ignores case.
    if (fixture == QLatin1String("AURORE")) {
        folder = temp.filePath(fixture) + QLatin1Char('/');
        copySkin(collectionSkin(QStringLiteral("Aurore")), folder, [](const QString &n) { return n.toUpper(); });
    } else if (fixture == QLatin1String("Absent")) {
        // A path inside the temporary directory that nothing ever creates.
        folder = temp.filePath(fixture) + QLatin1Char('/');
        for (std::string_view file : kDiagnosticFiles)
            missing << name(file); // all of them, in list order
    } else {
        // The other fixtures are read in place from the collection.
        folder = collectionSkin(fixture);
    }

    const QStringList lines = FillDiagnosticList(folder, fixture, QStringLiteral("Ma Micro SD"), InterfaceTexts::builtIn());
    // A heading line, a count line, then one line per missing file; for Lagon that is 2 + 5 = 7
    // lines.
    QCOMPARE(lines.size(), 2 + missing.size());
    QCOMPARE(lines[0], fixture + QStringLiteral(" (Ma Micro SD)"));
    // The built-in count line has a leading space and two spaces before the word, e.g. " = 5
    // Manquant" for Lagon.
    QCOMPARE(lines[1], QStringLiteral(" = %1  Manquant").arg(missing.size()));
    QCOMPARE(lines.mid(2), missing);
}

void TstDiagnostic::countLineTakesTheLanguageTexts()
{
    InterfaceTexts texts = InterfaceTexts::builtIn();
    // The count line is assembled from three texts placed around the count, so a language's own
    // texts replace the built-in wording, as the expected line below shows.
    texts.setText(QStringLiteral("Code01058"), QStringLiteral("Files"));
    texts.setText(QStringLiteral("Code01059"), QStringLiteral("are"));
    texts.setText(QStringLiteral("Ligne11002"), QStringLiteral("missing"));
    const QStringList lines = FillDiagnosticList(collectionSkin(QStringLiteral("Lagon")), QStringLiteral("Lagon"),
                                                 QStringLiteral("My Collection"), texts);
    QCOMPARE(lines.mid(0, 2), (QStringList{"Lagon (My Collection)", "Files = 5 are missing"}));
}

void TstDiagnostic::questionAfterOpening_data()
{
    QTest::addColumn<QString>("sourceFolder");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString done = QStringLiteral("Le chargement de la Skin est terminée");
    const QString offer = QStringLiteral("Voulez-vous ouvrir la fenêtre de résultat ?\n"
                                         "(Cette fenêtre vous informes des composants manquant de la Skin chargée)");
    const QString warning = QStringLiteral("Attention ! - Le nom du dossier n'est pas identique à celui de la Skin");
    // With matching names the question only announces the end of loading and offers the result
    // window.
    QTest::newRow("same name") << "/skins/Blue/" << "Blue" << done + " <> Blue <>\n\n" + offer;
    QTest::newRow("other name") << "/skins/Blue/" << "Bleu"
                                << done + " <> Bleu <>\n\n" + warning
                                       + "\n\nNom du dossier: Blue\nNom de la Skin: Bleu\n\n" + offer;
    // The name comparison is case-sensitive, so "blue" against "Blue" still adds the warning; this
    // path also lacks a trailing slash and still yields the folder name "blue".
    QTest::newRow("case differs") << "/skins/blue" << "Blue"
                                  << done + " <> Blue <>\n\n" + warning
                                         + "\n\nNom du dossier: blue\nNom de la Skin: Blue\n\n" + offer;
}

void TstDiagnostic::questionAfterOpening()
{
    QFETCH(QString, sourceFolder);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // skinFolderName takes the last folder name of the source path, e.g. "/skins/Blue/" gives
    // "Blue"; it is then compared with the skin's title.
    const ReportQuestion question =
        openedSkinQuestion(skinFolderName(sourceFolder), title, InterfaceTexts::builtIn());
    QCOMPARE(question.title, QStringLiteral("Palomir: Chargement d'une Skin"));
    QCOMPARE(question.text, text);
}

void TstDiagnostic::reportWindowQuestion()
{
    const ReportQuestion question = resultWindowQuestion(InterfaceTexts::builtIn());
    QCOMPARE(question.title, QStringLiteral("Palomir: Fenêtre de résultat"));
    // Only the opening of the text is checked, which is enough to tell this question apart from
    // the one after opening.
    QVERIFY(question.text.startsWith(QStringLiteral("Voulez-vous ouvrir la fenêtre de résultat ?\n(")));
}

QTEST_GUILESS_MAIN(TstDiagnostic)
#include "tst_diagnostic.moc"
