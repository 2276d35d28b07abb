/*
 * Reads and writes the options file, one option per line, and finds values that would not survive
 * a round trip. ReadOptionsLines takes "key=value" for every key but MyURL and "MyURL>value" for
 * that one, applying each through apply, which may refuse a value and keep the old one.
 * OptionsFileLines builds one line per key in kOptionKeyNames order, and WriteOptionsFile hands
 * them to textfile::writeLines only when the file already exists. OptionsNotReadBack passes those
 * lines through a Windows-1252 encode and decode, reads them into a copy of the state, and
 * compares the options one by one.
 */
#include "app/OptionsFile.h"

#include "platform/TextFile.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>
#include <optional>

namespace {

QLatin1String nameOf(OptionKey key)
{
    // OptionKey(i) is built for every index below the table size, so keys and names share one
    // index.
    const std::string_view name = kOptionKeyNames[std::size_t(key)];
    return QLatin1String(name.data(), qsizetype(name.size()));
}

// The keys written "key=value": every option but MyURL.
std::optional<OptionKey> equalsKey(QStringView text)
{
    for (std::size_t i = 0; i < kOptionKeyNames.size(); ++i) {
        const auto key = OptionKey(i);
        // MyURL is skipped so that a "MyURL=..." line is not taken, because its line uses ">".
        if (key != OptionKey::MyURL && text == nameOf(key))
            return key;
    }
    return std::nullopt;
}

// The text between the separator at `first` and the next one (or the end of the line).
QStringView fieldAfter(QStringView line, qsizetype first, QChar separator)
{
    // For "Forum=a=b" with first at 5, the next "=" is at 7 and the field is only "a". Without a
    // later separator, the rest of the line is taken.
    const qsizetype next = line.indexOf(separator, first + 1);
    return next < 0 ? line.sliced(first + 1) : line.sliced(first + 1, next - first - 1);
}

// "Palomir" names the default collection; an existing folder is kept, any other text
// falls back to the default. Only absolute paths count: a relative one would depend on
// the folder the program happened to be started from.
QString collectionFolderFrom(QStringView value, const AppPaths &paths)
{
    // The default folder is written back as the word "Palomir" by OptionsFileLines, so it reads
    // back equal.
    if (value == QLatin1String("Palomir") || value.isEmpty() || value.contains(QChar(0)))
        return paths.defaultCollectionFolder();
    QString folder = QDir::fromNativeSeparators(value.toString());
    const QFileInfo info(folder);
    // The folder must exist at reading time: a collection folder removed since the last save
    // reverts to the default.
    if (!info.isAbsolute() || !info.isDir())
        return paths.defaultCollectionFolder();
    // Adding the slash stores a folder read with or without it in the same form.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A whole decimal number in the range of the original 16-bit calibration; anything else
// is refused, so that later pixel arithmetic cannot overflow.
std::optional<int> calibrationFrom(QStringView value)
{
    bool ok = false;
    // Base 10 only, so "0x10" and "1.5" fail. "40000" parses but lies outside the range and is
    // refused.
    const int n = value.toInt(&ok, 10);
    if (!ok || n < -32768 || n > 32767)
        return std::nullopt;
    return n;
}

// False when the line is to be ignored and the option kept as it was.
bool apply(AppState &s, const AppPaths &paths, OptionKey key, QStringView value)
{
    // Only the calibration keys can return false here. The line is then neither applied nor noted
    // as read.
    switch (key) {
    case OptionKey::Language:
        // Empty: no language chosen yet; the first start takes the system's.
        s.Language = value.toString();
        return true;
    case OptionKey::MyCollectionFolder:
        s.CollectionFolder = collectionFolderFrom(value, paths);
        return true;
    case OptionKey::CalibrageY:
    case OptionKey::CalibrageX: {
        const std::optional<int> n = calibrationFrom(value);
        if (!n)
            return false;
        (key == OptionKey::CalibrageY ? s.CalibrageY : s.CalibrageX) = *n;
        return true;
    }
    case OptionKey::OptPreview01: s.OptPreview01 = value.toString(); return true;
    case OptionKey::OptPreview02: s.OptPreview02 = value.toString(); return true;
    case OptionKey::OptPreview03: s.OptPreview03 = value.toString(); return true;
    case OptionKey::OptPreview04: s.OptPreview04 = value.toString(); return true;
    case OptionKey::OptDiag: s.OptDiag = value.toString(); return true;
    case OptionKey::QBmenub: s.QBmenub = value.toString(); return true;
    // The icon texts and the address are trimmed, so spaces around them are dropped. The other
    // texts are kept exactly as read.
    case OptionKey::IconName: s.IconName = value.trimmed().toString(); return true;
    case OptionKey::IconDirectory: s.IconDirectory = value.trimmed().toString(); return true;
    case OptionKey::Icon: s.Icon = value.trimmed().toString(); return true;
    case OptionKey::MyURL: s.MyURL = value.trimmed().toString(); return true;
    case OptionKey::Forum: s.Forum = value.toString(); return true;
    }
    // Reached only for a value outside the enum.
    return false;
}

// A value must stay on its own line: a line break in it would start a line that the
// reader takes for another option.
QString oneLine(QString value)
{
    // "a\r\nb" becomes "a  b", with two spaces.
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace

QList<OptionKey> ReadOptionsLines(AppState &state, const AppPaths &paths, const QStringList &lines)
{
    // Keys are kept in the order first seen. A key repeated later is applied again, so its last
    // valid line wins, but it is noted only once.
    QList<OptionKey> read;
    const auto note = [&read](OptionKey key) {
        if (!read.contains(key))
            read.append(key);
    };

    for (const QString &text : lines) {
        // Empty lines are skipped.
        if (text.isEmpty())
            continue;
        const QStringView line(text);

        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            // The text before the first "=" must be exactly a key name: "Language=fr" matches, but
            // " Language=fr" with a leading space does not.
            if (const std::optional<OptionKey> key = equalsKey(line.first(equals))) {
                if (apply(state, paths, *key, fieldAfter(line, equals, QLatin1Char('='))))
                    note(*key);
                continue;
            }
        }
        // Not a "key=" line: perhaps the address line. Anything else, a key without its
        // separator included, is ignored.
        const qsizetype arrow = line.indexOf(QLatin1Char('>'));
        // "MyURL>site" passes "site". The address is always noted, because apply never refuses it.
        if (arrow >= 0 && line.first(arrow) == nameOf(OptionKey::MyURL)) {
            apply(state, paths, OptionKey::MyURL, fieldAfter(line, arrow, QLatin1Char('>')));
            note(OptionKey::MyURL);
        }
    }
    return read;
}

OptionsFileResult ReadOptionsFile(AppState &state, const AppPaths &paths, const QString &path)
{
    OptionsFileResult result;
    // Missing is kept apart from an unreadable file so that callers can show the Options.ini box
    // instead of the generic one.
    if (!QFileInfo::exists(path)) {
        result.status = OptionsFileStatus::Missing;
        result.error = QStringLiteral("%1 not found").arg(path);
        return result;
    }
    // readLines fills result.error when it fails.
    const std::optional<QStringList> lines = textfile::readLines(path, &result.error);
    if (!lines) {
        result.status = OptionsFileStatus::Failed;
        return result;
    }
    result.keysRead = ReadOptionsLines(state, paths, *lines);
    return result;
}

QStringList OptionsFileLines(const AppState &s, const AppPaths &paths)
{
    // The default folder is written as the word rather than its path, so the line does not depend
    // on where that folder lies.
    const QString folder = s.CollectionFolder == paths.defaultCollectionFolder() ? QStringLiteral("Palomir")
                                                                                 : s.CollectionFolder;
    const QString values[] = {s.Language,
                              folder,
                              QString::number(s.CalibrageY),
                              QString::number(s.CalibrageX),
                              s.OptPreview01,
                              s.OptPreview02,
                              s.OptPreview03,
                              s.OptPreview04,
                              s.OptDiag,
                              s.QBmenub,
                              s.IconName,
                              s.IconDirectory,
                              s.Icon,
                              s.MyURL.trimmed(),
                              s.Forum};
    // There is one value per key, in kOptionKeyNames order, and the loop below pairs them by
    // index.
    static_assert(std::size(values) == kOptionKeyNames.size());

    QStringList lines;
    lines.reserve(qsizetype(kOptionKeyNames.size()));
    for (std::size_t i = 0; i < kOptionKeyNames.size(); ++i) {
        const auto key = OptionKey(i);
        QString line = nameOf(key);
        // "MyURL>" for the address, "key=" for every other option, matching what the reader
        // expects.
        line += QLatin1Char(key == OptionKey::MyURL ? '>' : '=');
        line += oneLine(values[i]);
        lines.append(line);
    }
    return lines;
}

QString optionName(OptionKey key)
{
    return nameOf(key);
}

QList<OptionKey> OptionsNotReadBack(const AppState &state, const AppPaths &paths)
{
    QStringList lines;
    // Each line goes through a Windows-1252 encode and decode, so characters that do not survive
    // that round trip show up as differences.
    for (const QString &line : OptionsFileLines(state, paths))
        lines.append(win1252::decode(win1252::encode(line)));
    // The copy starts as the current state, so a line the reader refuses leaves the current value
    // in place and shows no difference.
    AppState read = state;
    ReadOptionsLines(read, paths, lines);

    // The reader trims some values; those are compared trimmed, as they will be used.
    const auto differs = [](const QString &now, const QString &back, bool trimmed) {
        // An IconName of " a " is compared as "a" against the trimmed read-back, so surrounding
        // spaces alone do not count as lost.
        return trimmed ? now.trimmed() != back : now != back;
    };
    QList<OptionKey> lost;
    const auto check = [&lost](OptionKey key, bool differ) {
        if (differ)
            lost.append(key);
    };
    check(OptionKey::Language, differs(state.Language, read.Language, false));
    check(OptionKey::MyCollectionFolder, differs(state.CollectionFolder, read.CollectionFolder, false));
    check(OptionKey::CalibrageY, state.CalibrageY != read.CalibrageY);
    check(OptionKey::CalibrageX, state.CalibrageX != read.CalibrageX);
    check(OptionKey::OptPreview01, differs(state.OptPreview01, read.OptPreview01, false));
    check(OptionKey::OptPreview02, differs(state.OptPreview02, read.OptPreview02, false));
    check(OptionKey::OptPreview03, differs(state.OptPreview03, read.OptPreview03, false));
    check(OptionKey::OptPreview04, differs(state.OptPreview04, read.OptPreview04, false));
    check(OptionKey::OptDiag, differs(state.OptDiag, read.OptDiag, false));
    check(OptionKey::QBmenub, differs(state.QBmenub, read.QBmenub, false));
    check(OptionKey::IconName, differs(state.IconName, read.IconName, true));
    check(OptionKey::IconDirectory, differs(state.IconDirectory, read.IconDirectory, true));
    check(OptionKey::Icon, differs(state.Icon, read.Icon, true));
    check(OptionKey::MyURL, differs(state.MyURL, read.MyURL, true));
    check(OptionKey::Forum, differs(state.Forum, read.Forum, false));
    return lost;
}

OptionsFileResult WriteOptionsFile(const AppState &state, const AppPaths &paths, const QString &path)
{
    OptionsFileResult result;
    // No file is created: writing only replaces an existing options file.
    if (!QFileInfo::exists(path)) {
        result.status = OptionsFileStatus::Missing;
        result.error = QStringLiteral("%1 not found").arg(path);
        return result;
    }
    const FileResult written = textfile::writeLines(path, OptionsFileLines(state, paths));
    // FileResult tests false on failure and carries the reason, which is copied into the result.
    if (!written) {
        result.status = OptionsFileStatus::Failed;
        result.error = written.error;
    }
    return result;
}
