#pragma once

#include "Style.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Start-up and shut-down chimes, synthesised as 16-bit mono WAV data. tools/make-sounds.sh
// turns them into the MP3 files of the skins.
namespace sounds {

struct Sound {
    QString file; // "startup.wav" or "shutdown.wav"
    QByteArray wav;
};

// The sounds of a skin; a sound the style leaves out is not made.
std::vector<Sound> forStyle(const Style &style);

} // namespace sounds
