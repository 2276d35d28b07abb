/*
 * Builds the palomir-skin command line from one static table of commands, each holding its name,
 * argument synopsis, description, option list and run function. The same table feeds the overall
 * help, the per-command option names, the generated bash completion and the dispatch, so a command
 * or option added to the table shows up in all of them. runCli first takes a leading --language
 * off the arguments and settles the language. It then answers the global flags (help,
 * --bash-completion, --version) before looking the command up. Last, it parses the remaining
 * arguments against that command's options and hands them to its run function.
 */
#include "Cli.h"

#include "CliArgs.h"
#include "CliLanguage.h"
#include "IniCommands.h"
#include "RenderCommand.h"
#include "LibraryCommands.h"
#include "EditCommand.h"
#include "NewCommand.h"
#include "PackCommand.h"

#include <vector>

namespace {

// Shared by ini-write directly and, through saveOptions(), by save, edit and new, so the layout
// values offered and their default read the same in every command's help.
const QList<CliOption> kLayoutOption{
    {QStringLiteral("layout"), QStringLiteral("sp4|sp4-commented|sp3"), QStringLiteral("the layout of SKIN.INI (default sp4)")}};

// Built fresh on each call so callers can concatenate it. The layout option comes first, then the
// save switches, then the verbose and archive-skin options. edit appends it after its own
// operations, and new after its picture and output options.
QList<CliOption> saveOptions()
{
    // QList operator+ keeps order, and that order is the order the options are listed in help and
    // offered by bash completion.
    return kLayoutOption
        + QList<CliOption>{
            {QStringLiteral("no-qbmenub"), QString(), QStringLiteral("leave out qbmenub.bmp")},
            {QStringLiteral("no-preview"), QString(), QStringLiteral("leave out the preview copy")},
            {QStringLiteral("replace"), QString(), QStringLiteral("replace an existing PARENT/NAME (and its SKIN.INI)")},
            {QStringLiteral("allow-defaults"), QString(),
             QStringLiteral("save a skin with files that could not be used, the default pictures in their place")},
            verboseOption(),
            archiveSkinOption(),
        };
}

// The function-local static is built once, on the first call, with thread-safe initialisation.
// Because the table is never changed afterwards, the pointers commandNamed() returns stay valid
// for the rest of the program. The order of the entries is the order of the overall help and of
// the completion's command list.
const std::vector<CliCommand> &commands()
{
    // Each entry gives, in order, the name, the argument synopsis, the description (split on '\n'
    // for help), the options and the run function. The pack, render and edit texts come from their
    // own command files.
    static const std::vector<CliCommand> table{
        {QStringLiteral("ini-read"), QStringLiteral("FILE"),
         QStringLiteral("Read a skin.ini and print every setting as Name=Value lines (UTF-8):\n"
                        "the skin information, the colour and menu keys, the menu background line,\n"
                        "the window rectangles, the version mark, the address state and the three\n"
                        "report indicators of the file."),
         {{QStringLiteral("source-folder"), QStringLiteral("DIR"), QStringLiteral("the skin's folder (default: FILE's)")}},
         &iniReadCommand},
        {QStringLiteral("ini-write"), QStringLiteral("--layout LAYOUT IN OUT"),
         QStringLiteral("Read IN, then write OUT in the chosen layout. Without --url or --no-url\n"
                        "the address state of IN is kept. Prints one warning line on standard\n"
                        "error per key the handheld's shell would halt on, and writes it all the same."),
         kLayoutOption
             + QList<CliOption>{
                 {QStringLiteral("url"), QStringLiteral("TEXT"), QStringLiteral("write TEXT as the skin's address line")},
                 {QStringLiteral("no-url"), QString(), QStringLiteral("write no address line")},
                 {QStringLiteral("language"), QStringLiteral("FILE"), QStringLiteral("take the comment texts from a language file")},
                 {QStringLiteral("force"), QString(), QStringLiteral("replace an existing OUT")},
                 verboseOption(),
             },
         &iniWriteCommand},
        {QStringLiteral("check"), QStringLiteral("SKINDIR..."),
         QStringLiteral("Load a skin folder as the editor opens it and print its load report, one\n"
                        "'file: found|default|error' line per report row (default: the file is\n"
                        "missing and the default skin's is used), then the quick diagnosis: the\n"
                        "count of missing files and their names. Each file that could not be used\n"
                        "(a picture that cannot be decoded or is too large, a link, which is\n"
                        "never followed, ...) is named on standard error with the reason, and\n"
                        "the exit status is then 3. A folder that cannot be listed is one line\n"
                        "on standard error and exit status 1. Then one 'shell: FILE: what'\n"
                        "line per thing the handheld's shell would refuse, halt on or misread in\n"
                        "the files as they are on disk (and a sound it cannot play or that slows\n"
                        "its start); exit status 4 when there is any (and no 3).\n"
                        "A save into the folder that was interrupted midway (on a file system\n"
                        "where Palomir replaces the files one by one) is completed before the\n"
                        "report, and said on standard error; one that cannot be completed is said\n"
                        "with the reason and makes the exit status 3. Only the first megabyte of\n"
                        "skin.ini is read (up to a line end); a longer file is said so.\n"
                        "Then one 'contrast: TEXT on GROUND R:1' line per pair of colour keys whose\n"
                        "text would be hard to read on the handheld (a ratio under 3:1 on its 15-bit\n"
                        "colours); these leave the exit status as it is.\n"
                        "With several folders, each report follows a '== SKINDIR' line, the lines\n"
                        "on standard error name their SKINDIR, and the exit status is the worst:\n"
                        "1, then 3, then 4."),
         {{QStringLiteral("json"), QString(),
           QStringLiteral("print one JSON object (UTF-8) in place of the lines (an array of them\n"
                          "for several folders), with the fields:\n"
                          "  folder           the skin folder, absolute\n"
                          "  report[].file    a report row's file\n"
                          "  report[].state   found, default or error\n"
                          "  report[].reason  why the file could not be used (\"\" unless error)\n"
                          "  missing[]        the quick diagnosis: the usual files the folder lacks\n"
                          "  shell[].file     a file the handheld's shell would refuse, halt on or misread\n"
                          "  shell[].what     what is wrong with it\n"
                          "  shell[].effect   refuses-skin, halts, reads-other-colour, shows-other-text,\n"
                          "                   plays-no-sound or slows-start\n"
                          "  shell[].mended   true when saving the skin with Palomir mends it\n"
                          "  interrupted      no, completed or unfinished: a save into the folder\n"
                          "                   that was interrupted midway\n"
                          "  contrast[].text    a colour key whose text is hard to read on the handheld\n"
                          "  contrast[].ground  the colour key of what that text is drawn on\n"
                          "  contrast[].ratio   their contrast ratio there, cut to 0.1 (under 3)\n"
                          "  status           the exit status the command returns\n"
                          "  archive          the archive the skin came from, \"\" for a folder; for\n"
                          "                   a skin of an archive, folder is its path inside it")},
          archiveSkinOption()},
         &checkCommand},
        {QStringLiteral("save"), QStringLiteral("SKINDIR PARENT NAME"),
         QStringLiteral("Load SKINDIR, then save the whole skin as PARENT/NAME: every picture as a\n"
                        "24-bit BMP of its exact size, SKIN.INI, the sounds (converted to MP3\n"
                        "when they are not) and the preview.\n"
                        "When SKINDIR has files that could not be used, they are listed and\n"
                        "nothing is saved, unless --allow-defaults. Sounds that could not be\n"
                        "copied are named on standard error, and so is each skin.ini key the\n"
                        "handheld's shell would halt on (written all the same)."),
         saveOptions(), &saveCommand},
        {QStringLiteral("pack"), QStringLiteral("SKINDIR OUT.zip"), packDescription(),
         {{QStringLiteral("no-qbmenub"), QString(), QStringLiteral("leave out qbmenub.bmp")},
          {QStringLiteral("no-preview"), QString(), QStringLiteral("leave out the preview copy")},
          verboseOption(),
          archiveSkinOption()},
         &packCommand},
        {QStringLiteral("render"), QStringLiteral("SKINDIR OUT.png"), renderDescription(),
         renderOptions() + QList<CliOption>{verboseOption(), archiveSkinOption()}, &renderCommand},
        {QStringLiteral("edit"), QStringLiteral("SKINDIR [OPERATION...] [--out PARENT NAME] [--render OUT.png]"),
         editDescription(),
         editOperations()
             + QList<CliOption>{
                 {QStringLiteral("out"), QStringLiteral("PARENT NAME"),
                  QStringLiteral("save the edited skin as 'save' does (NAME: the next argument)")},
                 {QStringLiteral("render"), QStringLiteral("OUT.png"), QStringLiteral("render the edited skin as 'render' does")},
                 {QStringLiteral("window"), QStringLiteral("main|editor|photo"), QStringLiteral("the window --render draws (default main)")},
             }
             + saveOptions(),
         &editCommand},
        {QStringLiteral("new"), QStringLiteral("--from-picture PHOTO --out PARENT NAME"),
         QStringLiteral("Make a whole skin from one picture and save it as PARENT/NAME, as 'save'\n"
                        "does. The desktop is the picture fitted to cover the screen, the logo the\n"
                        "same with NAME written on it, the file window a darkened, softened copy.\n"
                        "A palette taken from the picture colours every colour key, so that each\n"
                        "text of the shell's windows reads on its ground at 4.5:1 or more; the title\n"
                        "bars, progress bars and the bar take its colours. Commands, icons and\n"
                        "sounds come from the default skin. The same picture gives the same files."),
         QList<CliOption>{
             {QStringLiteral("from-picture"), QStringLiteral("PHOTO"), QStringLiteral("the picture (JPEG, PNG, BMP, GIF, ...)")},
             {QStringLiteral("out"), QStringLiteral("PARENT NAME"),
              QStringLiteral("where to save the skin (NAME: the next argument, also its title)")},
         } + saveOptions(),
         &newCommand},
    };
    // A const reference to the static, so callers never copy the table.
    return table;
}

// A linear search with an exact, case-sensitive match, so "Check" finds nothing. If two entries
// shared a name, the first would win.
const CliCommand *commandNamed(const QString &name)
{
    for (const CliCommand &command : commands()) {
        if (command.name == name)
            return &command;
    }
    // An unknown name gives nullptr. runCli turns that into an "unknown command" error, and
    // cliCommandOptions() into a list holding --help alone.
    return nullptr;
}

// A plain char array appended verbatim after the per-command sections. overallHelp decodes it as
// UTF-8.
const char kHelpTail[] =
    "Global options:\n"
    "  -h, --help\n"
    "      Show this text; 'palomir-skin COMMAND --help' shows one command's.\n"
    "  --version\n"
    "      Show the version.\n"
    "  --bash-completion\n"
    "      Print the bash completion of palomir-skin, made from its option table.\n"
    "  --language fr|en\n"
    "      Before the command: the language of the run's reports and messages. Without\n"
    "      it the locale chooses (LC_ALL, LC_MESSAGES, LANG): French for fr, English\n"
    "      otherwise. The texts come from the editor's language files.\n"
    "\n"
    "Arguments after '--' are never read as options.\n"
    "\n"
    "Every file written (ini-write's OUT, render's PNG, --export, the saved skin) is\n"
    "written beside its place and renamed over it once complete and synced: a full\n"
    "disk or any other failure leaves the old file as it was. A symbolic link at an\n"
    "output path is replaced by the new file; the file it points to is never written.\n"
    "\n"
    "Every SKINDIR may also be an archive (.zip, .7z, .rar, .tar, .tar.gz, .tgz,\n"
    ".tar.xz) holding a skin: a folder with skin.ini or a screen bitmap, at any\n"
    "depth. It is unpacked into a private temporary folder, removed afterwards; an\n"
    "archive with several skins needs --skin NAME. An archive with an entry that\n"
    "would land outside that folder, a link, a device, an encrypted entry, more than\n"
    "2000 entries or 64 MiB, or that unpacks to more than 200 times its size is\n"
    "refused whole (exit status 1).\n"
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

// Lays out the header, then each command in table order. A command's heading sits at two spaces,
// its description lines at six, and its option names at eight, with their help at twelve because
// optionsHelp adds four. A blank line follows each command, and the global tail ends the text.
QString overallHelp()
{
    QString help = QStringLiteral("Usage: palomir-skin COMMAND [OPTIONS] [ARGS]\n\n"
                                  "The command-line companion of the Palomir skin editor.\n\n"
                                  "Commands:\n");
    for (const CliCommand &command : commands()) {
        // For example, the check entry gives "  check [OPTIONS] SKINDIR...".
        help += QStringLiteral("  %1 [OPTIONS] %2\n").arg(command.name, command.arguments);
        // Each description line gets the six-space prefix, including empty ones, so multi-line
        // descriptions stay aligned under the heading.
        for (const QString &line : command.description.split(QLatin1Char('\n')))
            help += QStringLiteral("      ") + line + QLatin1Char('\n');
        // A command with an empty option list gets no "Options:" heading. The per-command --help
        // is not listed here, unlike in commandHelp().
        if (!command.options.isEmpty())
            help += QStringLiteral("      Options:\n") + optionsHelp(command.options, 8);
        help += QLatin1Char('\n');
    }
    return help + QString::fromUtf8(kHelpTail);
}

// The names in table order. They form both the first-word completion list and the case branches of
// the completion script.
QStringList cliCommandNames()
{
    QStringList names;
    for (const CliCommand &command : commands())
        names.append(command.name);
    return names;
}

// Always starts with --help, even for an unknown name, then adds "--" plus each declared option
// name. For example, pack gives --help --no-qbmenub --no-preview --verbose, followed by the
// archive-skin option. -h is not offered.
QStringList cliCommandOptions(const QString &name)
{
    QStringList names{QStringLiteral("--help")};
    if (const CliCommand *command = commandNamed(name)) {
        for (const CliOption &option : command->options)
            names.append(QStringLiteral("--") + option.name);
    }
    return names;
}

// The commands and their options, offered at the cursor; anything else completes as a file.
QString bashCompletion()
{
    // At the first word, the script offers the command names plus the global options. A later word
    // starting with '-' gets the options of the command in COMP_WORDS[1]. Any other word leaves
    // words empty, so compgen returns nothing and "complete -o default" falls back to bash's
    // file-name completion.
    QString script = QStringLiteral(
        "# bash completion for palomir-skin, made by palomir-skin --bash-completion\n"
        "_palomir_skin()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} words\n"
        "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
        "        words=\"%1 --help --version --bash-completion --language\"\n"
        "    elif [[ $cur == -* ]]; then\n"
        "        case ${COMP_WORDS[1]} in\n").arg(cliCommandNames().join(QLatin1Char(' ')));
    // One case branch per command, for example: check) words="--help --json ..." ;;
    for (const QString &name : cliCommandNames())
        script += QStringLiteral("        %1) words=\"%2\" ;;\n").arg(name, cliCommandOptions(name).join(QLatin1Char(' ')));
    // The -o default flag is what lets arguments that are not options complete as file names when
    // COMPREPLY comes back empty.
    script += QStringLiteral(
        "        esac\n"
        "    fi\n"
        "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
        "}\n"
        "complete -o default -F _palomir_skin palomir-skin\n");
    return script;
}

} // namespace

// The steps run in a fixed order: language, empty check, global flags, command lookup, option
// parsing, then the run. Each failure writes one line on err and returns 1, except that the
// command's own run decides its exit status.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The language is settled first: every text of the run follows it.
    QStringList args = arguments;
    // An empty value means no language was forced, and clilanguage::choose then decides from the
    // process environment.
    QString forced;
    // Only the very first argument is examined, in the "--language X" or "--language=X" form. A
    // bare "--language" with nothing after it matches neither branch. It then stays in args and is
    // later reported as an unknown command.
    if (args.size() >= 2 && args.first() == QLatin1String("--language")) {
        forced = args[1];
        args = args.mid(2);
    } else if (!args.isEmpty() && args.first().startsWith(QLatin1String("--language="))) {
        // sizeof counts the terminating NUL, so the offset is 11, the length of "--language=".
        // "--language=fr" yields "fr", while "--language=" yields an empty value and leaves the
        // choice to the environment.
        forced = args.first().mid(int(sizeof("--language=")) - 1);
        args = args.mid(1);
    }
    const std::optional<clilanguage::Language> language =
        clilanguage::choose(forced, QProcessEnvironment::systemEnvironment());
    // choose gives no value for a language it does not know, and the message quotes what was
    // given.
    if (!language) {
        err << "palomir-skin: unknown language '" << forced << "' (fr or en)" << Qt::endl;
        return 1;
    }
    // Set before any dispatch so that every report and message of the run follows it.
    clilanguage::use(*language);
    // Reached both when there were no arguments at all and when --language took up the only ones.
    if (args.isEmpty()) {
        err << "palomir-skin: missing command (see palomir-skin --help)" << Qt::endl;
        return 1;
    }
    const QString name = args.first();
    // Three spellings of help are accepted as the first word. Only "help COMMAND" with exactly one
    // known command name prints that command's help. "--help check", "help nosuch" and "help check
    // extra" all print the overall help.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        if (args.size() == 2 && name == QLatin1String("help") && commandNamed(args[1])) {
            out << commandHelp(*commandNamed(args[1]));
            return 0;
        }
        out << overallHelp();
        return 0;
    }
    // Recognised only as the first word after the language. Any arguments after it are ignored.
    if (name == QLatin1String("--bash-completion")) {
        out << bashCompletion();
        return 0;
    }
    if (name == QLatin1String("--version")) {
        // PALOMIR_VERSION is joined to the adjacent literals at compile time, so it has to expand
        // to a string literal.
        out << "palomir-skin " PALOMIR_VERSION "\n";
        return 0;
    }
    const CliCommand *command = commandNamed(name);
    if (!command) {
        err << "palomir-skin: unknown command '" << name << "' (see palomir-skin --help)" << Qt::endl;
        return 1;
    }
    QString error;
    bool help = false;
    // mid(1) drops the command name. parseCliArgs supplies its own program-name placeholder for
    // the parser.
    const auto parsed = parseCliArgs(args.mid(1), command->options, &error, &help);
    // The error text comes from QCommandLineParser, for example for an unknown option or a missing
    // value, and is followed by a pointer to the command's help.
    if (!parsed) {
        err << "palomir-skin: " << command->name << ": " << error << " See 'palomir-skin " << command->name << " --help'."
            << Qt::endl;
        return 1;
    }
    // Help is honoured only after a successful parse, so "--help" given together with an unknown
    // option still fails with exit status 1.
    if (help) {
        out << commandHelp(*command);
        return 0;
    }
    // The command's own exit status is passed through unchanged, for example check's 3 or 4.
    return command->run(*parsed, out, err);
}
