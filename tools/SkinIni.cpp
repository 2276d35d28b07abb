#include "SkinIni.h"

#include "app/WebAddresses.h"

namespace datafiles {

namespace {

struct Key {
    const char *name;
    QRgb Style::*value;
};

// The colour keys in file order; an empty name closes a group with an empty line.
const Key kColourKeys[] = {
    {"DesktopBG", &Style::desktopBG},
    {nullptr, nullptr},
    {"TitleA_Bright", &Style::titleABright},
    {"TitleA_Dark", &Style::titleADark},
    {"TitleA_BG", &Style::titleABG},
    {"TitleA_Text", &Style::titleAText},
    {"TitleA_TextShadow", &Style::titleAShadow},
    {nullptr, nullptr},
    {"TitleD_Bright", &Style::titleDBright},
    {"TitleD_Dark", &Style::titleDDark},
    {"TitleD_BG", &Style::titleDBG},
    {"TitleD_Text", &Style::titleDText},
    {nullptr, nullptr},
    {"ScrollBar", &Style::scrollBar},
    {nullptr, nullptr},
    {"FrameBright", &Style::frameBright},
    {"FrameDark", &Style::frameDark},
    {nullptr, nullptr},
    {"ClientBG", &Style::clientBG},
    {"ClientText", &Style::clientText},
    {nullptr, nullptr},
    {"FileSelectBG", &Style::fileSelectBG},
    {"FileSelectText", &Style::fileSelectText},
    {"FileSelectCursor", &Style::fileSelectCursor},
    {"FileSelectPlay", &Style::fileSelectPlay},
    {nullptr, nullptr},
    {"TextViewBG", &Style::textViewBG},
    {"TextViewText", &Style::textViewText},
    {nullptr, nullptr},
    {"ProgressEnd", &Style::progressEnd},
    {"ProgressLast", &Style::progressLast},
    {nullptr, nullptr},
};

const Key kMenuKeys[] = {
    {"MWC_MenuSelectBG", &Style::menuSelectBG},
    {"MWC_MenuSelectText", &Style::menuSelectText},
    {"MWC_MenuText", &Style::menuText},
    {"MWC_MenuLetfBG", &Style::menuLeftBG},
    {"MWC_MenuSubSelectBG", &Style::menuSubSelectBG},
    {"MWC_MenuSubSelectText", &Style::menuSubSelectText},
    {"MWC_MenuSubText", &Style::menuSubText},
    {"MWC_MenuSubFlag", &Style::menuSubFlag},
};

const char *const kWindowRects[] = {"About", "Help", "PlayControl", "FileSelect", "PicView",
                                    "TextView", "Progress", "SetNext", "FileInfo", "DateTime"};

QString hex(QRgb c)
{
    return QString::asprintf("%06X", unsigned(c & 0xFFFFFF));
}

QString keyLine(const char *name, QRgb value)
{
    return QLatin1String(name) + QLatin1Char('=') + hex(value);
}

} // namespace

QStringList skinIni(const Style &s)
{
    const QString rule = QStringLiteral("; --------------------");
    QStringList l;
    l << QString() << QStringLiteral("[SkinInfo]") << QString();
    l << QStringLiteral("Title=") + s.folder << QStringLiteral("Author=") + s.author
      << QStringLiteral("LastUpdate=") + s.lastUpdate;
    l << QString() << rule << QString() << QStringLiteral("[ColorCoordination]") << QString();
    l << QStringLiteral("; Changes the color of the MoonShell Skin. (RRGGBB hex format)")
      << QStringLiteral("; Be sure to remove the semicolon before any line you wish to change.") << QStringLiteral(";")
      << QString();
    for (const Key &k : kColourKeys)
        l << (k.name ? keyLine(k.name, s.*k.value) : QString());
    for (const Key &k : kMenuKeys)
        l << QLatin1Char(';') + QLatin1String(k.name) << keyLine(k.name, s.*k.value);
    l << QStringLiteral(";menu background file name:submenu.bmp,size:170*170") << QString();
    l << keyLine("MWC_ICOSelect", s.icoSelect) << QString();
    l << rule << QString() << QStringLiteral("; This will change the default positions for the windows in MoonShell.")
      << QString();
    for (const char *rect : kWindowRects) {
        l << QStringLiteral("[OverrideWindowRect_%1]").arg(QLatin1String(rect));
        l << QStringLiteral("x=-1") << QStringLiteral("y=-1") << QStringLiteral("w=-1") << QStringLiteral("h=-1")
          << QString();
    }
    l << rule << QString();
    l << QStringLiteral(";PLM=") + programVersionCaption();
    l << QStringLiteral(";Palomir QBX1 By Orvande");
    l << QLatin1Char(';') + webaddress::forum();
    l << QString();
    l << (s.url.isEmpty() ? QString() : QStringLiteral(";URL>") + s.url);
    l << QString();
    return l;
}

QStringList optionsFile()
{
    return {
        QStringLiteral("Language=Francais"),
        QStringLiteral("MyCollectionFolder=Palomir"),
        QStringLiteral("CalibrageY=-29"),
        QStringLiteral("CalibrageX=-3"),
        QStringLiteral("OptPreview01=1"),
        QStringLiteral("OptPreview02=1"),
        QStringLiteral("OptPreview03=0"),
        QStringLiteral("OptPreview04=1"),
        QStringLiteral("OptDiag=1"),
        QStringLiteral("QBmenub=1"),
        QStringLiteral("IconName="),
        QStringLiteral("IconDirectory="),
        QStringLiteral("Icon=0"),
        QStringLiteral("MyURL>") + webaddress::defaultPersonal(),
        QStringLiteral("Forum=0"),
    };
}

} // namespace datafiles
