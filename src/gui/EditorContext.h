#pragma once

#include <QString>

#include <functional>
#include <optional>

class AppPaths;
class QImage;
struct AppState;
class InterfaceTexts;
class Services;
class SkinModel;

namespace editors {
class EditSession;
struct EditReport;
}

namespace preview {
class PreviewScenes;
}

// What a page or window controller reads and writes: the document (read only), the edit
// session that every change of it goes through, its scenes, the platform, the interface
// texts, the options and the DATA paths. No window is in here: a controller is given the
// typed view of its own controls, and reaches the others through signals that the frame
// connects.
struct EditorContext {
    const SkinModel &model;
    editors::EditSession &session;
    preview::PreviewScenes &scenes;
    Services &services;
    InterfaceTexts &texts;
    AppState &state;
    const AppPaths &paths;
};

// The clock read again, into the date bar of the three scenes.
void refreshDateBar(const EditorContext &context);

// What an import of `path` came to, told in the interface language: a picture that could not
// be read, or how many partly transparent pixels were blended over their ground. Silent for a
// cancel and for a picture with nothing to tell.
void tellImport(const EditorContext &context, const editors::EditReport &report, const QString &path);

// "Importer" through a dialog: the session's import of `component`, then what it came to told
// as tellImport tells it (a cancel is silent).
void importAndTell(const EditorContext &context, int component, const std::function<std::optional<QString>()> &ask,
                   bool scaled = false);

// What a pick from the collection skin `entry` came to: a skin that lacks the file, or a file
// that cannot be read, is told; nothing changed then.
void tellPick(const EditorContext &context, const editors::EditReport &report, const QString &entry);

// The file filter of every picture import: the formats the program reads, under the
// interface text that names them.
QString pictureFilter(const InterfaceTexts &texts);

// "Copier": the picture onto the clipboard, and a notice that it is there (nothing else shows
// it).
void copyPicture(const EditorContext &context, const QImage &picture);
