#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cmath>
#include <vector>

// Small sine tones in the audio formats a user brings, written by the test itself.
namespace tones {

// SF_FORMAT_* of the common kinds.
inline constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
inline constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
inline constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
inline constexpr int kOpus = SF_FORMAT_OGG | SF_FORMAT_OPUS;

// A 440 Hz tone (each channel a little higher than the one before) of `seconds` at `rate`;
// false when the file could not be written.
inline bool write(const QString &path, int format, double seconds, int rate = 44100, int channels = 2)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const auto frames = sf_count_t(std::llround(seconds * rate));
    std::vector<float> samples(std::size_t(frames) * std::size_t(channels));
    for (sf_count_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples[std::size_t(i * channels + c)] = 0.5f * float(std::sin(2 * M_PI * (440 + 110 * c) * double(i) / rate));
    }
    const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && ok;
}

inline QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The decoded samples of an audio file, the channels interleaved; empty when it cannot be read.
inline std::vector<float> decode(const QString &path, int *channels = nullptr)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> samples(std::size_t(info.frames) * std::size_t(info.channels));
    samples.resize(std::size_t(sf_readf_float(file, samples.data(), info.frames)) * std::size_t(info.channels));
    sf_close(file);
    if (channels)
        *channels = info.channels;
    return samples;
}

} // namespace tones
