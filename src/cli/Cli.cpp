#include "Cli.h"

#include "CliArgs.h"
#include "IniCommands.h"
#include "RenderCommand.h"
#include "LibraryCommands.h"
#include "EditCommand.h"

namespace {

const char kHelpHead[] =
    "Usage: palomir-skin COMMAND [ARGS]\n"
    "\n"
    "The command-line companion of the Palomir skin editor.\n"
    "\n"
    "Commands:\n"
    "  ini-read FILE [--source-folder DIR]\n"
    "      Read a skin.ini and print every setting as Name=Value lines (UTF-8):\n"
    "      the skin information, the colour and menu keys, the menu background line,\n"
    "      the window rectangles, the version mark, the address state and the three\n"
    "      report indicators of the file. DIR is the skin's folder (default: FILE's).\n"
    "\n"
    "  ini-write --layout sp4|sp4-commented|sp3 [--url TEXT | --no-url]\n"
    "            [--language FILE] [--force] IN OUT\n"
    "      Read IN, then write OUT in the chosen layout. --url writes TEXT as the\n"
    "      skin's address line, --no-url writes none; without either the address\n"
    "      state of IN is kept. --language takes the comment texts from a language\n"
    "      file. An existing OUT is replaced only with --force.\n"
    "\n"
    "  check SKINDIR\n"
    "      Load a skin folder as the editor opens it and print its load report, one\n"
    "      'file: found|default|error' line per report row (default: the file is\n"
    "      missing and the default skin's is used), then the quick diagnosis: the\n"
    "      count of missing files and their names. Each file that could not be used\n"
    "      (a picture that cannot be decoded or is too large, a link, which is\n"
    "      never followed, ...) is named on standard error with the reason, and\n"
    "      the exit status is then 3. A folder that cannot be listed is one line\n"
    "      on standard error and exit status 1. Then one 'shell: FILE: what'\n"
    "      line per thing the handheld's shell would refuse, halt on or misread in\n"
    "      the files as they are on disk; exit status 4 when there is any (and no 3).\n"
    "\n"
    "  save SKINDIR PARENT NAME [--layout sp4|sp4-commented|sp3] [--no-qbmenub]\n"
    "       [--no-preview] [--replace] [--allow-defaults]\n"
    "      Load SKINDIR, then save the whole skin as PARENT/NAME: every picture as a\n"
    "      24-bit BMP of its exact size, SKIN.INI in the layout (default sp4), the\n"
    "      sounds and the preview. --no-qbmenub leaves out qbmenub.bmp, --no-preview\n"
    "      the preview copy. An existing PARENT/NAME (and its SKIN.INI) is replaced\n"
    "      only with --replace. Prints the final progress value (46, or 44 when\n"
    "      replacing). When SKINDIR has files that could not be used, they are\n"
    "      listed and nothing is saved, unless --allow-defaults lets the default\n"
    "      pictures be written in their place. Sounds that could not be copied\n"
    "      are named on standard error.\n"
    "\n"
    ;

const char kHelpTail[] =
    "\n"
    "%EDIT%"
    "  --help\n"
    "      Show this text.\n"
    "\n"
    "  --version\n"
    "      Show the version.\n"
    "\n"
    "Every file written (ini-write's OUT, render's PNG, --export, the saved skin) is\n"
    "written beside its place and renamed over it once complete and synced: a full\n"
    "disk or any other failure leaves the old file as it was. A symbolic link at an\n"
    "output path is replaced by the new file; the file it points to is never written.\n"
    "\n"
    "save and ini-write print one warning line on standard error per skin.ini key\n"
    "the handheld's shell would halt on, and write it all the same.\n"
    "\n"
    "Exit status: 0 on success, 1 on failure with one line on standard error\n"
    "(save: one more line per file that could not be used); check gives 3 when it\n"
    "found a file that could not be used, else 4 when the handheld's shell would\n"
    "refuse, halt on or misread something of the skin.\n"
    "\n"
    "The default skin and the console pictures are read as the editor reads them: from\n"
    "the DATA folder beside this program when there is one, otherwise from the installed\n"
    "data (<prefix>/share/palomir/DATA).\n";

} // namespace

int runCli(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << "palomir-skin: missing command (see --help)" << Qt::endl;
        return 1;
    }
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        QString help = QString::fromUtf8(kHelpHead) + renderHelp() + QString::fromUtf8(kHelpTail);
        help.replace(QStringLiteral("%EDIT%"), editHelp() + QLatin1Char('\n'));
        out << help;
        out.flush();
        return 0;
    }
    if (command == QLatin1String("--version")) {
        out << "palomir-skin " PALOMIR_VERSION "\n";
        out.flush();
        return 0;
    }
    QString error;
    if (command == QLatin1String("ini-read")) {
        const auto parsed = parseCliArgs(rest, {QStringLiteral("source-folder")}, {}, &error);
        if (!parsed) {
            err << "palomir-skin: " << error << Qt::endl;
            return 1;
        }
        return iniReadCommand(*parsed, out, err);
    }
    if (command == QLatin1String("ini-write")) {
        const auto parsed = parseCliArgs(rest, {QStringLiteral("layout"), QStringLiteral("url"), QStringLiteral("language")},
                                         {QStringLiteral("no-url"), QStringLiteral("force")}, &error);
        if (!parsed) {
            err << "palomir-skin: " << error << Qt::endl;
            return 1;
        }
        return iniWriteCommand(*parsed, out, err);
    }
    if (command == QLatin1String("check")) {
        const auto parsed = parseCliArgs(rest, {}, {}, &error);
        if (!parsed) {
            err << "palomir-skin: " << error << Qt::endl;
            return 1;
        }
        return checkCommand(*parsed, out, err);
    }
    if (command == QLatin1String("save")) {
        const auto parsed = parseCliArgs(rest, {QStringLiteral("layout")},
                                         {QStringLiteral("no-qbmenub"), QStringLiteral("no-preview"), QStringLiteral("replace"),
                                          QStringLiteral("allow-defaults")},
                                         &error);
        if (!parsed) {
            err << "palomir-skin: " << error << Qt::endl;
            return 1;
        }
        return saveCommand(*parsed, out, err);
    }
    if (command == QLatin1String("render")) {
        const auto parsed = parseCliArgs(rest, renderValueOptions(), {QStringLiteral("ds")}, &error);
        if (!parsed) {
            err << "palomir-skin: " << error << Qt::endl;
            return 1;
        }
        return renderCommand(*parsed, out, err);
    }
    if (command == QLatin1String("edit"))
        return editCommand(rest, out, err);
    err << "palomir-skin: unknown command '" << command << "' (see --help)" << Qt::endl;
    return 1;
}
