#pragma once

#include "CliArgs.h"
#include "preview/RenderSkin.h"
#include "preview/SceneElement.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

class SkinModel;

int renderCommand(const CliArgs &args, QTextStream &out, QTextStream &err);

// Where and what `render` (and `edit --render`) draws, checked before anything is done.
struct RenderTarget {
    preview::SceneWindow window = preview::SceneWindow::Main;
    QString path; // absolute
    QByteArray format;
    preview::RenderOptions render; // what the display options, the console and --ds ask for
    QString console;               // an entry of DS Colors; empty: the fallback console
};
// `window` is main, editor or photo ("" = main).
std::optional<RenderTarget> cliRenderTarget(const QString &outPath, const QString &window, QTextStream &err);
// The render command's options (the display options, the photo workshop's, --ds) into `target`;
// false, with one line on `err`, for a value that is refused.
bool readRenderOptions(const CliArgs &args, RenderTarget &target, QTextStream &err);
int cliRenderSkin(SkinModel &model, const RenderTarget &target, QTextStream &err);
// The render command's options, from its table of options.
QList<CliOption> renderOptions();
// The render command's paragraph of the help, the display option names included.
QString renderDescription();
