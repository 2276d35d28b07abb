/*
 * Turns a command's option table into a QCommandLineParser run, and the same table into indented
 * help text. parseCliArgs returns the positional arguments plus every option occurrence in the
 * order given, pairing each occurrence with its own value. An option takes a value only when its
 * table entry names one.
 */
#include "CliArgs.h"

#include <QCommandLineParser>

namespace {

const CliOption kHelpOption{QStringLiteral("help"), QString(), QStringLiteral("Show this command's help.")};

// Blank lines stay empty rather than padded.
QString indented(const QString &text, int indent)
{
    const QString pad(indent, QLatin1Char(' '));
    QString result;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            result += pad + line;
        result += QLatin1Char('\n');
    }
    return result;
}

} // namespace

CliOption verboseOption()
{
    return {QStringLiteral("verbose"), QString(), QStringLiteral("Name on standard output what was written (quiet otherwise).")};
}

std::optional<CliArgs> parseCliArgs(const QStringList &args, const QList<CliOption> &options, QString *error, bool *help)
{
    QCommandLineParser parser;
    // "-abc" is read as -a -b -c rather than one long option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Options may follow positional arguments, so "check DIR --json" parses.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    for (const CliOption &option : options) {
        QCommandLineOption qtOption(option.name);
        // Setting a value name makes Qt expect a value for the option; without one it is a plain
        // switch.
        if (!option.value.isEmpty())
            qtOption.setValueName(option.value);
        parser.addOption(qtOption);
    }
    // The parser skips the program's name.
    if (!parser.parse(QStringList{QStringLiteral("palomir-skin")} + args)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (help)
        *help = parser.isSet(QStringLiteral("help"));
    CliArgs parsed;
    parsed.positional = parser.positionalArguments();
    // optionNames() lists every occurrence in order; values() holds each option's values in order.
    QHash<QString, qsizetype> taken;
    for (const QString &name : parser.optionNames()) {
        if (name == QLatin1String("h") || name == QLatin1String("help"))
            continue;
        const QStringList values = parser.values(name);
        const qsizetype index = taken.value(name, 0);
        taken[name] = index + 1;
        const QString value = index < values.size() ? values[index] : QString();
        parsed.inOrder.append({name, value});
        parsed.options.insert(name, value);
    }
    return parsed;
}

QString optionsHelp(const QList<CliOption> &options, int indent)
{
    QString text;
    for (const CliOption &option : options) {
        QString head = QStringLiteral("--") + option.name;
        if (!option.value.isEmpty())
            head += QLatin1Char(' ') + option.value;
        // The option line sits at indent, and its help at indent plus four.
        text += indented(head, indent) + indented(option.help, indent + 4);
    }
    return text;
}

QString commandHelp(const CliCommand &command)
{
    QString text = QStringLiteral("Usage: palomir-skin %1 [OPTIONS] %2\n\n").arg(command.name, command.arguments);
    text += indented(command.description, 2);
    text += QStringLiteral("\nOptions:\n");
    text += optionsHelp(command.options, 2);
    // Every command's help ends with -h/--help, which the parser always registers.
    text += QStringLiteral("  -h, --help\n      ") + kHelpOption.help + QLatin1Char('\n');
    return text;
}
