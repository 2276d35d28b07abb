/*
 * Puts the prefix's fixed text before `text`; Palomir, and any value outside the enum, reach the
 * closing return and give "Palomir: " + text.
 */
#include "i18n/DialogTitle.h"

QString dialogTitle(TitlePrefix prefix, const QString &text)
{
    switch (prefix) {
    case TitlePrefix::PalomirQbx1:
        return QStringLiteral("Palomir QBX1: ") + text;
    case TitlePrefix::TessalyQbx1:
        return QStringLiteral("Tessaly QBX1: ") + text;
    case TitlePrefix::TessalyQby1:
        return QStringLiteral("Tessaly QBY1: ") + text;
    case TitlePrefix::Palomir:
        break;
    }
    return QStringLiteral("Palomir: ") + text;
}
