/*
 * Lists the window-rectangle sections as bracketed selector entries, maps a selector's text back
 * to its section index, and uses that index to store boxes in the model or to give default boxes.
 * The entries follow kWindowRectSections order, so a list position is a section index.
 */
#include "editors/WindowRectEditor.h"

#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

namespace editors {

namespace {

constexpr std::string_view kDateTimeSection = "OverrideWindowRect_DateTime";

} // namespace

const QStringList &windowRectEntries()
{
    // Built once, on first use. For example, a section named X gives the entry "[X]".
    static const QStringList entries = [] {
        QStringList list;
        for (const skin::WindowRectSection &section : skin::kWindowRectSections)
            list.append(QLatin1Char('[') + QLatin1String(section.name.data(), qsizetype(section.name.size()))
                        + QLatin1Char(']'));
        return list;
    }();
    return entries;
}

int windowRectSection(const QString &selectorText)
{
    // indexOf returns -1 for text that is not an entry, and callers treat any negative result as
    // unknown.
    return int(windowRectEntries().indexOf(selectorText, 0));
}

bool storeWindowRect(SkinModel &model, const QString &selectorText, const WindowRect &boxes)
{
    const int section = windowRectSection(selectorText);
    // An unknown selector leaves the model untouched and reports false.
    if (section < 0)
        return false;
    model.setWindowRect(section, boxes);
    return true;
}

WindowRect defaultWindowRect(const QString &selectorText)
{
    const int section = windowRectSection(selectorText);
    // An unknown selector gets "?" in all four boxes.
    if (section < 0)
        return {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
    // Only the date-time section has its own defaults; every other section gets -1 in all four
    // boxes.
    if (skin::kWindowRectSections[std::size_t(section)].name == kDateTimeSection)
        return {QStringLiteral("0"), QStringLiteral("178"), QStringLiteral("268"), QStringLiteral("0")};
    return {QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
}

} // namespace editors
