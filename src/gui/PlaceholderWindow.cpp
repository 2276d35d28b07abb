/*
 * Shows a small window holding the program's version caption and its data folder, centred in a
 * vertical layout.
 */
#include "gui/PlaceholderWindow.h"

#include "app/AppPaths.h"
#include "app/WebAddresses.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Lanceur"));
    setWindowTitle(programVersionCaption());
    auto *layout = new QVBoxLayout(this);
    // Both lines are in one label, split by the newline in the translatable format.
    auto *label = new QLabel(tr("%1\nDATA: %2").arg(programVersionCaption(), AppPaths::forApplication().dataFolder()), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    resize(480, 240);
}
