#pragma once

#include "i18n/InterfaceTexts.h"

#include <QString>

// The beginnings of the program's message box and file dialog titles.
enum class TitlePrefix { Palomir, PalomirQbx1, TessalyQbx1, TessalyQby1 };

// The prefix followed by `text` ("Palomir: " + text, "Palomir QBX1: " + text, ...).
QString dialogTitle(TitlePrefix prefix, const QString &text = QString());
// The prefix followed by the interface text of `key`.
inline QString dialogTitle(TitlePrefix prefix, const InterfaceTexts &texts, const char *key)
{
    return dialogTitle(prefix, texts.text(QLatin1String(key)));
}
