/*
 * Predicts how the shell treats a skin folder. Each component bitmap's header is checked in the
 * order the shell's loader meets faults. skin.ini is split into lines as the shell splits it, and
 * each line is checked for halting lengths, misread colours and stray encodings. The start-up and
 * shut-down sounds are probed. Every problem becomes a ShellFinding holding its fault, text
 * arguments, effect and whether a save mends it. The text functions turn findings into interface
 * lines, and the remaining helpers apply the same ini rules to single editor values and to lines
 * about to be saved.
 */
#include "skin/ShellCheck.h"

#include "platform/StringView.h"
#include "i18n/InterfaceTexts.h"
#include "platform/AudioConvert.h"
#include "platform/AudioProbe.h"
#include "platform/FolderLookup.h"
#include "platform/OpenFile.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Windows1252.h"
#include "skin/SkinComponents.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace library {

namespace {

// The longest key or value the shell takes; one more character halts it.
constexpr qsizetype kShellMaxField = 127;
// A broken file could give a finding per line; past this many the rest are counted.
constexpr int kMaxIniFindings = 100;

// These are the sizes of the BMP file header and of the 40-byte info header, so the first 54 bytes
// hold every field read below.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

// Reads a little-endian 32-bit value; the caller must ensure four bytes exist at `at`.
quint32 u32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

quint16 u16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Names a JPEG, PNG or GIF by its signature, so the NotBmp finding can say what the file really
// is; anything else gives an empty text.
QString sniffedKind(const QByteArray &head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("JPEG");
    if (head.startsWith("\x89PNG"))
        return QStringLiteral("PNG");
    if (head.startsWith("GIF8"))
        return QStringLiteral("GIF");
    return {};
}

// The one finding that makes the shell refuse this bitmap, if any: the first reason in
// the order the shell's loader meets them.
std::optional<ShellFinding> checkBitmap(const QString &path, const skin::ComponentInfo &component)
{
    const QString file = fromView(component.file);
    // Every bitmap finding refuses the skin and is marked as one a save mends.
    auto finding = [&](ShellFault fault, QStringList args = {}) {
        return ShellFinding{file, fault, std::move(args), ShellEffect::RefusesSkin, true};
    };

    QFile f;
    if (!openRegularFile(f, path))
        return finding(ShellFault::Unreadable);
    const qint64 length = f.size();
    // Reads at most 54 bytes, so a short file gives a shorter head and the size checks below catch
    // it.
    const QByteArray head = f.read(kFileHeaderSize + kInfoHeaderSize);
    if (!head.startsWith("BM"))
        return finding(ShellFault::NotBmp, {sniffedKind(head)});
    // Bytes 14-17 must exist before the info header's size can be read; the empty first argument
    // makes shellFindingText report 54 as the size needed.
    if (head.size() < kFileHeaderSize + 4)
        return finding(ShellFault::Truncated, {QString(), QString::number(length)});
    // Only the 40-byte info header is accepted; any other size is reported before the later fields
    // are read.
    const quint32 headerSize = u32(head, kFileHeaderSize);
    if (headerSize != kInfoHeaderSize)
        return finding(ShellFault::HeaderSize, {QString::number(headerSize)});
    if (head.size() < kFileHeaderSize + kInfoHeaderSize)
        return finding(ShellFault::Truncated, {QString(), QString::number(length)});

    // These are the standard BMP offsets: file size at 2, pixel offset at 10, width at 18, height
    // at 22, bit count at 28 and compression at 30.
    const quint32 announced = u32(head, 2);
    const quint32 dataOffset = u32(head, 10);
    const qint32 width = qint32(u32(head, 18));
    const qint32 height = qint32(u32(head, 22));
    const quint16 bits = u16(head, 28);
    const quint32 compression = u32(head, 30);

    if (bits != 8 && bits != 24)
        return finding(ShellFault::BitDepth, {QString::number(bits)});
    if (compression != 0)
        return finding(ShellFault::Compressed, {QString::number(compression)});
    // In BMP a negative height marks rows stored top-down.
    if (height < 0)
        return finding(ShellFault::TopDown);
    // The progress bars come in a small form as well as the full width.
    const bool progressBar = component.file == "prgbara.bmp" || component.file == "prgbard.bmp";
    // A progress bar need only reach the small width; every other component must reach its full
    // size.
    const int widthAsked = progressBar ? skin::kProgressSmallWidth : component.width;
    if (width < widthAsked || height < component.height)
        return finding(ShellFault::TooSmall, {QString::number(width), QString::number(height),
                                              QString::number(widthAsked), QString::number(component.height)});
    // Rows are padded to 4 bytes; the pixels must all be there.
    const qint64 stride = ((qint64(width) * bits + 31) / 32) * 4;
    // For example, a width of 10 at 24 bits gives (240 + 31) / 32 = 8 words, so 32 bytes a row.
    // With a height of 5 and offset 54, 214 bytes are needed, or the announced file size if that
    // is larger.
    const qint64 needed = std::max<qint64>(qint64(dataOffset) + stride * height, announced);
    if (needed > length)
        return finding(ShellFault::Truncated, {QString::number(needed), QString::number(length)});
    return std::nullopt;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

QString trimmed(QByteArrayView bytes)
{
    return textfile::trimSpaces(QString::fromLatin1(bytes)).toString();
}

// The colour a value seems to be, as the editor shows it: its leading hexadecimal digits
// after an optional "#" ("-1", the default, standing for itself); and the digits the shell
// collects from all of it.
struct ColourReading {
    QString seen;
    QString shell;
};

// `shell` gathers every hexadecimal digit anywhere in the value, upper-cased. `seen` stops at the
// first non-digit after an optional "#". So "#12 34 56" is seen as "12" but read by the shell as
// "123456", which is a misread.
ColourReading readColour(QByteArrayView value)
{
    ColourReading r;
    for (char c : value) {
        if (isHexDigit(c))
            r.shell.append(QChar::fromLatin1(c).toUpper());
    }
    const QString text = trimmed(value);
    if (text.startsWith(QLatin1String("-1"))) {
        r.seen = QStringLiteral("-1");
        // Only an exact "-1" reads as itself; for "-1x" the shell still collects "1", so it counts
        // as misread.
        if (text == r.seen)
            r.shell = r.seen;
        return r;
    }
    qsizetype i = text.startsWith(QLatin1Char('#')) ? 1 : 0;
    while (i < text.size() && isHexDigit(text[i].toLatin1()))
        r.seen.append(text[i++].toUpper());
    return r;
}

bool misread(const ColourReading &r)
{
    return r.seen != r.shell;
}

enum class IniSection { Other, SkinInfo, Colours, Rect };

struct KnownKey {
    bool written = false;     // a key a save writes back
    bool first6 = false;      // kept as its first six characters
    // This marks a ColorCoordination key whose value is checked as a colour.
    bool colour = false;
};

// Compares the whole key text as it stands, case-insensitively, against the current section's
// table. Other sections and unmatched keys give all fields false.
KnownKey knownKey(IniSection section, QByteArrayView key)
{
    const QString name = QString::fromLatin1(key);
    auto is = [&](std::string_view n) { return name.compare(fromView(n), Qt::CaseInsensitive) == 0; };
    switch (section) {
    case IniSection::SkinInfo:
        for (const skin::InfoKey &k : skin::kInfoKeys) {
            if (is(k.name))
                return {true, false, false};
        }
        break;
    case IniSection::Colours:
        for (const skin::SettingKey &k : skin::kSettingKeys) {
            if (is(k.name))
                return {true, k.read == skin::ReadMode::First6, true};
        }
        break;
    case IniSection::Rect:
        for (std::string_view k : skin::kWindowRectFields) {
            if (is(k))
                return {true, false, false};
        }
        break;
    case IniSection::Other:
        break;
    }
    return {};
}

IniSection sectionOf(QByteArrayView line)
{
    const qsizetype close = line.indexOf(']');
    // The name runs from after "[" to the first "]", or to the line's end when there is none,
    // trimmed; so "[ SkinInfo ]x" is SkinInfo.
    const QString name = QString::fromLatin1(line.sliced(1, close < 0 ? line.size() - 1 : close - 1)).trimmed();
    if (name.compare(QLatin1String("SkinInfo"), Qt::CaseInsensitive) == 0)
        return IniSection::SkinInfo;
    if (name.compare(QLatin1String("ColorCoordination"), Qt::CaseInsensitive) == 0)
        return IniSection::Colours;
    for (const skin::WindowRectSection &s : skin::kWindowRectSections) {
        if (name.compare(fromView(s.name), Qt::CaseInsensitive) == 0)
            return IniSection::Rect;
    }
    return IniSection::Other;
}

// The part of a value a save keeps and writes back.
QByteArrayView keptValue(const KnownKey &known, QByteArrayView value)
{
    // A First6 key keeps only its first six bytes; a shorter value is kept whole.
    return known.first6 ? value.first(std::min<qsizetype>(6, value.size())) : value;
}

bool undefinedInWindows1252(char c)
{
    const auto b = quint8(c);
    // These are the five byte values Windows-1252 leaves undefined.
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Must be fed lines in file order, since m_section carries the last section header to the key
// lines after it; take is called once, at the end.
class IniChecker
{
public:
    void line(QByteArrayView text, int number)
    {
        if (text.isEmpty())
            return;
        const char first = text.front();
        // Empty lines and lines starting with ";", "/" or "!" are skipped unchecked.
        if (first == ';' || first == '/' || first == '!')
            return;
        const QString lineNo = QString::number(number);
        if (first == '[') {
            // A section line only sets the section for the following lines and is not checked for
            // lengths or characters.
            m_section = sectionOf(text);
            return;
        }
        const qsizetype eq = text.indexOf('=');
        if (eq < 0) {
            // Palomir writes only the keys it knows, so the line is gone after a save.
            add(ShellFault::NoEquals, {lineNo}, ShellEffect::Halts, true);
            return;
        }
        // Key and value are split at the first "=" and not trimmed, so spaces count toward both
        // lengths and can stop a key from matching its table.
        const QByteArrayView key = text.first(eq);
        const QByteArrayView value = text.sliced(eq + 1);
        const KnownKey known = knownKey(m_section, key);
        const QString keyName = QString::fromLatin1(key);
        // A long key is mended only when a save would not write the key back.
        if (key.size() > kShellMaxField)
            add(ShellFault::LongKey, {lineNo, QString::number(key.size())}, ShellEffect::Halts, !known.written);
        if (value.size() > kShellMaxField) {
            // Mended when the key is not written back, or when what a save keeps (six characters
            // for a First6 key) fits.
            const bool mended = !known.written || keptValue(known, value).size() <= kShellMaxField;
            add(ShellFault::LongValue, {lineNo, keyName, QString::number(value.size())}, ShellEffect::Halts, mended);
        }
        if (known.colour) {
            const ColourReading reading = readColour(value);
            if (misread(reading)) {
                // "FF0000 ;red" is read by the shell as "FF0000ED", but its kept first six
                // characters read the same both ways, so a save mends it.
                const bool mended = !misread(readColour(keptValue(known, value)));
                add(ShellFault::ColourMisread, {lineNo, keyName, trimmed(value), reading.shell},
                    ShellEffect::ReadsOtherColour, mended);
            }
        }
        // Character checks run on every key line, whatever was found above.
        checkCharacters(text, key, value, lineNo, known);
    }

    std::vector<ShellFinding> take()
    {
        // The count of dropped findings is appended after the kept ones.
        if (m_more > 0)
            m_findings.push_back({QStringLiteral("skin.ini"), ShellFault::MoreFindings, {QString::number(m_more)},
                                  ShellEffect::Halts, false});
        return std::move(m_findings);
    }

private:
    void checkCharacters(QByteArrayView text, QByteArrayView key, QByteArrayView value, const QString &lineNo,
                         const KnownKey &known)
    {
        // Lines of pure ASCII cannot show other text.
        if (std::all_of(text.begin(), text.end(), [](char c) { return quint8(c) < 0x80; }))
            return;
        const bool mended = !known.written;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString asUtf8 = utf8.decode(value);
        // Only the value is tested as UTF-8, and returning here keeps the check to one character
        // finding per line; the whole line is then tested for undefined Windows-1252 bytes.
        if (!utf8.hasError() && std::any_of(value.begin(), value.end(), [](char c) { return quint8(c) >= 0x80; })) {
            add(ShellFault::Utf8Text, {lineNo, QString::fromLatin1(key), asUtf8}, ShellEffect::ShowsOtherText, mended);
            return;
        }
        if (std::any_of(text.begin(), text.end(), undefinedInWindows1252))
            add(ShellFault::NotWindows1252, {lineNo, QString::fromLatin1(key)}, ShellEffect::ShowsOtherText, mended);
    }

    void add(ShellFault fault, QStringList args, ShellEffect effect, bool mended)
    {
        // Past kMaxIniFindings, findings are only counted and reported as one MoreFindings entry.
        if (int(m_findings.size()) >= kMaxIniFindings) {
            ++m_more;
            return;
        }
        m_findings.push_back({QStringLiteral("skin.ini"), fault, std::move(args), effect, mended});
    }

    IniSection m_section = IniSection::Other;
    std::vector<ShellFinding> m_findings;
    int m_more = 0;
};

QString arg(const ShellFinding &f, int i)
{
    // A missing argument gives an empty text, so message building never indexes past the list.
    return i < f.args.size() ? f.args.at(i) : QString();
}

} // namespace

std::vector<ShellFinding> checkSkinIniForShell(QByteArrayView bytes)
{
    // The shell ends a line at every character below 0x20; line numbers are counted as a
    // text editor shows them (CR LF, CR or LF).
    IniChecker checker;
    int number = 1;
    qsizetype start = 0;
    int startNumber = 1;
    // Running to bytes.size() with a made-up "\n" makes a last line with no line end get checked
    // too.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size();
        const char c = end ? '\n' : bytes[i];
        if (quint8(c) >= 0x20)
            continue;
        checker.line(bytes.sliced(start, i - start), startNumber);
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++number;
        start = i + 1;
        startNumber = number;
    }
    return checker.take();
}

std::optional<ShellFinding> checkSoundForShell(QByteArrayView bytes, const QString &file)
{
    const audio::AudioProbe probe = audio::probeAudio(bytes);
    if (probe.kind != audio::AudioKind::Mpeg || probe.mpeg->layer != 3) {
        const QString what = probe.kind == audio::AudioKind::Mpeg
            ? QStringLiteral("MPEG layer %1").arg(probe.mpeg->layer == 1 ? QStringLiteral("I") : QStringLiteral("II"))
            : audio::audioKindName(probe.kind);
        // A save converts what the decoder reads.
        const bool mended = audio::readAudioInfo(bytes).ok();
        return ShellFinding{file, ShellFault::NotMp3, {what}, ShellEffect::PlaysNoSound, mended};
    }
    const audio::MpegStream &mpeg = *probe.mpeg;
    // A sound that is too long or above the stereo bitrate is kept by a save, so this finding is
    // never mended.
    if (mpeg.seconds > audio::kShellMaxSeconds || mpeg.kbps > audio::kShellStereoKbps)
        return ShellFinding{file, ShellFault::SlowSound,
                            {QString::number(mpeg.seconds, 'f', 1), QString::number(mpeg.kbps)},
                            ShellEffect::SlowsStart, false}; // a save keeps an MP3 as it is
    return std::nullopt;
}

// Findings come in a fixed order: bitmaps in kComponents order, then skin.ini, then the start-up
// and shut-down sounds. A file that is missing, a symbolic link or not a regular file is skipped
// with no finding.
std::vector<ShellFinding> checkSkinForShell(const QString &folder)
{
    std::vector<ShellFinding> findings;
    for (const skin::ComponentInfo &component : skin::kComponents) {
        const QString path = folderlookup::find(folder, fromView(component.file));
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile())
            continue;
        if (std::optional<ShellFinding> finding = checkBitmap(path, component))
            findings.push_back(std::move(*finding));
    }

    const QString ini = folderlookup::find(folder, QStringLiteral("skin.ini"));
    const QFileInfo info(ini);
    QFile f;
    // What the load reads of it, no more.
    if (!ini.isEmpty() && !info.isSymLink() && info.isFile() && openRegularFile(f, ini)) {
        // Only the first kSkinIniReadBytes are checked.
        for (ShellFinding &finding : checkSkinIniForShell(textfile::readHead(f, kSkinIniReadBytes)))
            findings.push_back(std::move(finding));
    }

    for (const std::string_view name : {skin::kStartupSound, skin::kShutdownSound}) {
        const QString path = folderlookup::find(folder, fromView(name));
        const QFileInfo sound(path);
        QFile s;
        if (path.isEmpty() || sound.isSymLink() || !sound.isFile() || !openRegularFile(s, path))
            continue;
        // Past this size a sound is far too long already; its start says so.
        if (std::optional<ShellFinding> finding = checkSoundForShell(s.read(audio::kMaxSoundFileSize), fromView(name)))
            findings.push_back(std::move(*finding));
    }
    return findings;
}

QString shellFindingText(const ShellFinding &f, const InterfaceTexts &texts)
{
    auto t = [&texts](const char *key) { return texts.text(QString::fromLatin1(key)); };
    switch (f.fault) {
    case ShellFault::Unreadable:
        return t("Code02003");
    case ShellFault::NotBmp:
        // The sniffed kind is added in parentheses only when one was recognised.
        return arg(f, 0).isEmpty() ? t("Code02004") : t("Code02004") + QStringLiteral(" (") + arg(f, 0) + QLatin1Char(')');
    case ShellFault::HeaderSize:
        return t("Code02005").arg(arg(f, 0));
    case ShellFault::BitDepth:
        return t("Code02006").arg(arg(f, 0));
    case ShellFault::Compressed:
        return t("Code02007").arg(arg(f, 0));
    case ShellFault::TopDown:
        return t("Code02008");
    case ShellFault::TooSmall:
        return t("Code02009").arg(arg(f, 0), arg(f, 1), arg(f, 2), arg(f, 3));
    case ShellFault::Truncated:
        // An empty needed size comes from the early header checks, which need the 54-byte header
        // (14 + 40).
        return t("Code02010").arg(arg(f, 0).isEmpty() ? QStringLiteral("54") : arg(f, 0), arg(f, 1));
    case ShellFault::NoEquals:
        return t("Code02011").arg(arg(f, 0));
    case ShellFault::LongKey:
        return t("Code02012").arg(arg(f, 0), arg(f, 1));
    case ShellFault::LongValue:
        return t("Code02013").arg(arg(f, 0), arg(f, 1), arg(f, 2));
    case ShellFault::ColourMisread:
        return t("Code02014").arg(arg(f, 0), arg(f, 1), arg(f, 2), arg(f, 3));
    case ShellFault::Utf8Text:
        return t("Code02015").arg(arg(f, 0), arg(f, 1), arg(f, 2));
    case ShellFault::NotWindows1252:
        return t("Code02016").arg(arg(f, 0), arg(f, 1));
    case ShellFault::MoreFindings:
        return t("Code02017").arg(arg(f, 0));
    case ShellFault::NotMp3:
        return t("Code09502").arg(arg(f, 0).isEmpty() ? QStringLiteral("?") : arg(f, 0));
    case ShellFault::SlowSound:
        return t("Code09503").arg(arg(f, 0), arg(f, 1), QString::number(audio::kShellMaxSeconds),
                                  QString::number(audio::kShellStereoKbps));
    }
    return {};
}

QString shellEffectText(ShellEffect effect, const InterfaceTexts &texts)
{
    switch (effect) {
    case ShellEffect::RefusesSkin:
        return texts.text(QStringLiteral("Code02018"));
    case ShellEffect::Halts:
        return texts.text(QStringLiteral("Code02019"));
    case ShellEffect::ReadsOtherColour:
        return texts.text(QStringLiteral("Code02020"));
    case ShellEffect::PlaysNoSound:
        return texts.text(QStringLiteral("Code09504"));
    case ShellEffect::SlowsStart:
        return texts.text(QStringLiteral("Code09505"));
    case ShellEffect::ShowsOtherText:
        break;
    }
    // ShowsOtherText, and any effect the switch does not return for, gives this text.
    return texts.text(QStringLiteral("Code02021"));
}

QString shellSummary(std::size_t count, const InterfaceTexts &texts)
{
    return count == 0 ? texts.text(QStringLiteral("Code02001"))
                      : texts.text(QStringLiteral("Code02002")).arg(QString::number(count));
}

QString shellFindingLine(const ShellFinding &finding, const InterfaceTexts &texts)
{
    // The line reads "file: fault text — effect (mended or not)".
    return finding.file + QStringLiteral(": ") + shellFindingText(finding, texts) + QStringLiteral(" \u2014 ")
        + shellEffectText(finding.effect, texts) + QStringLiteral(" (")
        + texts.text(finding.mendedBySave ? QStringLiteral("Code02022") : QStringLiteral("Code02023")) + QLatin1Char(')');
}

// Returns the digits the shell would read when they differ from the shown colour or are fewer than
// six. So "12345" gives "12345", and "-1abc" gives "1ABC". Blank values and an exact "-1" give
// nothing.
std::optional<QString> shellMisreadsColour(const QString &text)
{
    const QByteArray value = text.toLatin1();
    if (trimmed(value).isEmpty())
        return std::nullopt;
    const ColourReading reading = readColour(value);
    if (reading.seen == QLatin1String("-1") && !misread(reading))
        return std::nullopt;
    if (misread(reading) || reading.shell.size() < 6)
        return reading.shell;
    return std::nullopt;
}

bool shellHaltsOnValue(const QString &value)
{
    // Written in Windows-1252, one byte a character.
    return value.size() > kShellMaxField;
}

QString shellValueWarning(const QString &value, bool colourKey, const InterfaceTexts &texts)
{
    // A halting length is reported before, and instead of, any colour warning; an empty reading is
    // shown as "-".
    if (shellHaltsOnValue(value))
        return texts.text(QStringLiteral("Code09008")).arg(value.size());
    if (!colourKey)
        return {};
    const std::optional<QString> read = shellMisreadsColour(value);
    return read ? texts.text(QStringLiteral("Code09004")).arg(read->isEmpty() ? QStringLiteral("-") : *read) : QString();
}

QString skinIniBoxWarning(const QString &value, bool colourKey, const InterfaceTexts &texts)
{
    QStringList warnings;
    if (const QString lost = win1252::unencodable(value); !lost.isEmpty())
        warnings << texts.text(QStringLiteral("Code09012")).arg(lost);
    if (const QString shell = shellValueWarning(value, colourKey, texts); !shell.isEmpty())
        warnings << shell;
    // Gives an empty text when neither warning applies, otherwise the two joined one per line.
    return warnings.join(QLatin1Char('\n'));
}

QStringList haltingSkinIniKeys(const QStringList &lines)
{
    // A key that more than one section has ("y" of every window rectangle) is named with its
    // section: "[OverrideWindowRect_Help] y".
    QStringList sections; // of each line
    QHash<QString, int> keyCount;
    QString section;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            section = line.trimmed();
        sections.append(section);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Counts keys as the text before the first "=" on lines that are not comments; `sections`
        // has one entry per line, so line numbers index it directly.
        if (eq > 0 && !line.startsWith(QLatin1Char(';')))
            ++keyCount[line.left(eq)];
    }
    // Written lines hold no character below 0x20, so the shell's lines are these lines.
    QStringList keys;
    // Only halting findings are kept: long values, long keys and lines without "=". The finding's
    // first argument is the 1-based line number.
    for (const ShellFinding &f : checkSkinIniForShell(textfile::encodeLines(lines))) {
        if (f.effect != ShellEffect::Halts || f.fault == ShellFault::MoreFindings)
            continue;
        QString key = arg(f, 1);
        const qsizetype line = arg(f, 0).toLongLong() - 1;
        if (f.fault == ShellFault::LongValue && keyCount.value(key) > 1 && line >= 0 && line < sections.size()
            && !sections.at(line).isEmpty())
            key = sections.at(line) + QLatin1Char(' ') + key;
        if (f.fault != ShellFault::LongValue) {
            // A line without "=" or with a long key: named by its start.
            const qsizetype index = arg(f, 0).toLongLong() - 1;
            // A line number outside `lines` falls back to the number itself.
            key = index >= 0 && index < lines.size() ? lines.at(index).left(40) : arg(f, 0);
        }
        // Each key is listed once, in the order of its first finding.
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

bool askToWriteHaltingValues(Services &services, const InterfaceTexts &texts, const QString &title,
                             const QStringList &keys)
{
    const QString question = texts.text(QStringLiteral("Code02024")) + QLatin1Char('\n') + keys.join(QLatin1Char('\n'))
        + QLatin1Char('\n') + texts.text(QStringLiteral("Code02025"));
    // Returns the user's answer to the question, which lists the keys between two interface texts.
    return services.ask(title, question);
}

} // namespace library
