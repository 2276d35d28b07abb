#include "i18n/LanguageFile.h"

#include "i18n/TextTable.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace languagefile {

namespace {

using i18n::KeyKind;
using i18n::Section;
using i18n::TextKey;

constexpr std::array kSections{Section::Tabs,    Section::Title, Section::SubTitle, Section::LigneText,
                               Section::Command, Section::Skin,  Section::CodeText, Section::Comment};

// The labels that give a component's file name and its picture size: a "/" in their
// text puts what follows on a second row.
constexpr std::array<std::string_view, 8> kTwoRowKeys{"Ligne02001", "Ligne02003", "Ligne02004",
                                                      "Ligne03001", "Ligne03002", "Ligne03003",
                                                      "Ligne04001", "Ligne04002"};

// Keys and section lines are plain ASCII and short; anything else cannot match, so a
// long or non-ASCII field is turned down before it is converted.
constexpr qsizetype kMaxNameLength = 16;

bool toAscii(QStringView text, char (&buffer)[kMaxNameLength], std::string_view &out)
{
    if (text.size() > kMaxNameLength)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return false;
        buffer[i] = char(c);
    }
    out = std::string_view(buffer, size_t(text.size()));
    return true;
}

std::optional<Section> sectionOf(std::string_view field0)
{
    for (Section s : kSections) {
        if (i18n::sectionLine(s) == field0)
            return s;
    }
    return std::nullopt;
}

bool hasTwoRows(std::string_view key)
{
    return std::find(kTwoRowKeys.begin(), kTwoRowKeys.end(), key) != kTwoRowKeys.end();
}

QString keyName(const TextKey &key)
{
    return QString::fromLatin1(key.key.data(), qsizetype(key.key.size()));
}

// "first/second/rest" -> "first" CR LF "second"; text without "/" is kept as it is.
QString splitRows(QStringView value)
{
    const qsizetype slash = value.indexOf(u'/');
    if (slash < 0)
        return value.toString();
    const qsizetype next = value.indexOf(u'/', slash + 1);
    const QStringView second = next < 0 ? value.sliced(slash + 1) : value.sliced(slash + 1, next - slash - 1);
    QString rows;
    rows.reserve(slash + 2 + second.size());
    rows.append(value.first(slash)).append(u"\r\n").append(second);
    return rows;
}

} // namespace

LanguageFileContent parse(const QStringList &lines)
{
    LanguageFileContent content;
    for (const TextKey &key : i18n::kTextKeys) {
        if (key.kind == KeyKind::Caption)
            content.captions.insert(keyName(key), QString());
    }

    std::optional<Section> current;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype star = line.indexOf(u'*');
        const QStringView field0 = star < 0 ? QStringView(line) : QStringView(line).first(star);

        char buffer[kMaxNameLength];
        std::string_view name;
        if (!toAscii(field0, buffer, name))
            continue;
        if (const auto section = sectionOf(name)) {
            current = section;
            continue;
        }
        if (!current || star < 0)
            continue;
        const TextKey *key = i18n::findTextKey(name);
        if (!key || key->section != *current)
            continue;

        const qsizetype second = line.indexOf(u'*', star + 1);
        const QStringView field1 = second < 0 ? QStringView(line).sliced(star + 1)
                                              : QStringView(line).sliced(star + 1, second - star - 1);
        // The row break looks at the text only: a "/" after a second "*" is dropped with
        // that part and cannot ask for a second row that is not there.
        const QString value = hasTwoRows(key->key) ? splitRows(field1) : field1.toString();
        (key->kind == KeyKind::Caption ? content.captions : content.messages).insert(keyName(*key), value);
    }
    return content;
}

std::optional<LanguageFileContent> read(const QString &path)
{
    const std::optional<QStringList> lines = textfile::readLines(path);
    if (!lines)
        return std::nullopt;
    return parse(*lines);
}

void applyMessages(InterfaceTexts &texts, const LanguageFileContent &content)
{
    for (auto it = content.messages.cbegin(); it != content.messages.cend(); ++it)
        texts.setText(it.key(), it.value());
}

} // namespace languagefile
