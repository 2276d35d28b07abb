#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Sounds the handheld's shell plays smoothly: any audio file libsndfile reads (WAV, FLAC,
// Ogg Vorbis, Opus, MP3, AIFF, ...) decoded and encoded by LAME as MPEG-1 layer III at
// 44.1 kHz with a constant bit rate (128 kbit/s stereo, 64 kbit/s mono). A layer III MP3 that
// is neither trimmed nor faded is kept byte for byte.
namespace audio {

inline constexpr int kShellSampleRate = 44100;
inline constexpr int kShellStereoKbps = 128;
inline constexpr int kShellMonoKbps = 64;
// Past this length, or above kShellStereoKbps, a sound slows the shell's start.
inline constexpr double kShellMaxSeconds = 10.0;
// Sources larger than this are refused rather than read whole into memory.
inline constexpr qint64 kMaxSoundFileSize = 256 * 1024 * 1024;

// What of the source is kept: from `start` to `end` seconds (the end when nullopt), the last
// `fadeOut` seconds of it faded to silence.
struct SoundCut {
    double start = 0;
    std::optional<double> end;
    double fadeOut = 0;

    bool isWhole() const { return start <= 0 && !end && fadeOut <= 0; }
    friend bool operator==(const SoundCut &, const SoundCut &) = default;
};

struct AudioInfo {
    QString error; // why the bytes cannot be decoded; empty when they can
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;
    bool ok() const { return error.isEmpty(); }
};

// What the decoder makes of these bytes, from their header alone.
AudioInfo readAudioInfo(QByteArrayView bytes);
// The same for a file (at most kMaxSoundFileSize bytes).
AudioInfo readAudioFileInfo(const QString &path);

struct ShellSound {
    QString error;         // why no sound could be made; empty on success
    QByteArray mp3;        // what to write as startup.mp3 or shutdown.mp3
    bool converted = false; // false when `mp3` is the source's bytes
    double seconds = 0;     // the length of a converted sound
    bool ok() const { return error.isEmpty(); }
};

// The MP3 the shell is given for a source of these bytes and this cut: the bytes themselves
// for a whole layer III MP3, else the decoded, cut and encoded sound.
ShellSound shellSound(QByteArrayView source, const SoundCut &cut = {});

// The same for a file, read whole (at most kMaxSoundFileSize bytes).
ShellSound shellSoundFromFile(const QString &path, const SoundCut &cut = {});

// Why the file at `path` cannot become a skin's sound; empty when it can.
QString soundFileRefusal(const QString &path);

// Whether a source of these bytes is given to the shell as it is (a whole MP3).
bool keptAsIs(QByteArrayView source, const SoundCut &cut);

} // namespace audio
