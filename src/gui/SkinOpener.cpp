/*
 * Sends every skin load through load(). It fills the options from the context's paths and state
 * and sets hooks that turn the library's decisions into signals or scene calls. It then runs
 * LoadSkinComponents on the model and emits loaded, then settingsRead. open sets the folder and
 * ini path first, reload restores the remembered ini path and renews the scenes' pictures, and
 * importSettings only rereads skin.ini as one undoable step.
 */
#include "gui/SkinOpener.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/LibraryOptions.h"
#include "platform/WebAddresses.h"
#include "editors/EditHistory.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFileInfo>

SkinOpener::SkinOpener(const EditorContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
}

library::LoadSkinResult SkinOpener::load()
{
    library::LoadSkinOptions options;
    options.defaultFolder = m_context.paths.defaultFolder();
    options.programPage = webaddress::programPage();
    options.thumbnail = thumbnailOptionsOf(m_context.state);

    preview::PreviewScenes &scenes = m_context.scenes;
    library::LoadSkinHooks hooks;
    // Thumbnail and bar-swap decisions go out as signals; preview copies and the file window go
    // straight to the scenes, captured by reference.
    hooks.showThumbnail = [this](const library::SkinThumbnail &thumbnail) { emit thumbnailChosen(thumbnail); };
    hooks.menuBarSwap = [this](const library::MenuBarSwap &swap) { emit menuBarSwapChosen(swap); };
    hooks.previewCopy = [&scenes](const library::PreviewCopy &copy) {
        scenes.showCopy(copy.element, copy.item, preview::WindowMask(copy.windows), copy.picture);
    };
    hooks.composeFileWindow = [&scenes] { scenes.ComposeFileWindow(); };

    const library::LoadSkinResult result = library::LoadSkinComponents(m_context.model, options, hooks);
    // Listeners of loaded run before those of settingsRead.
    emit loaded(result);
    emit settingsRead();
    return result;
}

library::LoadSkinResult SkinOpener::open(const QString &folder, const QString &iniPath)
{
    m_context.model.setSourceFolder(folder);
    m_context.model.setIniPath(iniPath);
    m_openedIniPath = iniPath;
    return load();
}

void SkinOpener::reload()
{
    // Before any open or import the path is empty, and the model's IniPath is left as it is.
    if (!m_openedIniPath.isEmpty())
        m_context.model.setIniPath(m_openedIniPath);
    load();
    // After the load, the scenes' pictures are renewed and the file window is composed again.
    m_context.scenes.RefreshPreviewPictures();
    m_context.scenes.ComposeFileWindow();
}

void SkinOpener::importSettings(const QString &iniPath)
{
    // Stored with forward slashes; reload uses this path later.
    m_openedIniPath = QDir::fromNativeSeparators(iniPath);
    // Only the settings change: one step that can be undone, unlike opening a skin. The file
    // read and the address it finds are part of the step.
    const QString name = editors::stepName(m_context.texts, "CMDPasImporter", {QFileInfo(m_openedIniPath).fileName()});
    // The step reads m_openedIniPath when it runs, not when it is recorded.
    m_context.history.record(name, [this] {
        m_context.model.setIniPath(m_openedIniPath);
        ReadSkinIni(m_context.model, m_context.paths.defaultFolder(), webaddress::programPage());
    });
    emit settingsRead();
}
