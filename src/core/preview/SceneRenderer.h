#pragma once

#include "preview/Scene.h"

#include <QImage>

// Paints a scene into a picture, with no widget involved. The window widgets, the
// screenshots, the command line and the tests all show what this draws.
namespace preview {

// The scene's picture at Scene::imageSize(): 32 bits per pixel, opaque but for the band
// between the photo workshop's two screens, which stays transparent.
QImage renderScene(const Scene &scene);
// The same into `target`, which is reused when it already has the right size and format.
void renderScene(const Scene &scene, QImage &target);

// The colour editor's text-window sample (256x192); a null picture for the other scenes.
QImage renderTextView(const Scene &scene);

} // namespace preview
