#pragma once

#include "skin/WindowRect.h"

#include <QString>
#include <QStringList>

class SkinModel;

// The window-rectangle editor's actions: the selector names a section by its bracketed
// name ("[OverrideWindowRect_About]"), compared exactly and case-sensitively.
namespace editors {

// The selector's ten entries, in file order.
const QStringList &windowRectEntries();
// The section an entry names; -1 for any other text (a typed text in another case included).
int windowRectSection(const QString &selectorText);

// "Modifier": the four boxes, as they stand, become the named section's rectangle. False,
// and nothing stored, when the text names no section.
bool storeWindowRect(SkinModel &model, const QString &selectorText, const WindowRect &boxes);

// "Défaut": what the four boxes receive (the document does not change): "-1" four times,
// for the date and time window 0, 178, 268, 0, and "?" four times for a text naming no section.
WindowRect defaultWindowRect(const QString &selectorText);

} // namespace editors
