#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// What an audio file is, from its bytes alone: the container its first bytes name and, for
// MPEG audio, what its frames hold. Nothing is decoded, so a skin check can afford it.
namespace audio {

enum class AudioKind { Unknown, Mpeg, Wave, Flac, Vorbis, Opus, Ogg, Aiff, Mp4 };

struct MpegStream {
    int layer = 0;            // 1, 2 or 3
    int sampleRate = 0;       // of the first frame
    int channels = 0;         // of the first frame
    qint64 frames = 0;        // audio frames (an encoder's information frame not counted)
    double seconds = 0;       // played length, less the encoder's delay and padding when it says them
    int kbps = 0;             // mean bit rate over the audio frames, rounded
};

struct AudioProbe {
    AudioKind kind = AudioKind::Unknown;
    std::optional<MpegStream> mpeg; // kind == Mpeg
};

// The kind of audio these bytes are. MPEG audio is recognised by two frames in a row (or
// one frame that ends the data), after an optional ID3v2 tag, so a file of another kind
// that happens to hold a frame sync is not taken for it.
AudioProbe probeAudio(QByteArrayView bytes);

// A short name of the kind, for messages ("WAV", "FLAC", ...); empty for Unknown.
QString audioKindName(AudioKind kind);

} // namespace audio
