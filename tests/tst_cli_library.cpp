/*
 * Drives the `check` and `save` commands of palomir-skin on the bundled Aurore and Lagon skins,
 * and on copies altered with a 16-bit logo, a broken picture, a missing file, a long title or a
 * low-contrast colour. It checks the text report, the diagnosis, the shell and contrast findings,
 * the --json fields against those listed by `check --help`, and the exit status (0, 4, 3 or 1). It
 * also checks the save options, when an existing folder may be replaced, and that a failing run
 * writes nothing and reports one line. Helpers build expected report lines, a 16-bit BMP and the
 * field paths of a JSON object.
 */
#include "library/LoadReport.h"
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using testdata::CliRun;
using testdata::runCli;

// No trailing slash. Callers add '/' when copying the tree.
QString skin(const QString &name) { return testdata::binDir() + "/DATA/Collection/" + name; }

// Turns a report label, held as std::string_view, into a QString using its explicit length.
QString label(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// "label: word" for every report row, in the report's order; `words` gives the rows that
// are not "found".
QStringList reportLines(const QHash<QString, QString> &words)
{
    // Rows come out in kReportRows order. A label missing from `words` reads "found", so an empty
    // hash gives an all-found report.
    QStringList lines;
    for (const library::ReportRow &row : library::kReportRows)
        lines << label(row.label) + ": " + words.value(label(row.label), "found");
    return lines;
}

// A 16-bit bitmap of the given size, as some drawing programs write them.
QByteArray bmp16(int width, int height)
{
    // BMP rows are padded to a multiple of 4 bytes. For example, width 256 gives (4096+31)/32 =
    // 128 words, which is 512 bytes per row.
    const int stride = ((width * 16 + 31) / 32) * 4;
    // 54 bytes is the 14-byte file header plus the 40-byte info header. Every byte after it, pixel
    // data included, keeps the same filler value, so the file decodes but is 16-bit. For 256x192
    // the total size is 54 + 512×192 = 98358 bytes.
    QByteArray bytes(54 + stride * height, '\x21');
    // Writes `v` as `size` little-endian bytes starting at `at`, as the BMP format stores its
    // numbers.
    auto le = [&bytes](int at, quint32 v, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Header fields: total file size, a reserved zero, and the pixel data offset (54).
    le(2, quint32(bytes.size()), 4);
    le(6, 0, 4);
    le(10, 54, 4);
    // Info header: its own size (40), the width, the height (positive, so rows are stored
    // bottom-up), one plane and 16 bits per pixel.
    le(14, 40, 4);
    le(18, quint32(width), 4);
    le(22, quint32(height), 4);
    le(26, 1, 2);
    le(28, 16, 2);
    // No compression, the size of the pixel data, about 72 dpi in pixels per metre both ways, and
    // zero counts for palette colours.
    le(30, 0, 4);
    le(34, quint32(stride * height), 4);
    le(38, 2835, 4);
    le(42, 2835, 4);
    le(46, 0, 4);
    le(50, 0, 4);
    return bytes;
}

// The field paths of a check --json object: "key", "key[]" for a list of values, "key[].sub".
QSet<QString> fieldPaths(const QJsonObject &object)
{
    // For {"status":0, "missing":[], "report":[{"file":…,"state":…}]} this gives "status",
    // "missing[]", "report[].file" and "report[].state".
    QSet<QString> paths;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it->isArray()) {
            paths.insert(it.key());
            continue;
        }
        paths.insert(it.key() + "[]");
        for (const QJsonValue &item : it->toArray()) {
            if (!item.isObject())
                continue;
            // Once a list is known to hold objects, its bare "key[]" is dropped in favour of the
            // item fields. A list of strings, or an empty list, keeps "key[]".
            paths.remove(it.key() + "[]");
            for (const QString &sub : item.toObject().keys())
                paths.insert(it.key() + "[]." + sub);
        }
    }
    return paths;
}

} // namespace

class TstCliLibrary : public QObject
{
    Q_OBJECT
private slots:
    void checkJson_data();
    void checkJson();
    void checkPrintsTheReportThenTheDiagnosis();
    void saveThenCheckFindsEveryFile();
    void shellFindingsThenASaveMendsTheBitmaps();
    void saveOptions_data();
    void saveOptions();
    void replaceOnlyWhenAsked();
    void failureIsOneLine();
    void deepWorkingFolderIsNeverTheRoot();
    void brokenSkinIsNamedAndNotSavedUnasked();
    void checkSeveralFoldersGivesEachReportAndTheWorstStatus_data();
    void checkSeveralFoldersGivesEachReportAndTheWorstStatus();
    void badArguments_data();
    void badArguments();
    void oneLanguagePerRun_data();
    void oneLanguagePerRun();
};

// Lagon lacks six files and has no address line: those rows show the defaults.
void TstCliLibrary::checkPrintsTheReportThenTheDiagnosis()
{
    // Lagon must check clean (status 0) with nothing on the error stream, even though files are
    // missing and two contrast findings are printed.
    const CliRun r = runCli({"check", skin("Lagon")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    QStringList expected = reportLines({{"qbmenub.bmp", "default"},
                                        {"c_text.bmp", "default"},
                                        {"submenu.bmp", "default"},
                                        {"wait.bmp", "default"},
                                        {"wav.bmp", "default"},
                                        {"shutdown.mp3", "default"},
                                        {"URL", "default"},
                                        {"Preview", "default"}});
    // Confirms that the report starts with logo.bmp and qbmenu.bmp, so the expected list follows
    // the printed order.
    QCOMPARE(expected.mid(0, 2), (QStringList{"logo.bmp: found", "qbmenu.bmp: found"}));
    // After the report comes the heading with the collection name, the count of missing files, and
    // each missing file. The wav icon appears as "ICO/wav.bmp" here but as "wav.bmp" in the
    // report.
    expected << "Lagon (My Collection)" << " = 5  Missing" << "c_text.bmp" << "shutdown.mp3" << "submenu.bmp"
             << "wait.bmp" << "ICO/wav.bmp";
    // Last, the colour pairs hard to read: a finding that leaves the status at 0.
    expected << "contrast: MWC_MenuSelectText on MWC_MenuSelectBG 2.5:1" << "contrast: FileSelectBG on FileSelectCursor 2.5:1";
    QCOMPARE(r.out.split('\n', Qt::SkipEmptyParts), expected);
}

// The use the command exists for: a skin turned into clean files that reopen as found.
void TstCliLibrary::saveThenCheckFindsEveryFile()
{
    QTemporaryDir temp;
    // A plain save of Aurore into a new folder "Copie" must succeed and print nothing.
    const CliRun saved = runCli({"save", skin("Aurore"), temp.path(), "Copie"});
    QCOMPARE(saved.err, QString());
    QCOMPARE(saved.code, 0);
    QCOMPARE(saved.out, QString()); // quiet on success

    const CliRun checked = runCli({"check", temp.filePath("Copie")});
    QCOMPARE(checked.code, 0);
    // The copy reports every row as found and 0 missing. Its heading is just the folder name,
    // without a collection, and Aurore's one contrast finding is kept.
    QCOMPARE(checked.out.split('\n', Qt::SkipEmptyParts),
             reportLines({}) + (QStringList{"Copie", " = 0  Missing", // not in the collection
                                            "contrast: FileSelectBG on FileSelectCursor 2.9:1"}));
    QVERIFY(testdata::readAll(temp.filePath("Copie/SKIN.INI")).contains("Title=Aurore\r\n"));
}

// A downloaded skin with a 16-bit logo and a 150-character title: check names both and
// exits 4; a save warns about the title, writes a clean logo, and keeps the title as typed.
void TstCliLibrary::shellFindingsThenASaveMendsTheBitmaps()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath("Download") + '/';
    QVERIFY(testdata::copyTree(skin("Aurore") + '/', folder));
    // The 16-bit logo is 256x192, the same size as a normal logo, so only its depth is at fault.
    QVERIFY(testdata::writeBytes(folder + "logo.bmp", bmp16(256, 192)));
    QByteArray ini = testdata::readAll(folder + "skin.ini");
    const QString longTitle(150, 'T');
    QVERIFY(ini.contains("Title=Aurore\r\n"));
    // The skin.ini's Title line is swapped for one of 150 'T's, well over the shell's
    // 127-character limit.
    ini.replace("Title=Aurore\r\n", "Title=" + longTitle.toLatin1() + "\r\n");
    QVERIFY(testdata::writeBytes(folder + "skin.ini", ini));
    // The 1-based line of Title equals the number of newlines before "Title=" plus one, which is
    // what the finding quotes.
    const int titleLine = int(ini.left(ini.indexOf("Title=")).count('\n')) + 1;

    const QString logoLine = QString::fromUtf8("shell: logo.bmp: 16 bits par pixel (le shell lit 8 ou 24) (le shell refuse la skin)");
    const QString titleFinding = QString::fromUtf8("shell: skin.ini: ligne %1 : valeur de Title de 150 caractères (127 au plus) (le shell s'arrête)");
    // Run under a French locale, so the findings are compared in French.
    const CliRun checked = runCli({"check", folder}, {{"LANG", "fr_FR.UTF-8"}});
    QCOMPARE(checked.code, 4);
    QStringList shellLines = checked.out.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^shell: "));
    QCOMPARE(shellLines, (QStringList{logoLine, titleFinding.arg(titleLine)}));

    // The save reports the long title as an English warning, still exits 0, and keeps the
    // 150-character title unchanged.
    const CliRun saved = runCli({"save", folder, temp.path(), "Propre"});
    QCOMPARE(saved.code, 0);
    QCOMPARE(saved.err, QString("palomir-skin: warning: the handheld's shell halts on skin.ini's Title "
                                "(128 characters or more, or a line without '=')\n"));
    QVERIFY(testdata::readAll(temp.filePath("Propre/SKIN.INI")).contains("Title=" + longTitle.toLatin1() + "\r\n"));

    // Checking the saved copy leaves only the title finding, because the logo was written as a
    // readable bitmap. The file may be named in either case.
    const CliRun after = runCli({"check", temp.filePath("Propre")}, {{"LANG", "fr_FR.UTF-8"}});
    QCOMPARE(after.code, 4);
    shellLines = after.out.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^shell: "));
    QCOMPARE(shellLines.size(), 1);
    QVERIFY2(shellLines.first().startsWith("shell: SKIN.INI: ") || shellLines.first().startsWith("shell: skin.ini: "),
             qPrintable(shellLines.first()));
    QVERIFY(shellLines.first().contains(QString::fromUtf8("valeur de Title de 150 caractères")));
}

void TstCliLibrary::saveOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("qbmenub");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QByteArray>("iniHas");
    QTest::addColumn<QByteArray>("iniLacks");
    // Rows: with no options, both copies are made and the ini has the uncommented MWC_MenuText
    // line. "sp3" drops MWC_ICOSelect and, with the --no flags, qbmenub.bmp and Preview.jpg. The
    // commented layout carries English comments, not French ones.
    QTest::newRow("defaults") << QStringList{} << true << true << QByteArray("\r\n;MWC_MenuText\r\n")
                              << QByteArray(";Replace Windows");
    QTest::newRow("sp3, no copies") << QStringList{"--layout", "sp3", "--no-qbmenub", "--no-preview"} << false << false
                                    << QByteArray("[SkinInfo]") << QByteArray("MWC_ICOSelect");
    QTest::newRow("commented") << QStringList{"--layout=sp4-commented"} << true << true
                               << QByteArray(";Replace Windows") << QByteArray(";Remplacer"); // in the run's language
}

void TstCliLibrary::saveOptions()
{
    QFETCH(QStringList, options);
    QFETCH(bool, qbmenub);
    QFETCH(bool, preview);
    QFETCH(QByteArray, iniHas);
    QFETCH(QByteArray, iniLacks);
    QTemporaryDir temp;
    const CliRun r = runCli(QStringList{"save", skin("Aurore"), temp.path(), "Blue"} + options);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QString folder = temp.filePath("Blue/");
    QCOMPARE(QFileInfo::exists(folder + "qbmenub.bmp"), qbmenub);
    QCOMPARE(QFileInfo::exists(folder + "Preview.jpg"), preview);
    QVERIFY(QFileInfo::exists(folder + "submenu.bmp")); // Aurore's menu background is a picture
    const QByteArray ini = testdata::readAll(folder + "SKIN.INI");
    QVERIFY(ini.contains(iniHas));
    // An empty `iniLacks` would always be found, so the check is skipped for it.
    QVERIFY(iniLacks.isEmpty() || !ini.contains(iniLacks));
}

void TstCliLibrary::replaceOnlyWhenAsked()
{
    QTemporaryDir temp;
    // First a Lagon save, then two of its files overwritten by hand, so that any replacement would
    // be visible.
    QCOMPARE(runCli({"save", skin("Lagon"), temp.path(), "Lagon"}).code, 0);
    const QString folder = temp.filePath("Lagon/");
    QVERIFY(testdata::writeBytes(folder + "logo.bmp", "by hand"));
    QVERIFY(testdata::writeBytes(folder + "SKIN.INI", "by hand"));

    // Saving over an existing folder without --replace fails with one line that points to
    // --replace, and both hand-written files survive.
    const CliRun kept = runCli({"save", skin("Aurore"), temp.path(), "Lagon"});
    QCOMPARE(kept.code, 1);
    QCOMPARE(kept.out, QString());
    QCOMPARE(kept.err.count('\n'), 1);
    QVERIFY2(kept.err.contains("--replace"), qPrintable(kept.err));
    QCOMPARE(testdata::readAll(folder + "logo.bmp"), QByteArray("by hand"));
    QCOMPARE(testdata::readAll(folder + "SKIN.INI"), QByteArray("by hand"));

    // With --replace the folder is rewritten. --verbose prints only the cleaned path of the
    // written folder.
    const CliRun replaced = runCli({"save", skin("Aurore"), temp.path(), "Lagon", "--replace", "--verbose"});
    QCOMPARE(replaced.err, QString());
    QCOMPARE(replaced.code, 0);
    QCOMPARE(replaced.out, QDir::cleanPath(folder) + '\n');
    QVERIFY(testdata::readAll(folder + "SKIN.INI").contains("Title=Aurore"));
    QVERIFY(testdata::readAll(folder + "logo.bmp").startsWith("BM"));
}

// Relative paths are made absolute however long the working folder is: a save from a folder
// deeper than the system's fixed path buffers never lands at the root.
void TstCliLibrary::deepWorkingFolderIsNeverTheRoot()
{
    QTemporaryDir temp;
    // The process id keeps the folder name unique to this run, so a leftover at "/" can be told
    // apart from other runs.
    const QString name = QStringLiteral("PalomirDeepOut%1").arg(QCoreApplication::applicationPid());
    // The script builds 20 nested folders of 250 'd's each, about 5000 characters deep, then runs
    // a save there into ".". It prints "made" if the folder appeared, removes the tree and returns
    // the save's exit code. Exit 9 means the deep folder could not be made.
    const QString script = QStringLiteral(
        "cd \"$1\" || exit 9; part=$(printf 'd%.0s' $(seq 250)); "
        "for i in $(seq 20); do mkdir $part && cd $part || exit 9; done; "
        "\"$2\" save \"$3\" . \"$4\"; code=$?; [ -d \"$4\" ] && echo made; "
        "cd \"$1\" && rm -rf $part; exit $code");
    QProcess p;
    // bash changes folder step by step where the whole path is too long for the system.
    p.start("bash", {"-c", script, "bash", temp.path(), testdata::binDir() + "/palomir-skin", skin("Aurore"), name});
    QVERIFY(p.waitForFinished(60000));
    // Any folder the save left at the root is removed before the assertion, so a failing run does
    // not leave it behind.
    const bool atRoot = QFileInfo::exists("/" + name);
    if (atRoot)
        QDir("/" + name).removeRecursively();
    QVERIFY(!atRoot);
    QVERIFY2(p.exitCode() != 9, "cannot make the deep folder");
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Saved where it was asked, or refused naming the folder it was asked for: never elsewhere.
    QVERIFY2((p.exitCode() == 0 && out.contains("made")) || (p.exitCode() == 1 && err.contains("/" + name)),
             qPrintable(out + err));
}

void TstCliLibrary::failureIsOneLine()
{
    QTemporaryDir temp;
    // A folder where sdspeed.bmp should be written makes that file fail during the save.
    QVERIFY(QDir().mkpath(temp.filePath("Blue/sdspeed.bmp/in-the-way")));
    const CliRun r = runCli({"save", skin("Aurore"), temp.path(), "Blue", "--replace"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err.count('\n'), 1);
    // The message starts with the library's own error text after the "palomir-skin: " prefix.
    QVERIFY2(r.err.startsWith("palomir-skin: An error occurred! :Image Commandes"), qPrintable(r.err));
    // sb_part.bmp is absent, so the save put no file in place before failing.
    QVERIFY(!QFileInfo::exists(temp.filePath("Blue/sb_part.bmp"))); // nothing put in place before the failure
}

// A skin with a broken picture: check names it and exits 3; save refuses to write the
// default over it unless told to, and then keeps the skin's other files.
void TstCliLibrary::brokenSkinIsNamedAndNotSavedUnasked()
{
    QTemporaryDir temp;
    const QString broken = temp.filePath("Cassee/");
    QVERIFY(testdata::copyTree(skin("Aurore") + "/", broken));
    // titlea.bmp begins like a bitmap but cannot be decoded, which gives status 3 and an "error"
    // row.
    QVERIFY(testdata::writeBytes(broken + "titlea.bmp", "BM not a picture"));

    const CliRun checked = runCli({"check", broken});
    QCOMPARE(checked.code, 3);
    QCOMPARE(checked.err, QString("palomir-skin: titlea.bmp: cannot be read as a picture\n"));
    QVERIFY(checked.out.contains("\ntitlea.bmp: error\n"));
    QVERIFY(checked.out.contains("\ntitled.bmp: found\n"));

    const QByteArray titled = testdata::readAll(broken + "titled.bmp");
    const CliRun refused = runCli({"save", broken, temp.path(), "Cassee", "--replace"});
    QCOMPARE(refused.code, 1);
    // A refused save prints two lines: a heading and then the indented reason for each unusable
    // file. The broken file is left as it was.
    QCOMPARE(refused.err.split('\n', Qt::SkipEmptyParts).size(), 2);
    QVERIFY2(refused.err.endsWith("  titlea.bmp: cannot be read as a picture\n"), qPrintable(refused.err));
    QCOMPARE(testdata::readAll(broken + "titlea.bmp"), QByteArray("BM not a picture"));

    // With --allow-defaults the default replaces titlea.bmp, the re-check finds everything, and
    // titled.bmp keeps its size.
    const CliRun saved = runCli({"save", broken, temp.path(), "Cassee", "--replace", "--allow-defaults"});
    QCOMPARE(saved.err, QString());
    QCOMPARE(saved.code, 0);
    const CliRun after = runCli({"check", broken});
    QCOMPARE(after.code, 0);
    QVERIFY(after.out.contains("\ntitlea.bmp: found\n"));
    QCOMPARE(testdata::readAll(broken + "titled.bmp").size(), titled.size());
}

void TstCliLibrary::checkSeveralFoldersGivesEachReportAndTheWorstStatus_data()
{
    // Folders by what check alone says of each: 0 whole, 4 a shell finding, 3 a broken
    // picture, 1 missing.
    QTest::addColumn<QList<int>>("folders");
    QTest::addColumn<int>("code");
    QTest::newRow("two whole") << QList<int>{0, 0} << 0;
    QTest::newRow("a shell finding") << QList<int>{0, 4} << 4;
    // The worst status wins in the order 1 over 3 over 4 over 0, whatever the order of the
    // folders.
    QTest::newRow("broken over shell") << QList<int>{4, 3, 0} << 3;
    QTest::newRow("missing over all, the rest still checked") << QList<int>{3, 1, 4, 0} << 1;
}

void TstCliLibrary::checkSeveralFoldersGivesEachReportAndTheWorstStatus()
{
    QFETCH(QList<int>, folders);
    QFETCH(int, code);
    QTemporaryDir temp;
    const QString shell = temp.filePath("Shell/");
    QVERIFY(testdata::copyTree(skin("Aurore") + "/", shell));
    QVERIFY(testdata::writeBytes(shell + "logo.bmp", bmp16(256, 192)));
    const QString broken = temp.filePath("Cassee/");
    QVERIFY(testdata::copyTree(skin("Aurore") + "/", broken));
    QVERIFY(testdata::writeBytes(broken + "titlea.bmp", "BM not a picture"));
    // One folder per status: Lagon checks clean, "Shell" has the 16-bit logo, "Cassee" a broken
    // titlea.bmp, and "absent" does not exist.
    const QHash<int, QString> byCode{{0, skin("Lagon")}, {4, shell}, {3, broken}, {1, temp.filePath("absent")}};

    QStringList args{"check"};
    QString expectedOut;
    QString expectedErr;
    for (int kind : folders) {
        const QString folder = byCode.value(kind);
        args << folder;
        // Each report is the one the folder gives alone, after its heading.
        const CliRun alone = runCli({"check", folder});
        QCOMPARE(alone.code, kind);
        expectedOut += "== " + folder + '\n' + alone.out;
        // With several folders, a broken picture's error line is prefixed with its folder; other
        // errors appear exactly as they do alone.
        if (kind == 3)
            expectedErr += "palomir-skin: " + folder + ": titlea.bmp: cannot be read as a picture\n";
        else
            expectedErr += alone.err;
    }
    const CliRun r = runCli(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, expectedOut);
    QCOMPARE(r.err, expectedErr);
}

void TstCliLibrary::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    const QString aurore = skin("Aurore");
    // Each row pairs a bad command line with a piece of text the one-line error must contain, such
    // as the missing argument's name or the bad value.
    QTest::newRow("check without folder") << QStringList{"check"} << "SKINDIR";
    QTest::newRow("check missing folder") << QStringList{"check", "/nonexistent/skin"} << "/nonexistent/skin";
    QTest::newRow("save without name") << QStringList{"save", aurore, "@TMP@"} << "NAME";
    QTest::newRow("save missing skin") << QStringList{"save", "/nonexistent/skin", "@TMP@", "Blue"} << "/nonexistent/skin";
    QTest::newRow("save missing parent") << QStringList{"save", aurore, "@TMP@/absent", "Blue"} << "absent";
    QTest::newRow("save bad layout") << QStringList{"save", aurore, "@TMP@", "Blue", "--layout", "sp5"} << "sp5";
    QTest::newRow("save unknown option") << QStringList{"save", aurore, "@TMP@", "Blue", "--force"} << "'force'";
    QTest::newRow("name leaves the parent") << QStringList{"save", aurore, "@TMP@", "../Blue"} << "../Blue";
    QTest::newRow("name with a colon") << QStringList{"save", aurore, "@TMP@", "Blue:2"} << "Blue:2";
    QTest::newRow("name ending with a dot") << QStringList{"save", aurore, "@TMP@", "Blue."} << "Blue.";
    // The error quotes only the characters the code page cannot hold, separated by a space, not
    // the whole name.
    QTest::newRow("name outside Windows-1252") << QStringList{"save", aurore, "@TMP@", QStringLiteral("\u0141\u00f3d\u017a")}
                                               << QStringLiteral("\u0141 \u017a");
    QTest::newRow("unknown language") << QStringList{"--language", "de", "check", aurore} << "'de'";
}

void TstCliLibrary::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QTemporaryDir temp;
    const QString parent = temp.filePath("parent");
    QVERIFY(QDir().mkpath(parent));
    // "@TMP@" becomes an empty folder, so the final check can prove that nothing was created in it
    // or beside it.
    args.replaceInStrings("@TMP@", parent);

    const CliRun r = runCli(args);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("palomir-skin: ") && r.err.contains(says), qPrintable(r.err));
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"parent"});
    QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

void TstCliLibrary::checkJson_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("status");
    // The "unreadable" row makes ClientText too close to ClientBG. This adds a contrast finding
    // but leaves status 0.
    QTest::newRow("whole") << "" << 0;
    QTest::newRow("broken and missing") << "broken" << 3;
    QTest::newRow("refused by the shell") << "16-bit" << 4;
    QTest::newRow("hard to read: a finding only") << "unreadable" << 0;
}

// The object holds the fields --help documents, no more, no fewer (a field of a list shows
// where the list has an item), and says what the lines say.
void TstCliLibrary::checkJson()
{
    QFETCH(QString, change);
    QFETCH(int, status);
    QTemporaryDir temp;
    const QString folder = temp.filePath("Skin/");
    QVERIFY(testdata::copyTree(skin("Aurore") + "/", folder));
    if (change == "broken") {
        QVERIFY(testdata::writeBytes(folder + "titlea.bmp", "BM not a picture"));
        // Together with the broken titlea.bmp, removing sdspeed.bmp gives one "error" row and one
        // "missing" entry.
        QVERIFY(QFile::remove(folder + "sdspeed.bmp"));
    } else if (change == "16-bit") {
        QVERIFY(testdata::writeBytes(folder + "logo.bmp", bmp16(256, 192)));
    } else if (change == "unreadable") {
        QFile ini(folder + "skin.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll().replace("ClientText=4A2A22", "ClientText=FFE0D0");
        ini.close();
        QVERIFY(testdata::writeBytes(folder + "skin.ini", text));
    }
    const CliRun r = runCli({"check", "--json", folder});
    QCOMPARE(r.code, status);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    // The documented field paths are read from `check --help`: lines indented by 6 or more spaces,
    // starting with a lower-case name, optionally with "[]" and ".sub", then two or more spaces
    // and the text.
    const QString help = runCli({"check", "--help"}).out;
    QSet<QString> documented;
    const QRegularExpression field("^ {6,}([a-z]+(\\[\\](\\.[a-z]+)?)?)  +\\S");
    for (const QString &line : help.split('\n')) {
        if (const auto match = field.match(line); match.hasMatch())
            documented.insert(match.captured(1));
    }
    // The help must list exactly 15 field paths.
    QCOMPARE(documented.size(), 15);
    QSet<QString> present = fieldPaths(object);
    // fieldPaths shows an empty list as "list[]", so for the empty shell or contrast list the
    // documented item fields are replaced by that same form.
    for (const QString list : {"shell", "contrast"}) {
        if (object[list].toArray().isEmpty()) { // an empty list shows no fields of its items
            documented.removeIf([&](const QString &path) { return path.startsWith(list + "[]."); });
            documented.insert(list + "[]");
        }
    }
    if (object["missing"].toArray().isEmpty())
        present.insert("missing[]");
    QCOMPARE(present, documented);

    QCOMPARE(object["status"].toInt(), status);
    // "folder" echoes the path exactly as given, trailing slash included.
    QCOMPARE(object["folder"].toString(), folder);
    const QJsonArray report = object["report"].toArray();
    QCOMPARE(report.size(), qsizetype(library::kReportRows.size()));
    for (const QJsonValue &row : report) {
        const QString file = row["file"].toString();
        const bool broken = change == "broken" && file == "titlea.bmp";
        // Every row is "found", except the broken titlea.bmp ("error" with its reason) and the
        // removed sdspeed.bmp ("default"). The reason is empty for every other row.
        const QString state = broken ? "error" : change == "broken" && file == "sdspeed.bmp" ? "default" : "found";
        QCOMPARE(row["state"].toString(), state);
        QCOMPARE(row["reason"].toString(), broken ? QString("cannot be read as a picture") : QString());
    }
    QCOMPARE(object["missing"].toArray(), change == "broken" ? QJsonArray{"sdspeed.bmp"} : QJsonArray{});
    const QJsonArray shell = object["shell"].toArray();
    // The 16-bit logo gives a single shell finding. It refuses the skin, is marked as mended by a
    // save, and its text mentions the depth.
    if (change == "16-bit") {
        QCOMPARE(shell.size(), 1);
        QCOMPARE(shell[0]["file"].toString(), QString("logo.bmp"));
        QCOMPARE(shell[0]["effect"].toString(), QString("refuses-skin"));
        QCOMPARE(shell[0]["mended"].toBool(), true);
        QVERIFY(shell[0]["what"].toString().contains("16"));
    } else if (change.isEmpty()) {
        QCOMPARE(shell.size(), 0);
    }
    // Aurore's selected file name is hard to read on its cursor (2.9:1).
    const QJsonArray contrast = object["contrast"].toArray();
    // Aurore's own FileSelectBG-on-FileSelectCursor finding (2.9) is always last. The "unreadable"
    // row adds ClientText on ClientBG (1.1) before it.
    QCOMPARE(contrast.size(), change == "unreadable" ? 2 : 1);
    QCOMPARE(contrast.last()["text"].toString(), QString("FileSelectBG"));
    QCOMPARE(contrast.last()["ground"].toString(), QString("FileSelectCursor"));
    QCOMPARE(contrast.last()["ratio"].toDouble(), 2.9);
    if (change == "unreadable") {
        QCOMPARE(contrast[0]["text"].toString(), QString("ClientText"));
        QCOMPARE(contrast[0]["ground"].toString(), QString("ClientBG"));
        QCOMPARE(contrast[0]["ratio"].toDouble(), 1.1);
        // The lines say the same, and the exit status stays.
        const CliRun lines = runCli({"check", folder});
        QCOMPARE(lines.code, 0);
        QVERIFY2(lines.out.endsWith("contrast: ClientText on ClientBG 1.1:1\ncontrast: FileSelectBG on FileSelectCursor 2.9:1\n"),
                 qPrintable(lines.out));
    }
}

QTEST_GUILESS_MAIN(TstCliLibrary)
#include "tst_cli_library.moc"

using Locale = QList<QPair<QString, QString>>;

void TstCliLibrary::oneLanguagePerRun_data()
{
    QTest::addColumn<Locale>("locale");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<bool>("french");
    // Language is chosen from LC_ALL, then LC_MESSAGES, then LANG, and --language overrides them
    // all. A locale without French texts, such as German, or the C locale, gives English.
    QTest::newRow("no locale") << Locale{} << QString() << false;
    QTest::newRow("LANG fr") << Locale{{"LANG", "fr_FR.UTF-8"}} << QString() << true;
    QTest::newRow("LANG de") << Locale{{"LANG", "de_DE.UTF-8"}} << QString() << false;
    QTest::newRow("LC_MESSAGES over LANG") << Locale{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_CA.UTF-8"}} << QString() << true;
    QTest::newRow("LC_ALL over both") << Locale{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "C.UTF-8"}} << QString() << false;
    QTest::newRow("--language en") << Locale{{"LANG", "fr_FR.UTF-8"}} << "en" << false;
    QTest::newRow("--language fr") << Locale{} << "fr" << true;
}

// The report, the diagnosis and the shell's findings of one run in one language, the
// core's texts as the command line's.
void TstCliLibrary::oneLanguagePerRun()
{
    QFETCH(Locale, locale);
    QFETCH(QString, forced);
    QFETCH(bool, french);
    QTemporaryDir temp;
    const QString folder = temp.filePath("Download") + '/';
    // A copy of Lagon with the 16-bit logo gives both the diagnosis with its five missing files
    // and a shell finding, so status 4.
    QVERIFY(testdata::copyTree(skin("Lagon") + '/', folder));
    QVERIFY(testdata::writeBytes(folder + "logo.bmp", bmp16(256, 192)));
    QStringList args{"check", folder};
    if (!forced.isEmpty())
        args = QStringList{"--language", forced} + args;
    const CliRun r = runCli(args, locale);
    QCOMPARE(r.code, 4);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // The diagnosis, which is the core's text, and the shell finding, which is the command line's,
    // must both be in the chosen language.
    const QString diagnosis = french ? " = 5  Manquant" : " = 5  Missing";
    QVERIFY2(lines.contains(diagnosis), qPrintable(r.out));
    const QString logo = french ? QString::fromUtf8("shell: logo.bmp: 16 bits par pixel (le shell lit 8 ou 24) (le shell refuse la skin)")
                                : QString("shell: logo.bmp: 16 bits per pixel (the shell reads 8 or 24) (the shell refuses the skin)");
    QVERIFY2(lines.contains(logo), qPrintable(r.out));
}
