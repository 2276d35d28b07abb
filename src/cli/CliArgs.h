#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

// A subcommand's arguments: positional values and "--name [value]" options.
struct CliArgs {
    QStringList positional;
    QHash<QString, QString> options; // flags map to an empty value

    bool has(const QString &name) const { return options.contains(name); }
    QString value(const QString &name) const { return options.value(name); }
};

// `withValue` lists the options that take a value; any other "--x" is a flag if it is in
// `flags`. Unknown options and missing values give an error message.
std::optional<CliArgs> parseCliArgs(const QStringList &args, const QStringList &withValue,
                                    const QStringList &flags, QString *error);
