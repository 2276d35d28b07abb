// palomir-drawdata: draws the pictures and writes the text files of the bundled DATA
// folder (default skin, sample collection, console colours, game icons, options),
// synthesises the skins' chimes and draws the program's own pictures. See tools/README.md.
#include "Console.h"
#include "ProgramPictures.h"
#include "Scene.h"
#include "SkinIni.h"
#include "SkinPictures.h"
#include "Sounds.h"
#include "Style.h"

#include "platform/Bmp.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "skin/SkinComponents.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdlib>

namespace {

// Dispatches on the command-line arguments to one of five generators, each of which writes files
// under an absolute folder and returns 0. Any failed write, folder creation, removal or load
// prints a message through fail and ends the process with status 1. Skins are driven by the
// kComponents table: drawSkin writes each carried component as a 24-bit BMP, deletes those the
// style leaves out, and reuses the drawn images for the preview. writeSheets reads back what the
// plain DATA mode wrote, so its sheets show only files already present in that folder.
constexpr int kJpegQuality = 85;

// Converts byte by byte as Latin-1 with an explicit length, so the view need not be
// null-terminated and table names come out exactly as their bytes.
QString str(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Shared error exit: prefixes the tool name, writes to stderr and calls std::exit(1), so files
// written before the failure stay on disk.
[[noreturn]] void fail(const QString &what)
{
    QTextStream(stderr) << "palomir-drawdata: " << what << '\n';
    std::exit(1);
}

// Turns a failed FileResult into a fatal error; callers pass either the full path or only the file
// name as the label.
void check(const FileResult &result, const QString &path)
{
    if (!result)
        fail(path + QStringLiteral(": ") + result.error);
}

// mkpath creates every missing parent and also succeeds when the folder already exists, so reruns
// over an existing DATA folder pass.
void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        fail(QStringLiteral("cannot create ") + path);
}

// The format is forced by the "jpg" argument rather than guessed from the extension, and every
// JPEG uses the same quality.
void saveJpeg(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(image))
        fail(path + QStringLiteral(": ") + writer.errorString());
}

// An empty result from folderlookup::find means there is nothing to remove and is not an error;
// only a failed removal of a found file is fatal.
void removeIfPresent(const QString &folder, const QString &name)
{
    const QString found = folderlookup::find(folder, name);
    if (!found.isEmpty() && !QFile::remove(found))
        fail(QStringLiteral("cannot remove ") + found);
}

// Whether a skin of this style carries the component file.
bool carries(const Style &style, const skin::ComponentInfo &c)
{
    const QString file = str(c.file);
    if (style.omitted.contains(file))
        return false;
    // This name is tested before the kind, so qbmenub.bmp depends only on withMenuBarB even if its
    // kind is MenuBackground, while the omitted list overrides both flags.
    if (file == QLatin1String("qbmenub.bmp"))
        return style.withMenuBarB;
    if (c.kind == skin::ComponentKind::MenuBackground)
        return style.withMenuPicture;
    return true;
}

// For each table entry, either draws the component at the table's width and height or removes a
// stale copy, then removes every omitted name, including names not in kComponents. The preview
// uses the first game icon, so gameIcons must not be empty when withPreview is set.
void drawSkin(const Style &style, const QString &folder)
{
    makeFolder(folder + QLatin1Char('/') + str(skin::kIconFolder));
    scene::Pictures pics;
    for (const skin::ComponentInfo &c : skin::kComponents) {
        const QString file = str(c.file);
        if (!carries(style, c)) {
            removeIfPresent(folder, file);
            continue;
        }
        const QImage image = pictures::component(style, c.file, QSize(c.width, c.height));
        check(bmp::save24(image, folder + QLatin1Char('/') + file), file);
        pics.insert(file, image);
    }
    for (const QString &file : style.omitted)
        removeIfPresent(folder, file);
    const QString ini = folder + QLatin1Char('/') + str(skin::kSkinIni);
    check(textfile::writeLines(ini, datafiles::skinIni(style)), ini);
    if (style.withPreview)
        saveJpeg(scene::twoScreens(style, pics, pictures::gameIcons().front().image), folder + QStringLiteral("/Preview.jpg"));
}

// The Defaut skin gets the picture of the first console colour under that colour's name, then
// every colour is drawn again into DS Colors; consoleColours must not be empty.
int drawData(const QString &data)
{
    const QString defaut = data + QStringLiteral("/Defaut");
    drawSkin(defaultStyle(), defaut);
    const auto consoles = consoleColours();
    saveJpeg(console::draw(consoles.front()), defaut + QLatin1Char('/') + consoles.front().name + QStringLiteral(".jpg"));

    for (const Style &style : collectionStyles())
        drawSkin(style, data + QStringLiteral("/Collection/") + style.folder);

    makeFolder(data + QStringLiteral("/DS Colors"));
    for (const ConsoleColour &c : consoles)
        saveJpeg(console::draw(c), data + QStringLiteral("/DS Colors/") + c.name + QStringLiteral(".jpg"));

    makeFolder(data + QStringLiteral("/DS Icons"));
    for (const pictures::GameIcon &icon : pictures::gameIcons())
        check(bmp::save24(icon.image, data + QStringLiteral("/DS Icons/") + icon.file), icon.file);

    const QString options = data + QStringLiteral("/Options.ini");
    check(textfile::writeLines(options, datafiles::optionsFile()), options);
    return 0;
}

// Mirrors the DATA layout (Defaut and Collection/<folder>) so each style's sounds land beside its
// skin files when written into the same tree.
int writeSounds(const QString &out)
{
    auto writeFor = [&](const Style &style, const QString &relative) {
        const QString folder = out + QLatin1Char('/') + relative;
        makeFolder(folder);
        for (const sounds::Sound &s : sounds::forStyle(style))
            check(writeFileAtomically(folder + QLatin1Char('/') + s.file, s.wav), s.file);
    };
    writeFor(defaultStyle(), QStringLiteral("Defaut"));
    for (const Style &style : collectionStyles())
        writeFor(style, QStringLiteral("Collection/") + style.folder);
    return 0;
}

// Loads a skin as the program would: each missing file taken from the default skin.
scene::Pictures loadSkin(const QString &folder, const QString &defaultFolder)
{
    scene::Pictures pics;
    for (const skin::ComponentInfo &c : skin::kComponents) {
        QString path = folderlookup::find(folder, str(c.file));
        // Only components with a defaultFile fall back to the default skin; one found in neither
        // folder is left out of pics, while a file that exists but cannot be loaded is fatal.
        if (path.isEmpty() && !c.defaultFile.empty())
            path = folderlookup::find(defaultFolder, str(c.defaultFile));
        if (path.isEmpty())
            continue;
        const PictureResult loaded = picture::load(path);
        if (!loaded.ok())
            fail(path + QStringLiteral(": ") + loaded.error);
        pics.insert(str(c.file), loaded.image);
    }
    return pics;
}

// Each skin yields two sheets named after style.folder, one drawn with argument 2 and one with 6
// and 64, all using the first game icon.
int writeSheets(const QString &out, const QString &data)
{
    makeFolder(out);
    const QString defaut = data + QStringLiteral("/Defaut");
    std::vector<std::pair<Style, QString>> skins = {{defaultStyle(), defaut}};
    for (const Style &style : collectionStyles())
        skins.emplace_back(style, data + QStringLiteral("/Collection/") + style.folder);
    const QImage gameIcon = pictures::gameIcons().front().image;
    for (const auto &[style, folder] : skins) {
        const scene::Pictures pics = loadSkin(folder, defaut);
        scene::contactSheet(style, pics, gameIcon, 2).save(out + QStringLiteral("/%1.png").arg(style.folder));
        scene::contactSheet(style, pics, gameIcon, 6, 64).save(out + QStringLiteral("/%1-small.png").arg(style.folder));
    }
    // A strip of four cells, each 160 pixels square (40 scaled by 4); each 32 by 32 icon is
    // enlarged to 128 by 128 and placed 16 pixels in from its cell's left and top edges, leaving
    // grey margins. For example, the second icon starts at x = 160 and covers columns 176 to 303.
    QImage icons(4 * 40 * 4, 40 * 4, QImage::Format_RGB32);
    icons.fill(qRgb(0x80, 0x80, 0x80));
    int x = 0;
    for (const pictures::GameIcon &icon : pictures::gameIcons()) {
        const PictureResult loaded = picture::load(data + QStringLiteral("/DS Icons/") + icon.file);
        // An icon that fails to load leaves its cell grey, but x still advances; target pixel (px,
        // py) reads source pixel (px/4, py/4), so each source pixel becomes a 4 by 4 block.
        if (loaded.ok())
            for (int py = 0; py < 32 * 4; ++py)
                for (int px = 0; px < 32 * 4; ++px)
                    icons.setPixel(x + 16 + px, 16 + py, loaded.image.pixel(px / 4, py / 4));
        x += 40 * 4;
    }
    icons.save(out + QStringLiteral("/game-icons.png"));
    return 0;
}

// Same failure handling as saveJpeg, without a quality setting.
void savePng(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        fail(path + QStringLiteral(": ") + writer.errorString());
}

// The pictures the program itself shows, bundled as resources of the interface.
int writeInterface(const QString &out)
{
    makeFolder(out);
    // Uncompressed: the largest picture is decoded at every start of the editor.
    if (const FileResult saved = bmp::save24(programpictures::home(), out + QStringLiteral("/home.bmp")); !saved)
        fail(saved.error);
    // The boolean selects which of the two banner variants is drawn; logo is drawn at 48 pixels
    // for logo.png and at 64 pixels for icon.png.
    savePng(programpictures::banner(false), out + QStringLiteral("/banner-prosilver.png"));
    savePng(programpictures::banner(true), out + QStringLiteral("/banner-subsilver2.png"));
    savePng(programpictures::logo(48), out + QStringLiteral("/logo.png"));
    savePng(programpictures::logo(64), out + QStringLiteral("/icon.png"));
    savePng(programpictures::gameIcon(), out + QStringLiteral("/game-icon.png"));
    return 0;
}

// The desktop icon at the sizes of the hicolor theme, laid out as it is installed.
int writeDesktopIcons(const QString &out)
{
    // %1 appears twice and arg fills both, so for example 48 gives hicolor/48x48/apps/palomir.png.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = out + QStringLiteral("/hicolor/%1x%1/apps").arg(size);
        makeFolder(folder);
        savePng(programpictures::logo(size), folder + QStringLiteral("/palomir.png"));
    }
    return 0;
}

int usage()
{
    // Returns 2, which main passes on as the exit status for any argument list it does not
    // recognise.
    QTextStream(stderr) << "usage: palomir-drawdata DATA                draws the pictures and text files into DATA\n"
                           "       palomir-drawdata --sounds WAVDIR     writes the chimes as WAV files\n"
                           "       palomir-drawdata --sheets PNGDIR DATA  writes contact sheets of the skins in DATA\n"
                           "       palomir-drawdata --interface PNGDIR  draws the program's own pictures\n"
                           "       palomir-drawdata --desktop-icons DIR  draws the desktop icon into DIR/hicolor\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Unless QT_QPA_PLATFORM already has a non-empty value, the offscreen platform is chosen so
    // the tool runs without a display; this must happen before QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Drops the program name; forms are matched by exact count, so for example --sounds with an
    // extra argument falls through to usage, and every folder is made absolute before use.
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        return drawData(QDir(args[0]).absolutePath());
    if (args.size() == 2 && args[0] == QLatin1String("--sounds"))
        return writeSounds(QDir(args[1]).absolutePath());
    if (args.size() == 3 && args[0] == QLatin1String("--sheets"))
        return writeSheets(QDir(args[1]).absolutePath(), QDir(args[2]).absolutePath());
    if (args.size() == 2 && args[0] == QLatin1String("--interface"))
        return writeInterface(QDir(args[1]).absolutePath());
    if (args.size() == 2 && args[0] == QLatin1String("--desktop-icons"))
        return writeDesktopIcons(QDir(args[1]).absolutePath());
    return usage();
}
