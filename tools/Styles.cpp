/*
 * Builds the bundled skins' styles and the list of console colours. Each make function fills a
 * default-constructed Style by hand, passing every colour through paint::rgb. defaultStyle builds
 * its style once into a function-local static and hands out a reference to it. collectionStyles
 * builds fresh copies on every call. The default style keeps an empty url, an empty omitted list
 * and all three optional-file flags off.
 */
#include "Paint.h"
#include "Style.h"

using paint::rgb;

namespace {

// The default skin, with no address line, no optional files and nothing omitted.
Style makeDefault()
{
    // The QRgb members have no initialisers, so each colour below must be assigned here or it
    // holds an indeterminate value. A colour field added to Style needs a line in all three
    // builders.
    Style s;
    s.folder = QStringLiteral("Defaut");
    s.title = QStringLiteral("PALOMIR");
    s.subtitle = QStringLiteral("QBX1 SKIN");
    s.author = QStringLiteral("Orvande");
    s.lastUpdate = QStringLiteral("2009/3/7");
    // Dusk makes sounds::forStyle use the bell timbre with a four-key rising chime.
    s.scenery = Scenery::Dusk;
    // Each style has its own seed (11, 23, 37), so the three skins' textures differ even where the
    // drawing code is the same.
    s.seed = 11;

    // The skin.ini colour keys, assigned in the order the Style declares them.
    s.desktopBG = rgb(0x363A5C);
    s.titleABright = rgb(0xB4A6F5);
    s.titleADark = rgb(0x2C2070);
    s.titleABG = rgb(0x6A50D4);
    s.titleAText = rgb(0xFFFFFF);
    s.titleAShadow = rgb(0x2A1E66);
    s.titleDBright = rgb(0x9A9DB2);
    s.titleDDark = rgb(0x2A2C3A);
    s.titleDBG = rgb(0x5A5D72);
    s.titleDText = rgb(0xE6E8F2);
    s.scrollBar = rgb(0x7C5CE0);
    s.frameBright = rgb(0xCACDE2);
    s.frameDark = rgb(0x262838);
    s.clientBG = rgb(0xE8E9F3);
    s.clientText = rgb(0x22243A);
    s.fileSelectBG = rgb(0xFFFFFF);
    s.fileSelectText = rgb(0xC8CCE8);
    s.fileSelectCursor = rgb(0x7C5CE0);
    s.fileSelectPlay = rgb(0x404668);
    s.textViewBG = rgb(0xF6F4EC);
    s.textViewText = rgb(0x2A2A36);
    s.progressEnd = rgb(0x8B70F0);
    s.progressLast = rgb(0x2A2D44);
    s.menuSelectBG = rgb(0x7C5CE0);
    s.menuSelectText = rgb(0xFFFFFF);
    s.menuText = rgb(0xE2E4F2);
    s.menuLeftBG = rgb(0x5237B8);
    s.menuSubSelectBG = rgb(0x7C5CE0);
    s.menuSubSelectText = rgb(0xFFFFFF);
    s.menuSubText = rgb(0x22243A);
    s.menuSubFlag = rgb(0x7C5CE0);
    s.icoSelect = rgb(0xB4A6F5);

    // Colours used only by the pictures; sky0 to sky2 run from top to bottom.
    s.sky0 = rgb(0x1C1F36);
    s.sky1 = rgb(0x363A5C);
    s.sky2 = rgb(0x5B4C8E);
    s.accent = rgb(0x7C5CE0);
    s.accentLight = rgb(0xB4A6F5);
    s.accentDark = rgb(0x3E2A92);
    s.barTop = rgb(0x454A66);
    s.barBottom = rgb(0x1C1E2E);
    s.fileTop = rgb(0x262A40);
    s.fileBottom = rgb(0x1A1C2C);
    s.buttonText = rgb(0xFFFFFF);
    s.folderColour = rgb(0xF2C14E);
    s.folderShade = rgb(0xB07A1C);
    s.paperLine = rgb(0xD6DCEC);
    s.titleGlow = rgb(0xE9E2FF);
    return s;
}

// The collection skin with an address line and all three optional files.
Style makeAurore()
{
    Style s;
    s.folder = QStringLiteral("Aurore");
    s.title = QStringLiteral("AURORE");
    s.subtitle = QStringLiteral("LEVER DE SOLEIL");
    s.author = QStringLiteral("Orvande");
    s.lastUpdate = QStringLiteral("2009/4/18");
    // A non-empty url is what puts the address line into skin.ini.
    s.url = QStringLiteral("https://www.example.org/aurore");
    // Sunrise selects the mellow timbre and a five-key rising chime in sounds::forStyle.
    s.scenery = Scenery::Sunrise;
    s.seed = 23;

    s.desktopBG = rgb(0xE98A5C);
    s.titleABright = rgb(0xF9B990);
    s.titleADark = rgb(0x8A2F1E);
    s.titleABG = rgb(0xE0663E);
    s.titleAText = rgb(0xFFFFFF);
    s.titleAShadow = rgb(0x6B2418);
    s.titleDBright = rgb(0xC8B2A6);
    s.titleDDark = rgb(0x4F3F39);
    s.titleDBG = rgb(0x8E776D);
    s.titleDText = rgb(0xFFF3EA);
    s.scrollBar = rgb(0xE8743B);
    s.frameBright = rgb(0xFCE4D0);
    s.frameDark = rgb(0x9A5A3C);
    s.clientBG = rgb(0xFFF3E6);
    s.clientText = rgb(0x4A2A22);
    s.fileSelectBG = rgb(0xFFFFFF);
    s.fileSelectText = rgb(0x5A3428);
    s.fileSelectCursor = rgb(0xE8743B);
    s.fileSelectPlay = rgb(0xC07050);
    s.textViewBG = rgb(0xFFF8EE);
    s.textViewText = rgb(0x4A2A22);
    s.progressEnd = rgb(0xF08A3C);
    s.progressLast = rgb(0xF3D9C6);
    s.menuSelectBG = rgb(0xF6C453);
    s.menuSelectText = rgb(0x4A2545);
    s.menuText = rgb(0xFFF1E6);
    s.menuLeftBG = rgb(0xE8743B);
    s.menuSubSelectBG = rgb(0xD9487A);
    s.menuSubSelectText = rgb(0xFFFFFF);
    s.menuSubText = rgb(0x4A2A22);
    s.menuSubFlag = rgb(0xE8743B);
    s.icoSelect = rgb(0xF6C453);

    s.sky0 = rgb(0x4A2545);
    s.sky1 = rgb(0xD9487A);
    s.sky2 = rgb(0xF6B45A);
    s.accent = rgb(0xE8743B);
    s.accentLight = rgb(0xF9B990);
    s.accentDark = rgb(0xA8431E);
    s.barTop = rgb(0x8E3A62);
    s.barBottom = rgb(0x4A2545);
    s.fileTop = rgb(0xFFF1E3);
    s.fileBottom = rgb(0xF9DCC6);
    s.buttonText = rgb(0xFFFFFF);
    s.folderColour = rgb(0xF59A4A);
    s.folderShade = rgb(0xB2531C);
    s.paperLine = rgb(0xF3D8C0);
    s.titleGlow = rgb(0xFFF4D6);

    // These turn on writing qbmenub.bmp, submenu.bmp and Preview.jpg for this skin only.
    s.withMenuBarB = true;
    s.withMenuPicture = true;
    s.withPreview = true;
    return s;
}

// The collection skin that omits files. Because shutdown.mp3 is in its omitted list,
// sounds::forStyle makes only startup.wav for it.
Style makeLagon()
{
    Style s;
    s.folder = QStringLiteral("Lagon");
    s.title = QStringLiteral("LAGON");
    s.subtitle = QStringLiteral("EAU CLAIRE");
    s.author = QStringLiteral("Orvande");
    s.lastUpdate = QStringLiteral("2009/6/2");
    // Lagoon selects the glass timbre, whose partials at ratios 2.76, 5.4 and 8.9 are not whole
    // multiples of the note.
    s.scenery = Scenery::Lagoon;
    s.seed = 37;

    s.desktopBG = rgb(0x178C9E);
    s.titleABright = rgb(0x8ED8F0);
    s.titleADark = rgb(0x08395A);
    s.titleABG = rgb(0x1A86B8);
    s.titleAText = rgb(0xFFFFFF);
    s.titleAShadow = rgb(0x06304D);
    s.titleDBright = rgb(0x9FBAC6);
    s.titleDDark = rgb(0x2C4450);
    s.titleDBG = rgb(0x5E7F8E);
    s.titleDText = rgb(0xEAF6FA);
    s.scrollBar = rgb(0x1FB5B0);
    s.frameBright = rgb(0xF0FAFC);
    s.frameDark = rgb(0x2C6E80);
    s.clientBG = rgb(0xE4F5F7);
    s.clientText = rgb(0x0D3B4F);
    s.fileSelectBG = rgb(0xFFFFFF);
    s.fileSelectText = rgb(0xBEE6F0);
    s.fileSelectCursor = rgb(0x1FB5B0);
    s.fileSelectPlay = rgb(0x1B5E7E);
    s.textViewBG = rgb(0xF4FAFA);
    s.textViewText = rgb(0x0D3B4F);
    s.progressEnd = rgb(0x2EC4C0);
    s.progressLast = rgb(0x0E3A52);
    s.menuSelectBG = rgb(0x1FB5B0);
    s.menuSelectText = rgb(0xFFFFFF);
    s.menuText = rgb(0xE0F7FA);
    s.menuLeftBG = rgb(0x0D4F7C);
    s.menuSubSelectBG = rgb(0x1A86B8);
    s.menuSubSelectText = rgb(0xFFFFFF);
    s.menuSubText = rgb(0x0D3B4F);
    s.menuSubFlag = rgb(0x1FB5B0);
    s.icoSelect = rgb(0x7FE3E0);

    s.sky0 = rgb(0x0B3F66);
    s.sky1 = rgb(0x127E9A);
    s.sky2 = rgb(0x3CC8C0);
    s.accent = rgb(0x1FB5B0);
    s.accentLight = rgb(0x8AE6E2);
    s.accentDark = rgb(0x0D5F7C);
    s.barTop = rgb(0x1A5F8A);
    s.barBottom = rgb(0x0A2C48);
    s.fileTop = rgb(0x0E3853);
    s.fileBottom = rgb(0x0A2638);
    s.buttonText = rgb(0xFFFFFF);
    s.folderColour = rgb(0x5CCFE6);
    s.folderShade = rgb(0x1D7896);
    s.paperLine = rgb(0xCFE9EE);
    s.titleGlow = rgb(0xE6FFFD);

    // A skin that leaves a few files out shows the defaults standing in.
    s.omitted = {QStringLiteral("c_text.bmp"), QStringLiteral("ico/wav.bmp"), QStringLiteral("wait.bmp"),
                 QStringLiteral("shutdown.mp3")};
    return s;
}

} // namespace

// The style is built on the first call, and the local static's initialisation is thread-safe in
// C++11. Later calls return the same object, so the reference stays valid for the whole program.
const Style &defaultStyle()
{
    static const Style style = makeDefault();
    return style;
}

// Aurore comes first and Lagon second; each call builds new Style values, so callers may change
// them freely.
std::vector<Style> collectionStyles()
{
    return {makeAurore(), makeLagon()};
}

// Each entry gives a name that serves as the picture's file name without .jpg, then the body,
// shine, trim and button colours. A new vector of five entries is built on every call.
std::vector<ConsoleColour> consoleColours()
{
    return {
        {QStringLiteral("DS Lite Black"), rgb(0x1E1F24), rgb(0x5A5D68), rgb(0x0E0E12), rgb(0x2C2D33)},
        {QStringLiteral("DS Lite White"), rgb(0xE9EBEE), rgb(0xFFFFFF), rgb(0xB9BDC4), rgb(0xD4D7DC)},
        {QStringLiteral("DS Lite Pink"), rgb(0xEE9FBE), rgb(0xFFE0EC), rgb(0xC06A8E), rgb(0xE38AAE)},
        {QStringLiteral("DS Lite Blue"), rgb(0x2F5DA8), rgb(0x8FB3EA), rgb(0x1B3A70), rgb(0x284F90)},
        {QStringLiteral("DS Lite Red"), rgb(0xB3232E), rgb(0xF07A82), rgb(0x6E1118), rgb(0x9A1C26)},
    };
}
