/*
 * Packs a skin into a zip for sharing. The model is saved with WriteSkinFolder into a temporary
 * folder, with scripted services in place of the user; every file of that folder is read back into
 * memory, a photo-workshop preview is rendered to PNG, and the archive is written atomically.
 * Anything that could differ between machines or moments is fixed: the clock, the console, the
 * marker fonts and the PNG resolution. As a result the same skin gives the same bytes. Every
 * failure returns a ShareResult carrying only an error.
 */
#include "photo/ShareSkin.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "archive/ZipWriter.h"
#include "i18n/InterfaceTexts.h"
#include "library/LoadReport.h"
#include "library/SkinName.h"
#include "photo/ConsoleColours.h"
#include "platform/SafeFile.h"
#include "platform/ScriptedServices.h"
#include "preview/RenderSkin.h"
#include "skin/SkinModel.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

namespace photo {

namespace {

ShareResult refused(QString why)
{
    ShareResult result;
    result.error = std::move(why);
    return result;
}

// Uses the trimmed Title when it is a valid skin name, else the source folder's name when that is
// valid, else "Skin". An empty Title therefore falls back to the folder's name.
QString shareName(const SkinModel &model)
{
    const QString title = model.setting(QStringLiteral("Title")).trimmed();
    if (library::isValidSkinName(title))
        return title;
    const QString folder = library::skinFolderName(model.sourceFolder());
    return library::isValidSkinName(folder) ? folder : QStringLiteral("Skin");
}

} // namespace

QDateTime sharedPreviewClock()
{
    return QDateTime(QDate(2000, 1, 1), QTime(12, 0));
}

ShareResult shareSkin(const SkinModel &model, const AppPaths &paths, const InterfaceTexts &texts, const library::SaveOptions &options,
                      const QString &outZip)
{
    // Refused before anything is staged, listing every file the last load could not use.
    if (!model.loadProblems().isEmpty()) {
        QStringList files;
        for (const SkinModel::LoadProblem &problem : model.loadProblems())
            files.append(problem.file);
        return refused(QStringLiteral("files could not be read (%1); a save would write the default pictures in their place")
                           .arg(files.join(QStringLiteral(", "))));
    }
    const QString name = shareName(model);

    // Saved as a save writes it, in a private folder, with no one to answer.
    QTemporaryDir staging(QDir::tempPath() + QStringLiteral("/palomir-share-XXXXXX"));
    if (!staging.isValid())
        return refused(staging.errorString());
    // The scripted services record the notices a save would show, so a refusal can still report
    // its reason.
    ScriptedServices quiet;
    const library::SaveContext context{quiet, texts, {}};
    const library::SaveResult saved = library::WriteSkinFolder(model, staging.path() + QLatin1Char('/'), name, options, context);
    if (!saved.saved())
        return refused(saved.error.isEmpty() && !quiet.messages.isEmpty() ? quiet.messages.last().text : saved.error);

    std::vector<skinarchive::ZipFile> files;
    const QString folder = staging.path() + QLatin1Char('/') + name;
    // Hidden files and subfolders are included, so ico/ and every other file the save wrote reach
    // the zip.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return refused(file.errorString());
        // Each entry lies under "<name>/" with its path relative to the skin folder, so unzipping
        // gives one skin folder.
        files.push_back({name + QLatin1Char('/') + QDir(folder).relativeFilePath(path), file.readAll()});
    }

    preview::RenderOptions render;
    AppState clock(paths);
    ReadClock(clock, sharedPreviewClock());
    render.dateLine = DateLine(clock);
    // An empty name always takes the fallback console picture, or a null image when that cannot be
    // read.
    render.consolePicture = consolePicture(paths, QString(), QImage());
    // The markers are drawn in the system's font, which differs from one machine to the next.
    render.markers.showPalomir = render.markers.showTitle = render.markers.showAuthor = false;
    // The scenes follow a document of their own: the skin shared stays as it is.
    SkinModel shown;
    // The preview is rendered from a copy restored from the document, so scene changes made while
    // rendering never reach `model`.
    shown.restore(model.document());
    QImage picture = preview::renderSkin(shown, preview::SceneWindow::Photo, render);
    // The resolution a PNG records would otherwise be the screen's.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(picture))
        return refused(writer.errorString());
    files.push_back({QStringLiteral("preview.png"), png.data()});

    // The whole archive is built in memory and only then written over `outZip`, so a failure
    // leaves any earlier file in place.
    if (const FileResult written = writeFileAtomically(outZip, skinarchive::zipBytes(std::move(files))); !written)
        return refused(written.error);
    ShareResult result;
    result.folderName = name;
    return result;
}

} // namespace photo
