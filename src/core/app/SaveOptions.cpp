/*
 * Writes the options file through WriteOptionsFile and turns each of its three statuses into a
 * message. Ok gives the Code01044 notice, Missing gives the not-found box, and Failed gives the
 * Code01011 text with the writer's reason.
 */
#include "app/SaveOptions.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/ErrorDetected.h"
#include "app/OptionsFile.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"

bool SaveOptionsFile(Services &services, const InterfaceTexts &texts, const AppState &state, const AppPaths &paths)
{
    const OptionsFileResult result = WriteOptionsFile(state, paths, paths.optionsFile());
    switch (result.status) {
    case OptionsFileStatus::Ok:
        services.notify(QStringLiteral("Palomir: "), texts.text(QStringLiteral("Code01044")), Services::Icon::Question);
        return true;
    case OptionsFileStatus::Missing:
        showOptionsFileNotFound(services);
        return false;
    case OptionsFileStatus::Failed:
        // Failed leaves the switch and reaches the shared failure notice below.
        break;
    }
    services.notify(QStringLiteral("Palomir: "), texts.text(QStringLiteral("Code01011")) + QLatin1Char('\n') + result.error);
    return false;
}
