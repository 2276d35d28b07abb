/*
 * Runs the command-line program as a child process through runCli and checks its exit code,
 * standard output and standard error. ini-read prints every skin setting as name=value lines in a
 * fixed order; ini-write writes a skin.ini in a chosen layout, and the tests read it back with
 * ini-read and compare. Other tests cover help for each command, parser errors, "--" ending the
 * options, exit code 1 when a report cannot be written, paths named by --verbose, and the bash
 * completion script the program prints. defaultIni points at the bundled default skin beside the
 * test binaries.
 */
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using testdata::CliRun;
using testdata::runCli;

using testdata::readAll;
// QVERIFY inside a void helper makes a failed write fail the current test.
void writeRaw(const QString &path, const QByteArray &bytes) { QVERIFY(testdata::writeBytes(path, bytes)); }

QString defaultIni() { return testdata::binDir() + "/DATA/Defaut/skin.ini"; }

// Gives the text after "name=" on the first matching line; "<absent>" tells a missing key apart
// from an empty value.
QString valueOf(const QString &listing, const QString &name)
{
    for (const QString &line : listing.split('\n')) {
        if (line.startsWith(name + '='))
            return line.mid(name.size() + 1);
    }
    return "<absent>";
}

} // namespace

class TstCli : public QObject
{
    Q_OBJECT
private slots:
    void iniReadListsEverySettingInOrder();
    void iniReadReportsAddressAndSourceFolder();
    void iniWriteRoundTrips_data();
    void iniWriteRoundTrips();
    void iniWriteAddressOptions();
    void iniWriteLanguageComments();
    void iniWriteReplacesOnlyWithForce();
    void iniWriteWarnsAboutHaltingValues();
    void failuresGiveOneLineAndExitOne_data();
    void failuresGiveOneLineAndExitOne();
    void everyCommandHasItsHelp();
    void parserErrorsNameTheCommand_data();
    void parserErrorsNameTheCommand();
    void doubleDashEndsTheOptions();
    void failedWritesExitOne();
    void writersAreQuietUnlessVerbose_data();
    void writersAreQuietUnlessVerbose();
    void bashCompletionOffersTheOptionTable_data();
    void bashCompletionOffersTheOptionTable();
};

void TstCli::iniReadListsEverySettingInOrder()
{
    const CliRun r = runCli({"ini-read", defaultIni()});
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.isEmpty());
    QStringList names;
    // The text before the first '=' on each line is the setting's name.
    for (const QString &line : r.out.split('\n', Qt::SkipEmptyParts))
        names << line.section('=', 0, 0);
    // Groups of 3, 23, 9, 1, 40, 3, 2 and 3 make 84 names: the first 26 end at index 25 with
    // ProgressLast, the nine MWC names take 26 to 34, menu_background is 35, and the 40 placement
    // names take 36 to 75.
    QCOMPARE(names.size(), 3 + 23 + 9 + 1 + 40 + 3 + 2 + 3);
    QCOMPARE(names.mid(0, 4), (QStringList{"Title", "Author", "LastUpdate", "DesktopBG"}));
    QCOMPARE(names[25], QString("ProgressLast"));
    QCOMPARE(names[26], QString("MWC_MenuSelectBG"));
    QCOMPARE(names[34], QString("MWC_ICOSelect"));
    QCOMPARE(names[35], QString("menu_background"));
    QCOMPARE(names.mid(36, 5), (QStringList{"About.x", "About.y", "About.w", "About.h", "Help.x"}));
    // mid(75) is the last placement name followed by the final three, two and three names.
    QCOMPARE(names.mid(75), (QStringList{"DateTime.h", "VersionMark", "DetectedUrl", "UrlToWrite", "CheckURL",
                                         "CmdURL", "Rskin", "RPLM", "RURL"}));
    // The bundled default skin gives every key and no address line.
    QVERIFY(!r.out.contains("=\n" "MWC_MenuSelectText")); // spot check: keys are set
    QCOMPARE(valueOf(r.out, "Rskin"), QString("green"));
    QCOMPARE(valueOf(r.out, "RURL"), QString("orange"));
    QCOMPARE(valueOf(r.out, "CmdURL"), QString("grey"));
}

void TstCli::iniReadReportsAddressAndSourceFolder()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("skin.ini");
    // Title carries the single byte 0xE9, ClientBG has a trailing ';' comment, and a ";URL>"
    // comment line carries an address.
    writeRaw(ini, "[SkinInfo]\r\nTitle=Bl\xE9\r\n[ColorCoordination]\r\nClientBG=00FF00 ; fond\r\n;URL>www.example.org/x\r\n");
    const CliRun r = runCli({"ini-read", ini, "--source-folder", "/somewhere/Blue/"});
    QCOMPARE(r.code, 0);
    // The input's single-byte text is decoded and printed as UTF-8.
    QCOMPARE(valueOf(r.out, "Title"), QString("Blé")); // Windows-1252 in, UTF-8 out
    QCOMPARE(valueOf(r.out, "ClientBG"), QString("00FF00"));
    QCOMPARE(valueOf(r.out, "DesktopBG"), QString("")); // settings start empty
    // MWC_ICOSelect is absent from the input yet reads as 000000, so this setting has a default,
    // unlike DesktopBG.
    QCOMPARE(valueOf(r.out, "MWC_ICOSelect"), QString("000000"));
    QCOMPARE(valueOf(r.out, "DetectedUrl"), QString("www.example.org/x"));
    // With an address in the file, CheckURL is 1 and the status colours differ from those the
    // bundled default skin gives.
    QCOMPARE(valueOf(r.out, "CheckURL"), QString("1"));
    QCOMPARE(valueOf(r.out, "CmdURL"), QString("lightgreen"));
    QCOMPARE(valueOf(r.out, "RPLM"), QString("orange"));
    QCOMPARE(valueOf(r.out, "RURL"), QString("green"));
}

void TstCli::iniWriteRoundTrips_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("icoSelect");
    QTest::newRow("sp4") << "sp4" << "B4A6F5";
    QTest::newRow("sp4-commented") << "sp4-commented" << "B4A6F5";
    QTest::newRow("sp3") << "sp3" << "000000"; // the older layout has no MWC_ICOSelect line
}

void TstCli::iniWriteRoundTrips()
{
    QFETCH(QString, layout);
    QFETCH(QString, icoSelect);
    QTemporaryDir dir;
    const QString out = dir.filePath("skin.ini");
    // The bundled default skin is written out in the row's layout.
    QCOMPARE(runCli({"ini-write", "--layout", layout, defaultIni(), out}).code, 0);
    const QByteArray bytes = readAll(out);
    // The written file starts with an empty CRLF line before the first section.
    QVERIFY(bytes.startsWith("\r\n[SkinInfo]\r\n"));
    QCOMPARE(bytes.contains(";desktop background (desktop.bmp)"), layout == "sp4-commented"); // in the run's language
    QCOMPARE(bytes.contains(";MWC_MenuText\r\n"), layout != "sp3");

    // The original is read with the output's folder as its source, so that values derived from the
    // folder match those of the written file, which sits there.
    const CliRun original = runCli({"ini-read", defaultIni(), "--source-folder", dir.path()});
    const CliRun back = runCli({"ini-read", out});
    QCOMPARE(back.code, 0);
    QCOMPARE(valueOf(back.out, "MWC_ICOSelect"), icoSelect);
    // The two listings must agree line by line, except MWC_ICOSelect, which sp3 drops, and RPLM.
    QStringList a = original.out.split('\n'), b = back.out.split('\n');
    QCOMPARE(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].startsWith("MWC_ICOSelect=") || a[i].startsWith("RPLM="))
            continue;
        QCOMPARE(b[i], a[i]);
    }
}

void TstCli::iniWriteAddressOptions()
{
    QTemporaryDir dir;
    const QString withUrl = dir.filePath("in.ini");
    writeRaw(withUrl, "[SkinInfo]\r\nTitle=A\r\n;URL>https://www.example.org/a\r\n");

    // Without --url or --no-url, the input's address line is carried over.
    QCOMPARE(runCli({"ini-write", "--layout", "sp4", withUrl, dir.filePath("kept.ini")}).code, 0);
    QVERIFY(readAll(dir.filePath("kept.ini")).contains("\r\n;URL>https://www.example.org/a\r\n"));

    QCOMPARE(runCli({"ini-write", "--layout", "sp4", "--no-url", withUrl, dir.filePath("none.ini")}).code, 0);
    QVERIFY(!readAll(dir.filePath("none.ini")).contains(";URL"));

    // The --url value is trimmed of spaces and written after an empty line, with one more empty
    // line after it.
    QCOMPARE(runCli({"ini-write", "--layout", "sp3", "--url", "  www.example.org/b ", withUrl, dir.filePath("new.ini")}).code, 0);
    QVERIFY(readAll(dir.filePath("new.ini")).endsWith("\r\n\r\n;URL>www.example.org/b\r\n\r\n"));
}

void TstCli::iniWriteLanguageComments()
{
    QTemporaryDir dir;
    const QString lang = dir.filePath("Test.ini");
    // The '*' after the key Cmt04 in the [Comment] section supplies the comment written above
    // DesktopBG.
    writeRaw(lang, "[Comment]\r\nCmt04*;desktop background\r\n");
    const QString out = dir.filePath("out.ini");
    QCOMPARE(runCli({"ini-write", "--layout", "sp4-commented", "--language", lang, defaultIni(), out}).code, 0);
    const QByteArray bytes = readAll(out);
    QVERIFY(bytes.contains("\r\n;desktop background\r\nDesktopBG="));
    QVERIFY(bytes.contains(";Title bar text\r\n")); // keys the file lacks keep the run's language
}

void TstCli::iniWriteReplacesOnlyWithForce()
{
    QTemporaryDir dir;
    // An existing SKIN.INI counts as the same name as skin.ini, so writing is refused without
    // --force.
    const QString out = dir.filePath("SKIN.INI");
    writeRaw(out, "keep me");
    const CliRun refused = runCli({"ini-write", "--layout", "sp4", defaultIni(), dir.filePath("skin.ini")});
    QCOMPARE(refused.code, 1);
    QCOMPARE(refused.err.count('\n'), 1);
    QCOMPARE(readAll(out), QByteArray("keep me"));

    QCOMPARE(runCli({"ini-write", "--force", "--layout", "sp4", defaultIni(), dir.filePath("skin.ini")}).code, 0);
    // With --force the upper-case twin is replaced, and only skin.ini remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"skin.ini"}); // no case twin left
    QVERIFY(readAll(dir.filePath("skin.ini")).startsWith("\r\n[SkinInfo]"));
}

// Written as typed, with one warning per key the shell would halt on; a colour key keeps
// only six characters, so its long value is no warning.
void TstCli::iniWriteWarnsAboutHaltingValues()
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.ini");
    // Title is 128 characters, Author 200 and ClientBG 300.
    writeRaw(in, "[SkinInfo]\r\nTitle=" + QByteArray(128, 't') + "\r\nAuthor=" + QByteArray(200, 'a')
                     + "\r\n[ColorCoordination]\r\nClientBG=" + QByteArray(300, 'F') + "\r\n");
    const QString out = dir.filePath("out.ini");
    const CliRun r = runCli({"ini-write", "--layout", "sp4", in, out});
    QCOMPARE(r.code, 0);
    // Warnings come in key order; Title warns at exactly 128 characters, so the limit is
    // inclusive.
    QCOMPARE(r.err.split('\n', Qt::SkipEmptyParts),
             (QStringList{"palomir-skin: warning: the handheld's shell halts on skin.ini's Title (128 characters or more, or a line without '=')",
                          "palomir-skin: warning: the handheld's shell halts on skin.ini's Author (128 characters or more, or a line without '=')"}));
    QVERIFY(readAll(out).contains("\r\nAuthor=" + QByteArray(200, 'a') + "\r\n"));
}

void TstCli::failuresGiveOneLineAndExitOne_data()
{
    QTest::addColumn<QStringList>("args");
    // The rows that name palomir-x.ini must fail before creating it, which the check after each
    // run confirms.
    const QString tmp = QDir::tempPath();
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("missing input") << QStringList{"ini-read", "/nonexistent/skin.ini"};
    QTest::newRow("input is a folder") << QStringList{"ini-read", tmp};
    QTest::newRow("ini-read extra argument") << QStringList{"ini-read", defaultIni(), "more"};
    QTest::newRow("unknown option") << QStringList{"ini-read", defaultIni(), "--verbose"};
    QTest::newRow("no layout") << QStringList{"ini-write", defaultIni(), tmp + "/palomir-x.ini"};
    QTest::newRow("bad layout") << QStringList{"ini-write", "--layout", "sp5", defaultIni(), tmp + "/palomir-x.ini"};
    QTest::newRow("url and no-url") << QStringList{"ini-write", "--layout", "sp4", "--url", "a", "--no-url", defaultIni(), tmp + "/palomir-x.ini"};
    QTest::newRow("missing OUT") << QStringList{"ini-write", "--layout", "sp4", defaultIni()};
    QTest::newRow("unwritable OUT") << QStringList{"ini-write", "--layout", "sp4", defaultIni(), "/nonexistent/dir/skin.ini"};
    QTest::newRow("missing language file") << QStringList{"ini-write", "--layout", "sp4", "--language", "/nonexistent.ini", defaultIni(), tmp + "/palomir-x.ini"};
    QTest::newRow("option value missing") << QStringList{"ini-write", "--layout"};
}

void TstCli::failuresGiveOneLineAndExitOne()
{
    QFETCH(QStringList, args);
    const CliRun r = runCli(args);
    QCOMPARE(r.code, 1);
    // Exactly one line, ending in a newline.
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.startsWith("palomir-skin: "));
    QVERIFY(!QFile::exists(QDir::tempPath() + "/palomir-x.ini"));
}

// -h and --help anywhere among a command's arguments show that command's help and do nothing else.
void TstCli::everyCommandHasItsHelp()
{
    const QString overall = runCli({"--help"}).out;
    QTemporaryDir dir;
    // Each command is asked for help in three ways: by option, by -h placed among operands, and
    // through the help command.
    for (const char *command : {"ini-read", "ini-write", "check", "save", "render", "edit"}) {
        const QString usage = QStringLiteral("Usage: palomir-skin %1 ").arg(QLatin1String(command));
        QVERIFY2(overall.contains(QStringLiteral("\n  %1 [OPTIONS] ").arg(QLatin1String(command))), command);
        // Here -h sits between a folder and an output path; nothing may be written, and the folder
        // is checked to be empty at the end.
        for (const QStringList &args : {QStringList{command, "--help"}, QStringList{command, dir.path(), "-h", dir.filePath("x")},
                                        QStringList{"help", command}}) {
            const CliRun r = runCli(args);
            QVERIFY2(r.code == 0 && r.err.isEmpty(), qPrintable(args.join(' ') + ": " + r.err));
            QVERIFY2(r.out.startsWith(usage), qPrintable(r.out.left(80)));
            QVERIFY(r.out.contains("\n  -h, --help\n"));
        }
    }
    QVERIFY(runCli({"save", "-h"}).out.contains("\n  --allow-defaults\n"));
    QVERIFY(runCli({"edit", "-h"}).out.contains("\n  --import C=FILE\n"));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TstCli::parserErrorsNameTheCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown option") << QStringList{"check", "--bogus", "x"} << "palomir-skin: check: Unknown option 'bogus'.";
    QTest::newRow("unknown short option") << QStringList{"check", "-q", "x"} << "palomir-skin: check: Unknown option 'q'.";
    QTest::newRow("missing value") << QStringList{"ini-write", "--layout"} << "palomir-skin: ini-write: Missing value after '--layout'.";
    QTest::newRow("value to a flag") << QStringList{"save", "a", "b", "c", "--replace=yes"}
                                     << "palomir-skin: save: Unexpected value after '--replace'.";
    QTest::newRow("edit's option unknown to save") << QStringList{"save", "a", "b", "c", "--import", "logo=x.bmp"}
                                                   << "palomir-skin: save: Unknown option 'import'.";
}

void TstCli::parserErrorsNameTheCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const CliRun r = runCli(args);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith(error), qPrintable(r.err));
}

void TstCli::doubleDashEndsTheOptions()
{
    QTemporaryDir dir;
    // A folder named "-h" in the working folder; after "--" the name is an operand, so check
    // reports on that folder instead of showing help.
    QVERIFY(QDir(dir.path()).mkdir("-h"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const CliRun r = runCli({"check", "--", "-h"});
    QDir::setCurrent(before);
    QVERIFY2(r.out.startsWith("logo.bmp: "), qPrintable(r.err));
    // After "--", "--help" is a path, and no such path exists.
    QCOMPARE(runCli({"check", "--", "--help"}).err, QString("palomir-skin: no such skin folder or archive: --help\n"));
}

// A report that does not reach its reader is a failure: full disk, closed stream, closed pipe.
void TstCli::failedWritesExitOne()
{
    const QString bin = testdata::binDir() + "/palomir-skin";
    QTemporaryDir dir;
    const QString codeFile = dir.filePath("code");
    const QString ini = dir.filePath("in.ini");
    writeRaw(ini, "[SkinInfo]\r\nTitle=" + QByteArray(200, 't') + "\r\n");
    // The script's arguments set $0 to the program, $1 to the exit-code file, $2 to the input ini
    // and $3 to the output path.
    const auto shell = [&](const QString &script) {
        QProcess p;
        p.start("sh", {"-c", script, bin, codeFile, ini, dir.filePath("out.ini")});
        p.waitForFinished(60000);
        return CliRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    // /dev/full fails every write with a full-disk error.
    CliRun r = shell("\"$0\" ini-read \"$2\" > /dev/full");
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, QString("palomir-skin: cannot write to standard output\n"));
    // >&- starts the program with standard output closed.
    QCOMPARE(shell("\"$0\" --help >&-").code, 1);
    // The reader is gone before the first write.
    r = shell("(sleep 0.5; \"$0\" --help; echo $? > \"$1\") | true");
    QCOMPARE(readAll(codeFile), QByteArray("1\n"));
    QCOMPARE(r.err, QString("palomir-skin: cannot write to standard output\n"));
    // A warning that cannot be shown fails the run too; the file is written all the same.
    QCOMPARE(shell("\"$0\" ini-write --layout sp4 \"$2\" \"$3\" 2> /dev/full").code, 1);
    // --force is needed because the run above already wrote out.ini; with the warning discarded,
    // the run succeeds.
    QCOMPARE(shell("\"$0\" ini-write --force --layout sp4 \"$2\" \"$3\" 2> /dev/null").code, 0);
}

void TstCli::writersAreQuietUnlessVerbose_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("written"); // what --verbose names, in order
    // The bundled Aurore skin is the input for every writer.
    const QString aurore = testdata::binDir() + "/DATA/Collection/Aurore";
    QTest::newRow("save") << QStringList{"save", aurore, "@T@", "Saved"} << QStringList{"@T@/Saved"};
    QTest::newRow("ini-write") << QStringList{"ini-write", "--layout", "sp3", defaultIni(), "@T@/x.ini"} << QStringList{"@T@/x.ini"};
    QTest::newRow("render") << QStringList{"render", aurore, "@T@/r.png"} << QStringList{"@T@/r.png"};
    QTest::newRow("edit") << QStringList{"edit", aurore, "--export", "ADD=@T@/add.bmp", "--out", "@T@", "Edited", "--render", "@T@/e.png"}
                          << QStringList{"@T@/add.bmp", "@T@/Edited", "@T@/e.png"};
}

void TstCli::writersAreQuietUnlessVerbose()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, written);
    for (const bool verbose : {false, true}) {
        QTemporaryDir dir;
        // @T@ stands for a fresh temporary folder in each pass, and --verbose goes last when set.
        const CliRun r = runCli(QStringList(args).replaceInStrings("@T@", dir.path()) + (verbose ? QStringList{"--verbose"} : QStringList{}));
        QVERIFY2(r.code == 0 && r.err.isEmpty(), qPrintable(r.err));
        const QStringList paths = QStringList(written).replaceInStrings("@T@", dir.path());
        // With --verbose each written path goes on its own line in the listed order; without it
        // nothing is printed, yet every file is still made.
        QCOMPARE(r.out, verbose ? paths.join('\n') + '\n' : QString());
        for (const QString &path : paths)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }
}

void TstCli::bashCompletionOffersTheOptionTable_data()
{
    QTest::addColumn<QString>("line"); // the words typed, the last one being completed
    QTest::addColumn<QString>("offered");
    QTest::newRow("command") << "palomir-skin ch" << "check";
    QTest::newRow("global option") << "palomir-skin --v" << "--version";
    QTest::newRow("flag") << "palomir-skin save a --re" << "--replace";
    QTest::newRow("edit's operations") << "palomir-skin edit a --import" << "--import --import-scaled --import-commands --import-icons";
    QTest::newRow("render's table") << "palomir-skin render --m" << "--mode --markers --menu-x";
    QTest::newRow("check's") << "palomir-skin check --" << "--help --json --skin";
    // A word that is not an option gets no suggestions here.
    QTest::newRow("a file") << "palomir-skin check x" << "";
}

void TstCli::bashCompletionOffersTheOptionTable()
{
    QFETCH(QString, line);
    QFETCH(QString, offered);
    // Without bash the completion script cannot run, so the test is skipped.
    if (QStandardPaths::findExecutable("bash").isEmpty())
        QSKIP("no bash");
    const CliRun script = runCli({"--bash-completion"});
    QCOMPARE(script.code, 0);
    QProcess bash;
    // The printed script defines _palomir_skin; COMP_WORDS holds the typed words, COMP_CWORD
    // indexes the last one, and the matches are echoed separated by spaces.
    bash.start("bash", {"-c", script.out + "COMP_WORDS=(" + line + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _palomir_skin; "
                                                          "echo \"${COMPREPLY[*]}\""});
    QVERIFY(bash.waitForFinished(30000));
    // The completion function must run without any error output.
    QCOMPARE(QString::fromUtf8(bash.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(bash.readAllStandardOutput()), offered + '\n');
}

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
