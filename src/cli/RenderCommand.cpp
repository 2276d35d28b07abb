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

std::optional<RenderTarget> cliRenderTarget(const QString &outPath, const QString &which, QTextStream &err)
{
    RenderTarget target;
    if (which.isEmpty() || which == QLatin1String("main"))
        target.window = preview::SceneWindow::Main;
    else if (which == QLatin1String("editor"))
        target.window = preview::SceneWindow::Editor;
    else if (which == QLatin1String("photo"))
        target.window = preview::SceneWindow::Photo;
    else {
        err << "palomir-skin: unknown window '" << which << "' (main, editor or photo)" << Qt::endl;
        return std::nullopt;
    }
    target.path = QFileInfo(outPath).absoluteFilePath();
    target.format = QFileInfo(target.path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(target.format)) {
        err << "palomir-skin: cannot write pictures of type '" << QString::fromLatin1(target.format)
            << "' (use .png or .bmp)" << Qt::endl;
        return std::nullopt;
    }
    return target;
}

int renderCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    Q_UNUSED(out);
    if (args.positional.size() != 2) {
        err << "palomir-skin: render takes SKINDIR and OUT.png (see --help)" << Qt::endl;
        return 1;
    }
    std::optional<RenderTarget> target = cliRenderTarget(args.positional[1], args.value(QStringLiteral("window")), err);
    if (!target)
        return 1;
    target->handheldColours = args.has(QStringLiteral("ds"));

    const QFileInfo skinDir(args.positional[0]);
    if (!skinDir.isDir()) {
        err << "palomir-skin: no such skin folder: " << args.positional[0] << Qt::endl;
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
    // A picture that cannot be decoded shows as the default would in the editor; say so.
    for (const auto &failure : loaded.failures)
        err << "palomir-skin: warning: " << failure.file << ": " << failure.reason << Qt::endl;
    return cliRenderSkin(model, *target, err);
}

int cliRenderSkin(SkinModel &model, const RenderTarget &target, QTextStream &err)
{
    const AppPaths paths = AppPaths::forApplication();
    preview::RenderOptions render;
    AppState state(paths);
    ReadClock(state, QDateTime::currentDateTime());
    render.dateLine = DateLine(state);
    render.handheldColours = target.handheldColours;
    if (target.window == preview::SceneWindow::Photo)
        render.consolePicture = picture::load(paths.defaultConsolePicture()).image;
    const QImage image = preview::renderSkin(model, target.window, render);

    const QString &outPath = target.path;
    QSaveFile file(outPath);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        err << "palomir-skin: cannot write " << outPath << ": " << file.errorString() << Qt::endl;
        return 1;
    }
    QImageWriter writer(&file, target.format);
    if (!writer.write(image) || !file.commit()) {
        const QString why = writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString();
        err << "palomir-skin: cannot write " << outPath << ": " << why << Qt::endl;
        return 1;
    }
    return 0;
}
