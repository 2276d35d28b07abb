#include "gui/EditorContext.h"

#include "app/AppState.h"
#include "platform/Services.h"
#include "preview/PreviewScenes.h"

void refreshDateBar(const EditorContext &context)
{
    ReadClock(context.state, context.services.now());
    context.scenes.setDateLine(DateLine(context.state));
}
