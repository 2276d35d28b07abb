#pragma once

#include "platform/ScriptedServices.h"

#include <QString>

// Readable checks over what ScriptedServices recorded.
namespace servicesrecord {

inline QString lastTitle(const ScriptedServices &s) { return s.messages.isEmpty() ? QString() : s.messages.last().title; }
inline QString lastText(const ScriptedServices &s) { return s.messages.isEmpty() ? QString() : s.messages.last().text; }

} // namespace servicesrecord
