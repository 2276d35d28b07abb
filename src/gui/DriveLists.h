#pragma once

#include <QString>

#include "library/CardFolder.h"

class InterfaceTexts;
class QComboBox;
class QLabel;
class Services;

// The card drive lists (DriverCard2, DriverCard) and the card checks beside them.
namespace drivelists {

// Refills `list` with the mounted volumes, each as its root and volume name; the drive
// chosen before stays chosen while it is mounted, else the default card drive is. Fires no
// change of the list.
void fill(QComboBox *list, Services &services);
// The volume root a card drive list has chosen; empty when none is.
QString root(const QComboBox *list);
// CheckCardFolder for the drive of `list`: `check` says whether the card's skin folder exists.
void testCardFolder(const QComboBox *list, QLabel *check, const InterfaceTexts &texts);
// A card check label shows `check`, which it remembers ...
void showCardCheck(QLabel *label, library::CardCheck check, const InterfaceTexts &texts);
// ... so that a language change writes it again in the new texts rather than as waiting.
void showLastCardCheck(QLabel *label, const InterfaceTexts &texts);

} // namespace drivelists
