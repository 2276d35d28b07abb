#pragma once

#include <QString>

#include <string_view>

// The tables of names (components, keys, controls) hold Latin-1 string views; the tables of
// captions hold UTF-8 ones.
inline QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

inline QString fromUtf8View(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
