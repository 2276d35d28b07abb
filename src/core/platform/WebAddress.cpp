#include "platform/WebAddress.h"

#include <QRegularExpression>

namespace {

// "www.example.org:8080/x" and "localhost:8080" look like a scheme to a URL parser: without
// "//", a part before ":" that holds a "." or is followed by digits is a host with a port.
bool isHostWithPort(const QString &text, const QString &beforeColon)
{
    if (text.contains(QLatin1String("//")))
        return false;
    if (beforeColon.contains(QLatin1Char('.')))
        return true;
    const qsizetype after = beforeColon.size() + 1;
    return after < text.size() && text.at(after).isDigit();
}

} // namespace

std::optional<QUrl> webAddressToOpen(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const auto match = scheme.match(text);
    QString candidate = text;
    if (match.hasMatch() && !isHostWithPort(text, match.captured(1))) {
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
