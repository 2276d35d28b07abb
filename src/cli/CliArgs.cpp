#include "CliArgs.h"

std::optional<CliArgs> parseCliArgs(const QStringList &args, const QStringList &withValue,
                                    const QStringList &flags, QString *error)
{
    CliArgs out;
    bool onlyPositional = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (onlyPositional || !a.startsWith(QLatin1String("--"))) {
            out.positional.append(a);
            continue;
        }
        if (a == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        QString name = a.mid(2);
        QString inlineValue;
        bool hasInline = false;
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name = name.left(eq);
            hasInline = true;
        }
        if (withValue.contains(name)) {
            if (hasInline) {
                out.options.insert(name, inlineValue);
            } else if (i + 1 < args.size()) {
                out.options.insert(name, args[++i]);
            } else {
                *error = QStringLiteral("option --%1 needs a value").arg(name);
                return std::nullopt;
            }
        } else if (flags.contains(name) && !hasInline) {
            out.options.insert(name, QString());
        } else {
            *error = QStringLiteral("unknown option --%1").arg(name);
            return std::nullopt;
        }
    }
    return out;
}
