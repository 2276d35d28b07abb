#pragma once

#include <array>
#include <string_view>

// The table of every interface text key: its section in a language file, its kind, and
// the built-in French text of the message keys that have one.
namespace i18n {

enum class Section { Tabs, Title, SubTitle, LigneText, Command, Skin, CodeText, Comment };
enum class KeyKind { Caption, Message };

struct TextKey {
    std::string_view key;
    Section section;
    KeyKind kind;
    std::string_view builtIn; // UTF-8; empty when the key has no built-in text
};

inline constexpr int kTextKeyCount = 476;
extern const std::array<TextKey, kTextKeyCount> kTextKeys;

// The section line as it stands in a language file, e.g. "[Tabs]".
std::string_view sectionLine(Section section);

// nullptr when `key` is no key (exact case).
const TextKey *findTextKey(std::string_view key);

} // namespace i18n
