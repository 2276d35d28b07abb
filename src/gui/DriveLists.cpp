/*
 * Fills the card drive lists from the platform's drive list and shows the card folder check in a
 * label. The label keeps the last check in a property, so a language change can write it again in
 * the new texts.
 */
#include "gui/DriveLists.h"

#include "library/CardFolder.h"
#include "library/Volumes.h"
#include "platform/Services.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

namespace drivelists {

void fill(QComboBox *list, Services &services)
{
    // Read before clear(), which drops the current entry and its data.
    const QString chosen = root(list);
    const QList<Services::Drive> drives = services.cardDrives();
    // Blocks signals so the refill fires no change of the list; HomePage refills its card list on
    // currentIndexChanged.
    const QSignalBlocker quiet(list);
    list->clear();
    // Starts from the default card drive and is replaced by the drive chosen before if that drive
    // is still listed.
    int current = volumes::defaultCardDrive(drives);
    for (int i = 0; i < drives.size(); ++i) {
        const Services::Drive &drive = drives[i];
        const QString shown = QDir::toNativeSeparators(drive.root);
        // The item's data is the raw root, which root() reads back; the label only changes the
        // shown text.
        list->addItem(drive.label.isEmpty() ? shown : shown + QStringLiteral(" [") + drive.label + QLatin1Char(']'),
                      drive.root);
        if (drive.root == chosen)
            current = i;
    }
    list->setCurrentIndex(current);
}

QString root(const QComboBox *list)
{
    return list ? list->currentData().toString() : QString();
}

void testCardFolder(const QComboBox *list, QLabel *check, const InterfaceTexts &texts)
{
    if (check)
        showCardCheck(check, library::CheckCardFolder(root(list)), texts);
}

void showCardCheck(QLabel *label, library::CardCheck check, const InterfaceTexts &texts)
{
    // Stored as an int property so that showLastCardCheck can read it back later.
    label->setProperty("cardCheck", int(check));
    label->setText(library::cardCheckText(check, texts));
}

void showLastCardCheck(QLabel *label, const InterfaceTexts &texts)
{
    // Waiting, or never checked: the language's own waiting text, just written, stays.
    const QVariant last = label ? label->property("cardCheck") : QVariant();
    // An invalid value means a null label or a label that was never checked.
    if (!last.isValid() || library::CardCheck(last.toInt()) == library::CardCheck::Waiting)
        return;
    label->setText(library::cardCheckText(library::CardCheck(last.toInt()), texts));
}

} // namespace drivelists
