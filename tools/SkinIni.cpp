/*
 * Produces the text lines of two data files from built-in values. skinIni fills a SkinModel with a
 * style's title, author and last update, and gives it a value for every key in skin::kSettingKeys.
 * It reads each key's colour from the Style field that the kKeyColours table pairs with that key,
 * then has SkinIniLines write the model in the SP4 layout. optionsFile builds an application state
 * on paths rooted at "/", sets its language, and lets OptionsFileLines write it.
 */
#include "SkinIni.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/OptionsFile.h"
#include "i18n/InterfaceTexts.h"
#include "platform/WebAddresses.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <string_view>

namespace datafiles {

namespace {

// Which colour of a style each skin.ini key gives.
struct KeyColour {
    // The key as written in skin.ini; skinIni compares it with each skin::kSettingKeys name using
    // ==, so the spelling must match exactly.
    std::string_view key;
    // A pointer to member that picks the Style field, read as s.*value.
    QRgb Style::*value;
};

const KeyColour kKeyColours[] = {
    {"DesktopBG", &Style::desktopBG},
    {"TitleA_Bright", &Style::titleABright},
    {"TitleA_Dark", &Style::titleADark},
    {"TitleA_BG", &Style::titleABG},
    {"TitleA_Text", &Style::titleAText},
    {"TitleA_TextShadow", &Style::titleAShadow},
    {"TitleD_Bright", &Style::titleDBright},
    {"TitleD_Dark", &Style::titleDDark},
    {"TitleD_BG", &Style::titleDBG},
    {"TitleD_Text", &Style::titleDText},
    {"ScrollBar", &Style::scrollBar},
    {"FrameBright", &Style::frameBright},
    {"FrameDark", &Style::frameDark},
    {"ClientBG", &Style::clientBG},
    {"ClientText", &Style::clientText},
    {"FileSelectBG", &Style::fileSelectBG},
    {"FileSelectText", &Style::fileSelectText},
    {"FileSelectCursor", &Style::fileSelectCursor},
    {"FileSelectPlay", &Style::fileSelectPlay},
    {"TextViewBG", &Style::textViewBG},
    {"TextViewText", &Style::textViewText},
    {"ProgressEnd", &Style::progressEnd},
    {"ProgressLast", &Style::progressLast},
    {"MWC_MenuSelectBG", &Style::menuSelectBG},
    {"MWC_MenuSelectText", &Style::menuSelectText},
    {"MWC_MenuText", &Style::menuText},
    {"MWC_MenuLetfBG", &Style::menuLeftBG},
    {"MWC_MenuSubSelectBG", &Style::menuSubSelectBG},
    {"MWC_MenuSubSelectText", &Style::menuSubSelectText},
    {"MWC_MenuSubText", &Style::menuSubText},
    {"MWC_MenuSubFlag", &Style::menuSubFlag},
    {"MWC_ICOSelect", &Style::icoSelect},
};

// Masks off the alpha byte and prints red, green and blue as six upper-case hex digits. For
// example, qRgb(0x12, 0xAB, 0x3C) is 0xFF12AB3C, which masks to 0x12AB3C and prints "12AB3C".
QString hex(QRgb c)
{
    return QString::asprintf("%06X", unsigned(c & 0xFFFFFF));
}

QString str(std::string_view s)
{
    // Passes the length explicitly, since a string_view need not end in a null character.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

QStringList skinIni(const Style &s)
{
    SkinModel model;
    model.setSetting(QStringLiteral("Title"), s.folder);
    model.setSetting(QStringLiteral("Author"), s.author);
    model.setSetting(QStringLiteral("LastUpdate"), s.lastUpdate);
    // The table is searched in full for each key, so if two entries share a key the later one
    // wins. A setting key with no entry stops the program through qFatal rather than writing an
    // incomplete file.
    for (const skin::SettingKey &key : skin::kSettingKeys) {
        const KeyColour *found = nullptr;
        for (const KeyColour &kc : kKeyColours)
            if (kc.key == key.name)
                found = &kc;
        if (!found)
            qFatal("no colour for skin.ini key %s", std::string(key.name).c_str());
        // The colour is written as hex text.
        model.setSetting(str(key.name), hex(s.*(found->value)));
    }
    model.setSetting(str(skin::kMenuBackgroundKey), str(skin::kMenuBackgroundLine));
    const QString shellDefault = QStringLiteral("-1");
    // All four fields of each of the windowRectCount rectangles are set to "-1".
    for (int i = 0; i < SkinModel::windowRectCount(); ++i)
        model.setWindowRect(i, WindowRect{shellDefault, shellDefault, shellDefault, shellDefault});
    // The URL check is turned on only when the style has a URL. An empty URL leaves it off and
    // writes the empty string.
    model.setCheckUrl(!s.url.isEmpty());
    model.setUrlToWrite(s.url);
    return SkinIniLines(model, SkinIniLayout::Sp4, InterfaceTexts::builtIn(), programVersionCaption(),
                        webaddress::forum());
}

QStringList optionsFile()
{
    const AppPaths paths(QStringLiteral("/"));
    // The state is built on these paths, and its language is set to "Francais" before
    // OptionsFileLines turns the state and the paths into lines.
    AppState state(paths);
    state.Language = QStringLiteral("Francais");
    return OptionsFileLines(state, paths);
}

} // namespace datafiles
