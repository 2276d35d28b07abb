/*
 * Turns the program's arguments into an EditorArgs before any window exists. Qt's own options are
 * stripped first by withoutQtOptions, then QCommandLineParser reads help, version,
 * quit-when-started and the positional skins. After a successful parse, help is checked first and
 * version next, so both win over the skin. A parse error or more than one skin gives Action::Error
 * with a one-line text. The skin path is turned into forward slashes and split into a folder
 * ending in "/" and its settings file.
 */
#include "app/EditorArgs.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options QApplication takes for itself (-platform offscreen, -style=fusion, ...): left to
// it, so that they are neither refused nor taken for a skin.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
// Names are matched without their leading dashes. takesValue tells whether the next separate
// argument belongs to the option.
constexpr std::array<QtOption, 21> kQtOptions = {{
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"style", true},            {"stylesheet", true},    {"session", true},
    {"display", true},    {"geometry", true},           {"title", true},         {"name", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},  {"qwindowicon", true},   {"reverse", false},
    {"widgetcount", false}, {"nograb", false},          {"dograb", false},       {"sync", false},
    {"visual", true},
}};

// `arguments` without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // Index 0 is the program itself and is always kept, even though it never starts with a
        // dash.
        if (i > 0 && arg.startsWith(QLatin1Char('-'))) {
            // One or two leading dashes are dropped, and "-style=fusion" is cut at "=" down to
            // "style", with its value travelling inline.
            QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
            const bool inlineValue = name.contains(QLatin1Char('='));
            name = name.section(QLatin1Char('='), 0, 0);
            const auto qt = std::find_if(kQtOptions.begin(), kQtOptions.end(), [&name](const QtOption &o) {
                return name == QLatin1String(o.name.data(), qsizetype(o.name.size()));
            });
            if (qt != kQtOptions.end()) {
                // "-platform offscreen" drops both arguments. "-platform=offscreen", or a flag
                // such as "-reverse", drops only one.
                if (qt->takesValue && !inlineValue)
                    ++i;
                continue;
            }
        }
        // Options not in the table are kept, so the parser below refuses them as unknown.
        kept.append(arg);
    }
    return kept;
}

} // namespace

EditorArgs EditorArgs::parse(const QStringList &arguments)
{
    EditorArgs args;
    QCommandLineParser parser;
    // The option descriptions are left empty because helpText supplies the whole usage text.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    const QCommandLineOption quit(QStringLiteral("quit-when-started"), QString());
    parser.addOptions({help, version, quit});
    parser.addPositionalArgument(QStringLiteral("skin"), QString());
    // parse is used rather than process, so errors come back as text in args.error instead of the
    // parser printing them and ending the program.
    if (!parser.parse(withoutQtOptions(arguments))) {
        args.action = Action::Error;
        args.error = parser.errorText();
        return args;
    }
    if (parser.isSet(help)) {
        args.action = Action::Help;
        return args;
    }
    if (parser.isSet(version)) {
        args.action = Action::Version;
        return args;
    }
    args.quitWhenStarted = parser.isSet(quit);
    const QStringList skins = parser.positionalArguments();
    // With two skins the message reads "one skin at a time: 2 were given".
    if (skins.size() > 1) {
        args.action = Action::Error;
        args.error = QStringLiteral("one skin at a time: %1 were given").arg(skins.size());
        return args;
    }
    // With no skin the result stays Action::Run with both paths empty.
    if (skins.isEmpty())
        return args;
    const QFileInfo given(skins.first());
    // Anything that is not a file, including a path that does not exist, takes the folder branch,
    // so it still reaches the editor to be reported.
    if (given.isFile()) {
        // A skin.ini (as a file manager hands it over): its folder, with its settings.
        args.skinFolder = QDir::fromNativeSeparators(given.absolutePath()) + QLatin1Char('/');
        args.skinIni = QDir::fromNativeSeparators(given.absoluteFilePath());
    } else {
        // A folder "skins/Blue" becomes absolute, gains a trailing "/", and its skinIni is that
        // folder plus "skin.ini".
        args.skinFolder = QDir::fromNativeSeparators(given.absoluteFilePath());
        if (!args.skinFolder.endsWith(QLatin1Char('/')))
            args.skinFolder += QLatin1Char('/');
        args.skinIni = args.skinFolder + QStringLiteral("skin.ini");
    }
    return args;
}

QString EditorArgs::helpText()
{
    return QStringLiteral(
        "Usage: palomir [SKIN]\n"
        "\n"
        "Palomir, the skin editor for the graphical shell of a Nintendo DS cartridge.\n"
        "\n"
        "  SKIN         a skin folder, or its skin.ini, opened once the editor has started,\n"
        "               as a double click on it in a skin list opens it; or an archive\n"
        "               (.zip, .7z, .rar, .tar, .tar.gz, .tgz, .tar.xz) holding a skin\n"
        "  -h, --help   show this text\n"
        "  --version    show the version\n"
        "\n"
        "Data: the DATA folder beside the executable when it exists and is writable (a\n"
        "portable copy). Otherwise the installed data is read, and the options, the\n"
        "screenshots, the collection and the language files live in the per-user folder\n"
        "(~/.local/share/palomir), made from the installed data on the first start.\n");
}

QString EditorArgs::versionText()
{
    // PALOMIR_VERSION must expand to a string literal, because it is joined to the text by literal
    // concatenation.
    return QStringLiteral("palomir " PALOMIR_VERSION "\n");
}
