#pragma once

#include <QString>

// The four web addresses the program carries.
namespace webaddress {
inline QString programPage() { return QStringLiteral("https://palomir.example.org/"); }
inline QString authorPage() { return QStringLiteral("https://palomir.example.org/author/"); }
inline QString forum() { return QStringLiteral("https://forum.palomir.example.org/"); }
inline QString defaultPersonal() { return QStringLiteral("https://www.example.org/"); }
} // namespace webaddress

// Caption of the main window's title label, written on every skin.ini's ";PLM=" line.
inline QString programVersionCaption() { return QStringLiteral("Palomir 2.10B"); }
