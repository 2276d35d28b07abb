#pragma once

#include <QString>

class QWidget;
struct EditorContext;

namespace previewicon {

// The game icon chosen in the options (AppState Icon, IconDirectory, IconName) and its label,
// in the three scenes; `alias` is the alias line shown with the default icon. The options
// window's TxtIcons, when given, shows the default icon's label while that icon is chosen.
void apply(const EditorContext &context, const QString &alias, QWidget *iconLabel);

} // namespace previewicon
