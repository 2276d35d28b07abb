#pragma once

#include "preview/Compositor.h"
#include "preview/Scene.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRgb>
#include <QString>

#include <array>
#include <memory>

class SkinModel;

// The three scenes of the program (main window, colour editor, photo workshop) bound to
// the skin being edited: colour keys reach every bound element of the three at once, as
// do captions; pictures reach them through the compositor at the moments its routines
// are called. A window widget shows renderScene(scene(...)) and repaints on Scene::changed.
namespace preview {

inline constexpr const char *kDefaultIconLabel = "Palomir";
// The alias line with the default icon: as the program starts, and as the options write it.
inline constexpr const char *kStartupAlias = "Alias: PALOMI~1.PLM";
inline constexpr const char *kDefaultIconAlias = "Alias: PALOMI~1.NDS";

class PreviewScenes : public QObject
{
    Q_OBJECT

public:
    explicit PreviewScenes(SkinModel &model, QObject *parent = nullptr);
    ~PreviewScenes() override;

    SkinModel &model() const { return m_model; }
    Scene &scene(SceneWindow window) const { return *m_scenes[std::size_t(window)]; }
    Compositor &compositor() { return *m_compositor; }

    // --- Colour keys ----------------------------------------------------------------------
    // The colour a key's swatch shows: its last readable text's colour, or its default;
    // black for a key not yet set. This is "the current colour" of a key.
    QRgb swatch(const QString &key) const { return m_swatches.value(key, 0xFF000000); }
    // Runs a key's change step with the model's text; the model's settingChanged runs it by
    // itself. A name that is no colour key does nothing.
    void applyKey(const QString &key);
    // Every colour key's change step, as when a skin.ini has just been read into a program
    // whose scenes were built before (for scenes made after the document was loaded).
    void applyAllKeys();
    // Whether a scene shows its menu cursor: the selected menu title then takes the current
    // colour of MWC_MenuSelectText, else that of MWC_MenuText (it looks like the other
    // titles), and keeps doing so as either key changes.
    void setCursorShown(SceneWindow window, bool shown);

    // --- Captions (all three scenes) -------------------------------------------------------
    // False when no scene has the element.
    bool setCaption(const QString &element, const QString &caption);
    // The menu titles of the interface texts Skin01 to Skin04 (index 0 to 3).
    void setMenuTitle(int index, const QString &caption);
    // The date bar and its hidden shadow.
    void setDateLine(const QString &line);
    // The icon label texts: the default icon's ("Palomir" with `alias`, normally
    // kStartupAlias or kDefaultIconAlias), or a custom label (trimmed) with its own alias.
    void showDefaultIconLabel(const QString &alias);
    void showCustomIconLabel(const QString &label);
    // "Alias: " + the label's first six characters in upper case + "~1.PLM".
    static QString customIconAlias(const QString &label);
    // The game icon of the file window and of the information window, in the three scenes.
    void setGameIcon(const QImage &icon);

    // --- Pictures -------------------------------------------------------------------------
    void ComposeFileWindow() { m_compositor->ComposeFileWindow(); }
    void ComposeInfoWindow() { m_compositor->ComposeInfoWindow(); }
    void RefreshPreviewPictures() { m_compositor->RefreshPreviewPictures(); }
    // The copies a load or import makes at once for one component (see Compositor).
    void copyComponent(int component) { m_compositor->copyComponent(component); }
    // One picture handed over by someone else (the skin loader's copies): the element
    // `element`, or member `item` of that group, in the scenes of `windows`; with no
    // windows, the compositor's work buffer of that name. Unknown names are skipped.
    void showCopy(const QString &element, int item, WindowMask windows, const QImage &picture);
    // Every picture element from the current canvases: what the user sees once a skin has
    // been loaded and the preview page opened (every copy, the refresh, the file window).
    void showSkin();

signals:
    void swatchChanged(const QString &key, QRgb colour);

private:
    struct Target {
        // Per scene, the indexes of the elements the key colours.
        std::array<std::vector<int>, kSceneWindowCount> elements;
    };

    void onSettingChanged(const QString &name);
    void colourElements(const QString &key, QRgb colour);
    void setSwatch(const QString &key, QRgb colour);
    // The key's current colour: its swatch once set, else its default.
    QRgb currentColour(const QString &key) const;
    void colourSelectedTitle(SceneWindow window);

    SkinModel &m_model;
    std::array<std::unique_ptr<Scene>, kSceneWindowCount> m_scenes;
    std::unique_ptr<Compositor> m_compositor;
    QHash<QString, QRgb> m_swatches;
    QHash<QString, Target> m_targets;
    std::array<bool, kSceneWindowCount> m_cursorShown{true, true, true};
};

} // namespace preview
