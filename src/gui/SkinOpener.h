#pragma once

#include "gui/EditorContext.h"
#include "library/LoadSkinComponents.h"
#include "library/SkinThumbnail.h"

#include <QObject>
#include <QString>

// Opening a skin, the one way every command that opens or reloads one goes: the skin of the
// model's SourceFolder and IniPath into the model, the three scenes and the report. What the
// load decides for controls (the thumbnail, the bar swap box, the menu background choice)
// goes out as signals; the controllers that own those controls show it.
class SkinOpener : public QObject
{
    Q_OBJECT
public:
    explicit SkinOpener(const EditorContext &context, QObject *parent = nullptr);

    // Failures inside the load leave black indicators and are no failure of the caller.
    library::LoadSkinResult load();
    // The skin of `folder` with the settings of `iniPath`.
    library::LoadSkinResult open(const QString &folder, const QString &iniPath);
    // The folder and settings last opened (or imported) again, as they were opened, with the
    // scenes' pictures renewed. A folder without skin.ini stays one: the load points IniPath
    // at the default skin.ini it read instead, which must not become the skin's own.
    void reload();
    // Only the settings of `iniPath`: the pictures, the sounds and the source folder stay.
    void importSettings(const QString &iniPath);

    // Whether the next load swaps the menu bars (the state of the swap box).
    bool swapMenuBars() const { return m_swapMenuBars; }
    void setSwapMenuBars(bool swap) { m_swapMenuBars = swap; }
    // What a save does with submenu.bmp: the user's choice, or the one the last load made.
    library::MenuBackgroundMode menuBackgroundMode() const { return m_menuBackground; }
    void setMenuBackgroundMode(library::MenuBackgroundMode mode) { m_menuBackground = mode; }

signals:
    void thumbnailChosen(const library::SkinThumbnail &thumbnail);
    void menuBarSwapChosen(const library::MenuBarSwap &swap);
    void menuBackgroundModeChosen(library::MenuBackgroundMode mode);
    void loaded(const library::LoadSkinResult &result);

private:
    EditorContext m_context;
    QString m_openedIniPath; // as open() or importSettings() was given it; empty before either
    bool m_swapMenuBars = false;
    library::MenuBackgroundMode m_menuBackground = library::MenuBackgroundMode::PlainColour;
};
