/*
 * Finds the colour each skin component is drawn over and loads imported pictures over it.
 * groundKeyOf looks the component's file name up in kGrounds and returns a colour key. groundOf
 * turns that key into a colour through the model, or falls back to the component kind's canvas
 * background when there is no key. loadForComponent and loadGameIcon hand picture::loadOver two
 * colours: one for fully transparent pixels and the ground for partly transparent ones.
 */
#include "editors/ImportGround.h"

#include "platform/StringView.h"
#include "preview/KeyColour.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <array>
#include <string_view>

namespace editors {

namespace {

// `file` is either an exact component file name or, when it ends in '/', a prefix that covers
// every file under that folder.
struct GroundEntry {
    std::string_view file;
    std::string_view key;
};

// Commands by the window that draws them; icons and the menu background by theirs.
constexpr std::array<GroundEntry, 26> kGrounds = {{
    {"submenu.bmp", "ClientBG"},
    {"ADD.bmp", "ClientBG"},
    {"change.bmp", "ClientBG"},
    {"check.bmp", "ClientBG"},
    {"closebtn.bmp", "TitleA_BG"},
    {"COPY.bmp", "ClientBG"},
    {"DEFAUlT.bmp", "ClientBG"},
    {"DEL.bmp", "ClientBG"},
    {"load.bmp", "ClientBG"},
    {"miniBtn.bmp", "TitleA_BG"},
    {"MULITSV.bmp", "ClientBG"},
    {"noclose.bmp", "TitleA_BG"},
    {"ok.bmp", "ClientBG"},
    {"prgbara.bmp", "ProgressEnd"},
    {"prgbard.bmp", "ProgressLast"},
    {"save.bmp", "ClientBG"},
    {"sb_bg.bmp", "ScrollBar"},
    {"sb_body.bmp", "ScrollBar"},
    {"sb_part.bmp", "ScrollBar"},
    {"sdspeed.bmp", "ClientBG"},
    {"SETPATCH.bmp", "ClientBG"},
    {"titlea.bmp", "TitleA_BG"},
    {"titled.bmp", "TitleD_BG"},
    {"uncheck.bmp", "ClientBG"},
    {"wait.bmp", "ClientBG"},
    {"ico/", "FileSelectBG"}, // every icon: the file window
}};

// Built once and shared by every call; it is the same key the "ico/" entry of kGrounds names.
const QString &fileWindowKey()
{
    static const QString key = QStringLiteral("FileSelectBG");
    return key;
}

// True only for the Icon and Command kinds. The index is not checked here, so callers must pass a
// valid component.
bool keyed(int component)
{
    const skin::ComponentKind kind = skin::kComponents[std::size_t(component)].kind;
    return kind == skin::ComponentKind::Icon || kind == skin::ComponentKind::Command;
}

} // namespace

QString groundKeyOf(int component)
{
    // An out-of-range index yields an empty key, which groundOf reads as "no ground".
    if (component < 0 || component >= int(skin::kComponents.size()))
        return {};
    const std::string_view file = skin::kComponents[std::size_t(component)].file;
    for (const GroundEntry &entry : kGrounds) {
        // The first match wins. For example, "ico/x.bmp" fails every exact name, then matches the
        // "ico/" prefix and gets "FileSelectBG".
        if (file == entry.file || (entry.file.back() == '/' && file.substr(0, entry.file.size()) == entry.file))
            return fromView(entry.key);
    }
    return {};
}

QRgb groundOf(const SkinModel &model, int component)
{
    // Indexes kComponents directly, so `component` must already be in range; groundKeyOf's bounds
    // check does not cover this line.
    const QRgb canvas = skin::canvasBackground(skin::kComponents[std::size_t(component)].kind);
    const QString key = groundKeyOf(component);
    return key.isEmpty() ? canvas : preview::keyColour(model, key);
}

PictureResult loadForComponent(const SkinModel &model, int component, const QString &path)
{
    const QRgb ground = groundOf(model, component);
    // Keyed components put key green under their fully transparent pixels; the others put the
    // ground there too.
    return picture::loadOver(path, keyed(component) ? skin::kKeyGreen : ground, ground);
}

PictureResult loadGameIcon(const SkinModel &model, const QString &path)
{
    // Uses the file window's key directly instead of the table, so both colours are that
    // background.
    const QRgb ground = preview::keyColour(model, fileWindowKey());
    return picture::loadOver(path, ground, ground);
}

} // namespace editors
