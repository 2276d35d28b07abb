#pragma once

#include <QString>
#include <QStringList>

class SkinModel;

// What became of one reading, for callers that report it (the GUI stays silent).
struct ReadSkinIniResult {
    bool opened = false;      // false: the file could not be read and no setting changed
    bool defaultUsed = false; // IniPath named no file; the default folder's skin.ini was read
    QString path;             // the file read, or tried
    QString error;            // why it could not be read
    QString linkSkipped;      // IniPath (or its case twin) is a link, so the default was read: the link
    qint64 ignoredBytes = 0;  // what lies beyond kSkinIniReadBytes, never read
};

// How much of a skin.ini is read: its first megabyte, up to the last line end in it. The
// handheld keeps a skin's settings in a few kilobytes and real files are well under 10 KB;
// what lies beyond is read by nobody, and the load's memory stays small whatever the size.
inline constexpr qint64 kSkinIniReadBytes = qint64(1) << 20;

// Reads the model's IniPath into its settings, version mark, address state and the report
// indicators Rskin, RPLM and RURL. When IniPath names no file, the default folder's
// skin.ini is read instead (found regardless of case), IniPath becomes that file and the
// title becomes the name of the model's source folder; so it is when IniPath is a link,
// which is never followed. A file that is there but cannot be read changes no setting and
// leaves Rskin black, as an error. `programPage` is the program's own
// web page address: the starting address to write, and the one address not ticked for writing.
ReadSkinIniResult ReadSkinIni(SkinModel &model, const QString &defaultFolder, const QString &programPage);

// The part of ReadSkinIni after the file is opened, for lines already in memory.
void ReadSkinIniLines(SkinModel &model, const QStringList &lines, bool defaultUsed, const QString &programPage);
