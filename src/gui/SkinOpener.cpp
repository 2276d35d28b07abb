#include "gui/SkinOpener.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/WebAddresses.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinModel.h"

#include <QDir>

SkinOpener::SkinOpener(const EditorContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
}

library::LoadSkinResult SkinOpener::load()
{
    library::LoadSkinOptions options;
    options.defaultFolder = m_context.paths.defaultFolder();
    options.programPage = webaddress::programPage();
    options.thumbnail = library::ThumbnailOptions::fromState(m_context.state);
    options.swapMenuBars = m_swapMenuBars;

    preview::PreviewScenes &scenes = m_context.scenes;
    library::LoadSkinHooks hooks;
    hooks.showThumbnail = [this](const library::SkinThumbnail &thumbnail) { emit thumbnailChosen(thumbnail); };
    hooks.menuBarSwap = [this](const library::MenuBarSwap &swap) {
        m_swapMenuBars = swap.ticked;
        emit menuBarSwapChosen(swap);
    };
    hooks.menuBackgroundMode = [this](library::MenuBackgroundMode mode) {
        m_menuBackground = mode;
        emit menuBackgroundModeChosen(mode);
    };
    hooks.previewCopy = [&scenes](const library::PreviewCopy &copy) {
        scenes.showCopy(copy.element, copy.item, preview::WindowMask(copy.windows), copy.picture);
    };
    hooks.composeFileWindow = [&scenes] { scenes.ComposeFileWindow(); };

    const library::LoadSkinResult result = library::LoadSkinComponents(m_context.model, options, hooks);
    emit loaded(result);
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
    if (!m_openedIniPath.isEmpty())
        m_context.model.setIniPath(m_openedIniPath);
    load();
    m_context.scenes.RefreshPreviewPictures();
    m_context.scenes.ComposeFileWindow();
}

void SkinOpener::importSettings(const QString &iniPath)
{
    m_openedIniPath = QDir::fromNativeSeparators(iniPath);
    m_context.model.setIniPath(m_openedIniPath);
    ReadSkinIni(m_context.model, m_context.paths.defaultFolder(), webaddress::programPage());
}
