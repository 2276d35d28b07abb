#pragma once

#include "CliArgs.h"
#include "preview/SceneElement.h"

#include <QTextStream>

#include <optional>

class SkinModel;

int renderCommand(const CliArgs &args, QTextStream &out, QTextStream &err);

// Where and what `render` (and `edit --render`) draws, checked before anything is done.
struct RenderTarget {
    preview::SceneWindow window = preview::SceneWindow::Main;
    QString path; // absolute
    QByteArray format;
    bool handheldColours = false; // --ds: the screens in the handheld's own colours
};
// `window` is main, editor or photo ("" = main).
std::optional<RenderTarget> cliRenderTarget(const QString &outPath, const QString &window, QTextStream &err);
int cliRenderSkin(SkinModel &model, const RenderTarget &target, QTextStream &err);
