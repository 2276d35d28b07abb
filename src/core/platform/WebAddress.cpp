#include "platform/WebAddress.h"

#include <QRegularExpression>

std::optional<QUrl> webAddressToOpen(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const auto match = scheme.match(text);
    QString candidate = text;
    if (match.hasMatch()) {
        const QString s = match.captured(1).toLower();
        if (s != QLatin1String("http") && s != QLatin1String("https"))
            return std::nullopt;
    } else {
        // A path is not an address: "/etc", "C:\...", "\\server", "./x".
        if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\')) || text.startsWith(QLatin1Char('.')))
            return std::nullopt;
        candidate = QStringLiteral("http://") + text;
    }
    const QUrl url(candidate, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString s = url.scheme().toLower();
    if (s != QLatin1String("http") && s != QLatin1String("https"))
        return std::nullopt;
    return url;
}
