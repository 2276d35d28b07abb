#include "gui/PreviewIcon.h"

#include "app/AppState.h"
#include "gui/Controls.h"
#include "gui/EditorContext.h"
#include "editors/ImportGround.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"

namespace previewicon {

void apply(const EditorContext &context, const QString &alias, QWidget *iconLabel)
{
    preview::PreviewScenes &scenes = context.scenes;
    const AppState &state = context.state;
    if (state.Icon != QLatin1String("1")) {
        scenes.setGameIcon(preview::defaultGameIcon());
        scenes.showDefaultIconLabel(alias);
        if (iconLabel)
            controls::setCaption(iconLabel, QString::fromLatin1(preview::kDefaultIconLabel));
        return;
    }
    // The custom icon: its picture, or the default one when its file is gone or unreadable;
    // its label, "Palomir" while none was given.
    const PictureResult icon = state.IconDirectory.isEmpty() ? PictureResult{} : editors::loadGameIcon(context.model, state.IconDirectory);
    scenes.setGameIcon(icon.ok() ? icon.image : preview::defaultGameIcon());
    const QString label = state.IconName.trimmed();
    scenes.showCustomIconLabel(label.isEmpty() ? QString::fromLatin1(preview::kDefaultIconLabel) : label);
}

} // namespace previewicon
