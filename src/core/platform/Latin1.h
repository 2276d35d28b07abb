#pragma once

#include <QString>

#include <string_view>

// The tables of names (components, keys, controls) hold Latin-1 string views.
inline QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
