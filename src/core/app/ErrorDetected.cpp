/*
 * Shows the three start-up error boxes through Services::notify, all under one shared title with
 * the information icon.
 */
#include "app/ErrorDetected.h"

namespace {

const QString &errorTitle()
{
    // Built once, on the first call, and returned by reference to every box.
    static const QString title = QStringLiteral("Palomir: Error Detected");
    return title;
}

} // namespace

void ShowErrorDetected(Services &services, const QString &step)
{
    services.notify(errorTitle(), QStringLiteral("Error: ") + step, Services::Icon::Information);
}

void showOptionsFileNotFound(Services &services)
{
    services.notify(errorTitle(), QStringLiteral("Error: Options.ini File not found"), Services::Icon::Information);
}

void showStartupProblem(Services &services, const QString &text)
{
    services.notify(errorTitle(), QStringLiteral("Error: ") + text, Services::Icon::Information);
}
