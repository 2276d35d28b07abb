#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <utility>

// One option of a command: its long name (without "--"), the shape of its value for the
// help (empty: a flag) and what it does. Every command's options, its help, its parsing and
// the shell completion come from these tables.
struct CliOption {
    QString name;
    QString value;
    QString help;
};

// A command's arguments, as QCommandLineParser found them.
struct CliArgs {
    QStringList positional;
    QHash<QString, QString> options;              // the last value of each option; flags map to ""
    QList<std::pair<QString, QString>> inOrder;   // every option given, in the order given

    bool has(const QString &name) const { return options.contains(name); }
    QString value(const QString &name) const { return options.value(name); }
};

// One command of palomir-skin: `arguments` its positional part for the usage line,
// `description` one paragraph (lines without indent), `run` what it does.
struct CliCommand {
    QString name;
    QString arguments;
    QString description;
    QList<CliOption> options; // -h/--help is added to every command
    int (*run)(const CliArgs &args, QTextStream &out, QTextStream &err);
};

// The options every writing command takes: --verbose.
CliOption verboseOption();

// Parses `args` (the command's arguments, without the command) against the command's
// options. nullopt with `error` set for an unknown option, a missing value, or a value given
// to a flag; `help` is set when -h or --help was given. "--" ends the options.
std::optional<CliArgs> parseCliArgs(const QStringList &args, const QList<CliOption> &options, QString *error,
                                    bool *help = nullptr);

// The command's help: usage line, description, options.
QString commandHelp(const CliCommand &command);
// The options part of a help text, two columns as man pages and help2man read them.
QString optionsHelp(const QList<CliOption> &options, int indent);
