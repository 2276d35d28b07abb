#include "RenderCommand.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/WebAddresses.h"
#include "library/LoadSkinComponents.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "preview/RenderSkin.h"
#include "skin/SkinModel.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

int renderCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    Q_UNUSED(out);
    if (args.positional.size() != 2) {
        err << "palomir-skin: render takes SKINDIR and OUT.png (see --help)" << Qt::endl;
        return 1;
    }
    const QString which = args.has(QStringLiteral("window")) ? args.value(QStringLiteral("window")) : QStringLiteral("main");
    preview::SceneWindow window;
    if (which == QLatin1String("main"))
        window = preview::SceneWindow::Main;
    else if (which == QLatin1String("editor"))
        window = preview::SceneWindow::Editor;
    else if (which == QLatin1String("photo"))
        window = preview::SceneWindow::Photo;
    else {
        err << "palomir-skin: unknown window '" << which << "' (main, editor or photo)" << Qt::endl;
        return 1;
    }

    const QFileInfo skinDir(args.positional[0]);
    if (!skinDir.isDir()) {
        err << "palomir-skin: no such skin folder: " << args.positional[0] << Qt::endl;
        return 1;
    }
    const QString outPath = QFileInfo(args.positional[1]).absoluteFilePath();
    const QByteArray format = QFileInfo(outPath).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        err << "palomir-skin: cannot write pictures of type '" << QString::fromLatin1(format)
            << "' (use .png or .bmp)" << Qt::endl;
        return 1;
    }

    const AppPaths paths = AppPaths::forApplication();
    QString folder = skinDir.absoluteFilePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    SkinModel model;
    model.setSourceFolder(folder);
    const QString ini = folderlookup::find(folder, QStringLiteral("skin.ini"));
    model.setIniPath(ini.isEmpty() ? folder + QStringLiteral("skin.ini") : ini);

    library::LoadSkinOptions options;
    options.defaultFolder = paths.defaultFolder();
    options.programPage = webaddress::programPage();
    const library::LoadSkinResult loaded = library::LoadSkinComponents(model, options);
    if (!loaded.folderError.isEmpty()) {
        err << "palomir-skin: cannot open " << folder << ": " << loaded.folderError << Qt::endl;
        return 1;
    }
    // A picture that cannot be decoded shows as the default would in the editor; say so.
    for (const auto &failure : loaded.failures)
        err << "palomir-skin: warning: " << failure.file << ": " << failure.reason << Qt::endl;

    preview::RenderOptions render;
    AppState state(paths);
    ReadClock(state, QDateTime::currentDateTime());
    render.dateLine = DateLine(state);
    if (window == preview::SceneWindow::Photo)
        render.consolePicture = picture::load(paths.defaultConsolePicture()).image;
    const QImage image = preview::renderSkin(model, window, render);

    QSaveFile file(outPath);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        err << "palomir-skin: cannot write " << outPath << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image) || !file.commit()) {
        const QString why = writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString();
        err << "palomir-skin: cannot write " << outPath << ": " << why << Qt::endl;
        return 1;
    }
    return 0;
}
