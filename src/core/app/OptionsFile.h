#pragma once

#include "app/AppPaths.h"
#include "app/AppState.h"

#include <QList>
#include <QStringList>

#include <array>
#include <string_view>

// DATA/Options.ini: fifteen lines "key=value", except "MyURL>value" since a web address
// may itself hold "=". Single-byte Windows-1252 text with CR LF line ends.

// The options in the order the writer puts them.
enum class OptionKey {
    Language,
    MyCollectionFolder,
    CalibrageY,
    CalibrageX,
    OptPreview01,
    OptPreview02,
    OptPreview03,
    OptPreview04,
    OptDiag,
    QBmenub,
    IconName,
    IconDirectory,
    Icon,
    MyURL,
    Forum,
};

inline constexpr std::array<std::string_view, 15> kOptionKeyNames{
    "Language",     "MyCollectionFolder", "CalibrageY", "CalibrageX", "OptPreview01",
    "OptPreview02", "OptPreview03",       "OptPreview04", "OptDiag",  "QBmenub",
    "IconName",     "IconDirectory",      "Icon",       "MyURL",      "Forum"};

enum class OptionsFileStatus {
    Ok,
    Missing, // the file does not exist: the program never creates it
    Failed,  // it exists but could not be read or replaced
};

struct OptionsFileResult {
    OptionsFileStatus status = OptionsFileStatus::Ok;
    QString error; // a readable reason when not Ok
    // Reading: the options a line of the file set, once each, in the order first met.
    // The GUI reacts to these (ticks its boxes, picks the icon and the banner).
    QList<OptionKey> keysRead;

    explicit operator bool() const { return status == OptionsFileStatus::Ok; }
    bool has(OptionKey key) const { return keysRead.contains(key); }
};

// Reads the file into `state`. A key missing from the file leaves its option as it was;
// a line that names a key but has no separator, or a calibration that is not a whole
// number, is ignored and the option keeps its value. The state is untouched when the
// file cannot be read.
OptionsFileResult ReadOptionsFile(AppState &state, const AppPaths &paths, const QString &path);

// The same rules over lines already split; returns the options set, as keysRead above.
QList<OptionKey> ReadOptionsLines(AppState &state, const AppPaths &paths, const QStringList &lines);

// The fifteen lines the writer puts in the file.
QStringList OptionsFileLines(const AppState &state, const AppPaths &paths);

// The options that the fifteen lines would not give back as they are now: the lines are
// built, passed through the file's code page and read again in memory. A value holding
// "=", a line break or a letter Windows-1252 lacks is among them. Empty when all read back.
QList<OptionKey> OptionsNotReadBack(const AppState &state, const AppPaths &paths);

// The name of an option as the file writes it ("MyCollectionFolder").
QString optionName(OptionKey key);

// Replaces the existing file at `path` with the fifteen lines, atomically. A missing file
// is not created (Missing); a file that cannot be replaced is reported (Failed) and keeps
// its old content.
OptionsFileResult WriteOptionsFile(const AppState &state, const AppPaths &paths, const QString &path);
