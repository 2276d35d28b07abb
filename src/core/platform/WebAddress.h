#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Addresses can come from a skin.ini, so they are outside input: only http and https are
// opened; a bare host such as "www.example.org" gets "http://"; anything else (file paths,
// other schemes) is refused.
std::optional<QUrl> webAddressToOpen(const QString &address);
