#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include <vector>

// Everything that makes one bundled skin look like itself. The drawing code is shared;
// a style only chooses colours, the scenery and a few words.
enum class Scenery {
    Dusk,    // pinstriped night sky with a faint emblem (the default skin)
    Sunrise, // warm sky over hills with a rising sun
    Lagoon,  // sea gradient with waves and bubbles
};

struct Style {
    QString folder;   // folder name, also the skin's title
    QString title;    // big word of the start screen
    QString subtitle; // small line under it
    QString author;
    QString lastUpdate;
    QString url; // empty: no address line in skin.ini
    Scenery scenery = Scenery::Dusk;
    int seed = 1; // varies the textures

    // The colour keys of skin.ini, each the colour the pictures really use.
    QRgb desktopBG, titleABright, titleADark, titleABG, titleAText, titleAShadow;
    QRgb titleDBright, titleDDark, titleDBG, titleDText;
    QRgb scrollBar, frameBright, frameDark, clientBG, clientText;
    QRgb fileSelectBG, fileSelectText, fileSelectCursor, fileSelectPlay;
    QRgb textViewBG, textViewText, progressEnd, progressLast;
    QRgb menuSelectBG, menuSelectText, menuText, menuLeftBG;
    QRgb menuSubSelectBG, menuSubSelectText, menuSubText, menuSubFlag, icoSelect;

    // Colours the pictures use beyond the keys.
    QRgb sky0, sky1, sky2;                // desktop and start screen, top to bottom
    QRgb accent, accentLight, accentDark; // buttons, start button, progress
    QRgb barTop, barBottom;               // start-menu bar
    QRgb fileTop, fileBottom;             // file window background
    QRgb buttonText;
    QRgb folderColour, folderShade;             // folder pictograms
    QRgb paperLine;                       // rules of the text window
    QRgb titleGlow;                       // light part of the start-screen title

    // Files the skin leaves out, so that the defaults stand in for them.
    QStringList omitted;
    bool withMenuBarB = false;   // writes qbmenub.bmp
    bool withMenuPicture = false; // writes submenu.bmp
    bool withPreview = false;    // writes Preview.jpg
};

const Style &defaultStyle();
std::vector<Style> collectionStyles();

// One colour of the console pictures.
struct ConsoleColour {
    QString name; // file name without ".jpg"
    QRgb body, shine, trim, buttons;
};

std::vector<ConsoleColour> consoleColours();
