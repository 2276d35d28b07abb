/*
 * Reads a skin.ini into a SkinModel in two stages. parse walks the lines once, keeps track of the
 * current section and records into a Found only the values it meets. ReadSkinIniLines then applies
 * the values that were set, so any key the file lacks keeps its earlier value in the model.
 * ReadSkinIni first resets the version, the address state and the three indicators. It then
 * settles which file to read: the skin's own file, or the default folder's when the own file is
 * missing or is a link. Finally it reads at most kSkinIniReadBytes and hands the lines on to
 * ReadSkinIniLines.
 */
#include "skin/SkinIniReader.h"

#include "platform/FolderLookup.h"
#include "platform/TextFile.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using skin::kInfoKeys;
using skin::kSettingKeys;
using skin::kWindowRectSections;

// The size is passed explicitly because a string_view need not end in a null. The views point into
// constexpr tables, so they outlive the wrapper.
QLatin1String latin1(std::string_view text)
{
    return QLatin1String(text.data(), qsizetype(text.size()));
}

using textfile::trimSpaces;

// Linear search with an exact, case-sensitive match against each row's name, for example "Caption"
// does not match "caption". Returns -1 when no row matches.
template <std::size_t N, typename Table>
int indexIn(const std::array<Table, N> &table, QStringView name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == latin1(table[i].name))
            return int(i);
    }
    return -1;
}

int rectFieldIndex(QStringView name)
{
    for (std::size_t i = 0; i < skin::kWindowRectFields.size(); ++i) {
        if (name == latin1(skin::kWindowRectFields[i]))
            return int(i);
    }
    return -1;
}

using Optional = std::optional<QString>;

// Everything one reading found; what it did not find stays unset and leaves the model alone.
struct Found {
    std::array<Optional, kInfoKeys.size()> info;
    std::array<Optional, kSettingKeys.size()> keys;
    Optional menuBackground;
    // Four fields for each of the ten rectangle sections, indexed as kWindowRectFields is.
    std::array<std::array<Optional, 4>, kWindowRectSections.size()> rects;
    Optional versionMark;
    // The address rule leaves a trace that only the last ";URL" line and the last
    // non-empty address decide.
    Optional lastAddress;
    // For example, ";URL=a" followed by ";URL=" leaves lastAddress as "" and lastNonEmptyAddress
    // as "a".
    Optional lastNonEmptyAddress;
};

enum Section : int { NoSection = -1, SkinInfo = -2, ColorCoordination = -3 }; // 0..9: a rectangle

// `[Name]` after trimming, for one of the ten rectangle sections; -1 otherwise.
int rectSectionOf(QStringView line)
{
    // Rectangle headers are trimmed before the test, whereas parse compares the [SkinInfo] and
    // [ColorCoordination] headers without trimming.
    const QStringView t = trimSpaces(line);
    // The size check keeps sliced(1, size - 2) in range; "[]" yields an empty name and so -1.
    if (t.size() < 2 || t.front() != QLatin1Char('[') || t.back() != QLatin1Char(']'))
        return -1;
    return indexIn(kWindowRectSections, t.sliced(1, t.size() - 2));
}

void noteAddress(Found &found, QStringView address)
{
    // Every address line overwrites the last address, even with an empty one, but only a non-empty
    // one updates lastNonEmptyAddress.
    found.lastAddress = address.toString();
    if (!address.isEmpty())
        found.lastNonEmptyAddress = found.lastAddress;
}

Found parse(const QStringList &lines)
{
    Found found;
    int section = NoSection;

    for (const QString &lineText : lines) {
        const QStringView line(lineText);
        // A line of spaces alone is not empty; it goes on, and its head matches nothing.
        if (line.isEmpty())
            continue;

        // Head: before the first "="; value: after it, up to the next "=" or the end.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const bool hasSeparator = eq >= 0;
        const QStringView head = hasSeparator ? line.left(eq) : line;
        QStringView value;
        if (hasSeparator) {
            value = line.sliced(eq + 1);
            // Anything after a second "=" is dropped: in "a=b=c" the value is "b".
            const qsizetype next = value.indexOf(QLatin1Char('='));
            if (next >= 0)
                value = value.left(next);
        }
        const QStringView whole = trimSpaces(value);

        if (head == u"[SkinInfo]") {
            section = SkinInfo;
            continue;
        }
        if (head == u"[ColorCoordination]") {
            section = ColorCoordination;
            continue;
        }
        // The whole line is tested here rather than its head, so a rectangle header that also
        // holds an "=" is not taken as a header.
        if (const int rect = rectSectionOf(line); rect >= 0) {
            section = rect;
            continue;
        }

        // Version and address lines count wherever they stand.
        if (head == u";PLM") {
            // A ";PLM" line without "=" is ignored, while ";PLM=" sets an empty version mark.
            if (hasSeparator)
                found.versionMark = whole.toString();
            continue;
        }
        if (line.startsWith(u";URL>")) {
            QStringView address = line.sliced(5);
            const qsizetype next = address.indexOf(QLatin1Char('>'));
            if (next >= 0)
                address = address.left(next);
            noteAddress(found, trimSpaces(address));
            continue;
        }
        if (head == u";URL") {
            if (hasSeparator)
                noteAddress(found, whole);
            continue;
        }

        if (section == SkinInfo) {
            const int i = indexIn(kInfoKeys, head);
            if (i >= 0 && hasSeparator)
                found.info[std::size_t(i)] = whole.toString();
        } else if (section == ColorCoordination) {
            if (const int i = indexIn(kSettingKeys, head); i >= 0) {
                if (hasSeparator) {
                    const skin::SettingKey &key = kSettingKeys[std::size_t(i)];
                    // ReadMode::Whole keeps the trimmed full value. Otherwise the first six
                    // characters of the untrimmed value are trimmed: " 00FF00xyz" gives " 00FF0"
                    // and then "00FF0".
                    found.keys[std::size_t(i)] =
                        (key.read == skin::ReadMode::Whole ? whole : trimSpaces(value.left(6))).toString();
                }
            } else if (line.startsWith(QLatin1Char(';'))) {
                // ";MWC_..." alone marks a menu key as absent from the file.
                const int m = indexIn(kSettingKeys, line.sliced(1));
                if (m >= 0 && kSettingKeys[std::size_t(m)].group == skin::KeyGroup::Menu)
                    found.keys[std::size_t(m)] = lineText;
                else if (line == latin1(skin::kMenuBackgroundLine))
                    found.menuBackground = lineText;
            }
        } else if (section >= 0) {
            const int f = rectFieldIndex(head);
            if (f >= 0 && hasSeparator)
                found.rects[std::size_t(section)][std::size_t(f)] = whole.toString();
        }
    }
    return found;
}

// The last part of a folder path: without its final separator, after the last one left.
QString folderName(QString folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    const qsizetype cut = std::max(folder.lastIndexOf(QLatin1Char('/')), folder.lastIndexOf(QLatin1Char('\\')));
    return folder.mid(cut + 1);
}

const QString kRskin = QStringLiteral("Rskin");
const QString kRplm = QStringLiteral("RPLM");
const QString kRurl = QStringLiteral("RURL");

// Does nothing when the file held no address line. An empty last address turns the button grey,
// enabled only if some earlier line gave an address. The program's own page turns it cyan and
// leaves it unticked for writing. Any other address turns it light green and ticks it.
void applyAddress(SkinModel &model, const Found &found, const QString &programPage)
{
    if (!found.lastAddress)
        return;
    using Colour = SkinModel::UrlButtonColour;
    using State = SkinModel::ReportState;
    // The address stored is the last non-empty one, even when a later line was empty.
    if (found.lastNonEmptyAddress) {
        model.setDetectedUrl(*found.lastNonEmptyAddress);
        model.setUrlToWrite(*found.lastNonEmptyAddress);
    }
    const QString &last = *found.lastAddress;
    const bool enabled = found.lastNonEmptyAddress.has_value();
    if (last.isEmpty()) {
        model.setUrlButton(Colour::Grey, enabled);
        model.setCheckUrl(false);
        model.setIndicator(kRurl, State::DefaultUsed);
    } else if (last == programPage) {
        model.setUrlButton(Colour::Cyan, true);
        model.setCheckUrl(false);
        model.setIndicator(kRurl, State::Found);
    } else {
        model.setUrlButton(Colour::LightGreen, true);
        model.setCheckUrl(true);
        model.setIndicator(kRurl, State::Found);
    }
}

} // namespace

// The version mark is applied before the defaultUsed branch. That branch then clears the mark and
// sets RPLM to DefaultUsed, so a default skin.ini's ";PLM" never shows.
void ReadSkinIniLines(SkinModel &model, const QStringList &lines, bool defaultUsed, const QString &programPage)
{
    const Found found = parse(lines);

    if (found.versionMark) {
        model.setVersionMark(*found.versionMark);
        model.setIndicator(kRplm, SkinModel::ReportState::Found);
    }
    applyAddress(model, found, programPage);

    if (defaultUsed) {
        // The default settings stand in for a skin that has none: it keeps its folder's name.
        model.setSetting(latin1(kInfoKeys[0].name), folderName(model.sourceFolder()));
        model.setSetting(latin1(kInfoKeys[1].name), QString());
        model.setSetting(latin1(kInfoKeys[2].name), QString());
        model.setVersionMark(QString());
        model.setIndicator(kRplm, SkinModel::ReportState::DefaultUsed);
    } else {
        for (std::size_t i = 0; i < kInfoKeys.size(); ++i) {
            if (found.info[i])
                model.setSetting(latin1(kInfoKeys[i].name), *found.info[i]);
        }
    }

    // The icon selection is left out of the loop because it is always set below: a missing or
    // empty value becomes kIcoSelectFallback.
    const int icoSelect = skin::settingKeyIndex(skin::kIcoSelectKey);
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        if (int(i) != icoSelect && found.keys[i])
            model.setSetting(latin1(kSettingKeys[i].name), *found.keys[i]);
    }
    if (found.menuBackground)
        model.setSetting(latin1(skin::kMenuBackgroundKey), *found.menuBackground);
    const QString ico = found.keys[std::size_t(icoSelect)].value_or(QString());
    model.setSetting(latin1(skin::kIcoSelectKey), ico.isEmpty() ? QString(latin1(skin::kIcoSelectFallback)) : ico);

    for (std::size_t r = 0; r < kWindowRectSections.size(); ++r) {
        // Each rectangle starts from the model's current value and only the fields found are
        // replaced, so all ten sections are written back every time.
        WindowRect rect = model.windowRect(int(r));
        for (std::size_t f = 0; f < skin::kWindowRectFields.size(); ++f) {
            if (found.rects[r][f])
                rect.field(f) = *found.rects[r][f];
        }
        model.setWindowRect(int(r), rect);
    }
}

ReadSkinIniResult ReadSkinIni(SkinModel &model, const QString &defaultFolder, const QString &programPage)
{
    using State = SkinModel::ReportState;

    // Resetting first means that a file without ";PLM" or ";URL" lines leaves these defaults in
    // place, not the previous skin's values.
    model.setVersionMark(QString());
    model.setUrlToWrite(programPage);
    model.setCheckUrl(false);
    model.setDetectedUrl(QString());
    model.setUrlButton(SkinModel::UrlButtonColour::Grey, false);
    model.setIndicator(kRskin, State::NotDealt);
    model.setIndicator(kRplm, State::DefaultUsed);
    model.setIndicator(kRurl, State::DefaultUsed);

    ReadSkinIniResult result;
    const QString iniPath = model.iniPath();
    QString path;
    if (!iniPath.isEmpty()) {
        // A skin saved as SKIN.INI is still the skin.ini its folder was opened for. A link
        // there is not followed: the default stands in, as for a missing file.
        const QFileInfo info(iniPath);
        // The exact path is tested for a link first. Otherwise the name is looked up in its
        // folder, and that lookup may also report a link.
        const folderlookup::Entry own = folderlookup::isLink(iniPath)
            ? folderlookup::Entry{iniPath, folderlookup::EntryKind::Link}
            : folderlookup::lookup(info.path(), info.fileName());
        // Any other kind of entry leaves path empty, so the default folder's file is read.
        if (own.kind == folderlookup::EntryKind::File)
            path = own.path;
        else if (own.kind == folderlookup::EntryKind::Link)
            result.linkSkipped = own.path;
    }
    if (!path.isEmpty()) {
        model.setIndicator(kRskin, State::Found);
    } else {
        path = folderlookup::find(defaultFolder, latin1(skin::kSkinIni));
        // When the default folder holds no skin.ini, the joined path is still tried and its read
        // fails with an error. With no default folder, path stays empty rather than becoming a
        // bare "skin.ini" in the working folder.
        if (path.isEmpty() && !defaultFolder.isEmpty()) // never a skin.ini of the working folder
            path = folderlookup::join(defaultFolder, latin1(skin::kSkinIni));
        model.setIniPath(path);
        model.setIndicator(kRskin, State::DefaultUsed);
        result.defaultUsed = true;
    }
    result.path = path;

    const std::optional<QStringList> lines =
        textfile::readHeadLines(path, kSkinIniReadBytes, &result.error, &result.ignoredBytes);
    if (!lines) {
        // The skin's own file is there but cannot be read: an error, not "found".
        if (!result.defaultUsed)
            model.setIndicator(kRskin, State::NotDealt);
        return result;
    }
    result.opened = true;
    ReadSkinIniLines(model, *lines, result.defaultUsed, programPage);
    return result;
}
