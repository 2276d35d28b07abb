#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class InterfaceTexts;
class Services;

// What the handheld's shell would make of a skin folder as it stands on disk: the bitmaps
// it refuses and the skin.ini lines it stops on or misreads. Only bitmap headers and the
// skin.ini are read, so the check is cheap enough to run on every opened skin.
namespace library {

// What the shell does about a finding.
enum class ShellEffect { RefusesSkin, Halts, ReadsOtherColour, ShowsOtherText, PlaysNoSound, SlowsStart };

enum class ShellFault {
    // Bitmaps.
    Unreadable,       // args: -
    NotBmp,           // args: what it is ("JPEG", "PNG", "GIF" or "")
    HeaderSize,       // args: the info header's size
    BitDepth,         // args: bits per pixel
    Compressed,       // args: compression code
    TopDown,          // args: -
    TooSmall,         // args: width, height, width asked, height asked
    Truncated,        // args: length the header announces, length of the file
    // skin.ini; every one names its line first.
    NoEquals,         // args: line
    LongKey,          // args: line, key length
    LongValue,        // args: line, key, value length
    ColourMisread,    // args: line, key, value, the hexadecimal digits the shell reads
    Utf8Text,         // args: line, key, the value read as UTF-8
    NotWindows1252,   // args: line, key
    MoreFindings,     // args: how many more findings the file holds
    // Sounds.
    NotMp3,           // args: what it is ("WAV", "MPEG layer II", ... or "")
    SlowSound,        // args: seconds, kbit/s (longer or denser than a sound should be)
};

struct ShellFinding {
    QString file;       // as named in the folder ("logo.bmp", "ico/nds.bmp", "skin.ini")
    ShellFault fault;
    QStringList args;
    ShellEffect effect;
    bool mendedBySave;  // saving the skin with Palomir writes a file without it
};

// The findings for the skin folder `folder`, bitmaps in the order of the skin's component
// table, then the skin.ini's in line order, then the two sounds'. Files the folder lacks give none (the load
// report names them); symbolic links are not followed.
std::vector<ShellFinding> checkSkinForShell(const QString &folder);

// The finding a sound of these bytes gives as `file` ("startup.mp3"), if any: one the shell
// cannot play (mended by a save when the decoder reads it), or one that slows its start.
std::optional<ShellFinding> checkSoundForShell(QByteArrayView bytes, const QString &file);

// The findings a skin.ini of these bytes gives (file "skin.ini").
std::vector<ShellFinding> checkSkinIniForShell(QByteArrayView bytes);

// The one-line description of a finding, and of what the shell does, in the run's language.
QString shellFindingText(const ShellFinding &finding, const InterfaceTexts &texts);
QString shellEffectText(ShellEffect effect, const InterfaceTexts &texts);

// The load report's lines: how many findings ("Aucun problème" for none), and one line per
// finding naming the file, what is wrong, what the shell does and whether a save mends it.
QString shellSummary(std::size_t count, const InterfaceTexts &texts);
QString shellFindingLine(const ShellFinding &finding, const InterfaceTexts &texts);

// What the handheld's shell reads from a colour key's text where the editor shows something
// else: the hexadecimal digits it collects from all of the text, when they differ from the
// leading ones the editor uses or are fewer than six. nullopt when both agree, for an empty
// text and for "-1".
std::optional<QString> shellMisreadsColour(const QString &text);

// Whether the shell halts on a line holding this value (128 characters or more): what the
// editor frames in a box, as the save's question would name it.
bool shellHaltsOnValue(const QString &value);
// What a box holding `value` warns of, in the interface language: the shell halting on it,
// or (for a colour key) reading another colour; empty when there is nothing to say.
QString shellValueWarning(const QString &value, bool colourKey, const InterfaceTexts &texts);
// What a skin.ini box holding `value` is marked with: first the characters Windows-1252
// cannot hold (the edit refuses such a text), then shellValueWarning's line; one per line.
QString skinIniBoxWarning(const QString &value, bool colourKey, const InterfaceTexts &texts);

// The keys of the skin.ini a save of these lines would write that the shell halts on
// (a key or value of 128 characters or more), each once, in line order; a key that more than
// one section has is named with its section ("[OverrideWindowRect_Help] y").
QStringList haltingSkinIniKeys(const QStringList &lines);

// The save's question about such keys, through `services`: true to write them all the same.
bool askToWriteHaltingValues(Services &services, const InterfaceTexts &texts, const QString &title,
                             const QStringList &keys);

} // namespace library
