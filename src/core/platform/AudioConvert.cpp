/*
 * Turns a sound into the MP3 the shell plays. A whole layer III MP3 is kept byte for byte;
 * anything else is decoded from memory by libsndfile through virtual I/O and encoded again by LAME
 * at the shell's rate and fixed bitrate, trimmed and faded as SoundCut asks. readSoundFile is the
 * one path from disk, bounded by kMaxSoundFileSize. It feeds shellSoundFromFile, readAudioFileInfo
 * and soundFileRefusal. Decoder holds the memory cursor, the virtual I/O table and the open
 * handle, and the handle keeps pointers into that same object, so a Decoder must stay where it was
 * built.
 */
#include "platform/AudioConvert.h"

#include "platform/AudioProbe.h"
#include "platform/OpenFile.h"

#include <QFile>

#include <lame/lame.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace audio {

namespace {

// libsndfile reading from memory: the bytes are already read (and probed) once.
struct MemoryFile {
    // Only a view: the caller's bytes must outlive the Decoder.
    QByteArrayView bytes;
    sf_count_t at = 0;
};

sf_count_t memLength(void *user)
{
    return static_cast<MemoryFile *>(user)->bytes.size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void *user)
{
    auto *m = static_cast<MemoryFile *>(user);
    const sf_count_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->bytes.size() : 0;
    const sf_count_t to = base + offset;
    if (to < 0 || to > m->bytes.size())
        return -1;
    m->at = to;
    return m->at;
}

sf_count_t memRead(void *ptr, sf_count_t count, void *user)
{
    auto *m = static_cast<MemoryFile *>(user);
    // Copies what is left, never below zero and never more than asked. At 95 of 100 bytes with a
    // request of 4096, it copies 5; at the end it returns 0, which ends libsndfile's reads.
    const sf_count_t n = std::clamp<sf_count_t>(m->bytes.size() - m->at, 0, std::max<sf_count_t>(count, 0));
    if (n > 0)
        std::memcpy(ptr, m->bytes.data() + m->at, std::size_t(n));
    m->at += n;
    return n;
}

// The decoder only reads; any write reports zero bytes written.
sf_count_t memWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t memTell(void *user)
{
    return static_cast<MemoryFile *>(user)->at;
}

struct SndfileCloser {
    void operator()(SNDFILE *f) const { sf_close(f); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

struct LameCloser {
    void operator()(lame_global_flags *l) const { lame_close(l); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

struct Decoder {
    MemoryFile memory;
    SF_VIRTUAL_IO io{&memLength, &memSeek, &memRead, &memWrite, &memTell};
    SF_INFO info{};
    Sndfile file;
    QString error;

    explicit Decoder(QByteArrayView bytes) : memory{bytes}
    {
        // libsndfile keeps pointers to `io` and `memory` for the handle's whole life;
        // sf_strerror(nullptr) gives the reason the last open failed.
        file.reset(sf_open_virtual(&io, SFM_READ, &info, &memory));
        if (!file)
            error = QStringLiteral("not an audio file the decoder reads (%1)").arg(QString::fromUtf8(sf_strerror(nullptr)));
        else if (info.channels < 1 || info.samplerate < 1)
            error = QStringLiteral("an audio file without channels or sample rate");
    }
};

// Only an MPEG probe carries `mpeg`, which is why `kind` is tested before `layer`.
bool isWholeLayer3(QByteArrayView source)
{
    const AudioProbe probe = probeAudio(source);
    return probe.kind == AudioKind::Mpeg && probe.mpeg->layer == 3;
}

// Encodes what `decoder` reads, cut as asked.
ShellSound encode(Decoder &decoder, const SoundCut &cut)
{
    ShellSound out;
    const int rate = decoder.info.samplerate;
    const int inChannels = decoder.info.channels;
    // Mono stays mono; two or more input channels are encoded as stereo.
    const int channels = inChannels == 1 ? 1 : 2;

    const Lame lame(lame_init());
    if (!lame) {
        out.error = QStringLiteral("the MP3 encoder could not start");
        return out;
    }
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_out_samplerate(lame.get(), kShellSampleRate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), channels == 1 ? kShellMonoKbps : kShellStereoKbps);
    lame_set_quality(lame.get(), 5);
    // The information frame tells decoders the encoder's delay and padding, so the sound
    // keeps its length.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        out.error = QStringLiteral("the MP3 encoder refuses a sound of %1 Hz").arg(rate);
        return out;
    }

    // A count of -1 marks a length the decoder did not give; the end of the cut then stays open
    // unless one was asked for.
    const sf_count_t total = decoder.info.frames > 0 && decoder.info.frames < SF_COUNT_MAX ? decoder.info.frames : -1;
    // Cut times are seconds multiplied by the input rate. A start of 1.5 s at 44100 Hz skips the
    // first 66150 frames.
    const sf_count_t first = std::max<sf_count_t>(0, sf_count_t(std::llround(cut.start * rate)));
    sf_count_t end = cut.end ? sf_count_t(std::llround(*cut.end * rate)) : total;
    // With a known length, an end past it or below zero becomes that length.
    if (total >= 0 && (end < 0 || end > total))
        end = total;
    const sf_count_t fade = sf_count_t(std::llround(std::max(0.0, cut.fadeOut) * rate));

    constexpr int kChunk = 4096;
    std::vector<float> block(std::size_t(kChunk) * std::size_t(inChannels));
    std::vector<float> left(kChunk), right(kChunk);
    QByteArray mp3;
    // The output buffer allows for the encoder's worst case for one chunk: 4096 × 5 / 4 + 7200 =
    // 12320 bytes.
    std::vector<unsigned char> buffer(std::size_t(kChunk) * 5 / 4 + 7200);
    sf_count_t position = 0;
    sf_count_t kept = 0;
    for (;;) {
        const sf_count_t read = sf_readf_float(decoder.file.get(), block.data(), kChunk);
        if (read <= 0)
            break;
        int n = 0;
        // `position` counts every frame decoded, kept or not, so it stays in step with `first` and
        // `end`.
        for (sf_count_t i = 0; i < read; ++i, ++position) {
            if (position < first || (end >= 0 && position >= end))
                continue;
            const float *frame = block.data() + i * inChannels;
            float l = frame[0], r = frame[0];
            if (inChannels == 2) {
                r = frame[1];
            } else if (inChannels > 2) {
                // Even channels to the left, odd ones to the right.
                l = r = 0;
                for (int c = 0; c < inChannels; ++c)
                    (c % 2 ? r : l) += frame[c];
                // Each side takes the average of its own channels. With 5 channels, channels 0, 2
                // and 4 are divided by 3 on the left and channels 1 and 3 by 2 on the right.
                l /= float((inChannels + 1) / 2);
                r /= float(inChannels / 2);
            }
            // The gain falls linearly to zero over the last `fade` frames. With fade = 44100 and
            // 22050 frames left, the gain is 0.5; with no known end, nothing fades.
            if (fade > 0 && end >= 0 && end - position <= fade) {
                const float gain = float(end - position) / float(fade);
                l *= gain;
                r *= gain;
            }
            left[std::size_t(n)] = std::clamp(l, -1.0f, 1.0f);
            right[std::size_t(n)] = std::clamp(r, -1.0f, 1.0f);
            ++n;
        }
        if (n == 0) {
            // Once past the end, reading stops without decoding the rest; a chunk that lies wholly
            // before the start just moves on.
            if (end >= 0 && position >= end)
                break;
            continue;
        }
        kept += n;
        const int bytes = lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), n, buffer.data(),
                                                        int(buffer.size()));
        if (bytes < 0) {
            out.error = QStringLiteral("the MP3 encoder failed (%1)").arg(bytes);
            return out;
        }
        mp3.append(reinterpret_cast<const char *>(buffer.data()), bytes);
    }
    // A cut that kept no frames is an error rather than an empty MP3.
    if (kept == 0) {
        out.error = QStringLiteral("no sound is left between the start and the end kept");
        return out;
    }
    const int flushed = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
    if (flushed < 0) {
        out.error = QStringLiteral("the MP3 encoder failed (%1)").arg(flushed);
        return out;
    }
    mp3.append(reinterpret_cast<const char *>(buffer.data()), flushed);
    // The first frame was kept for the information frame, now that it is known.
    const std::size_t tag = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    if (tag > 0 && tag <= std::size_t(mp3.size()))
        std::memcpy(mp3.data(), buffer.data(), tag);
    out.mp3 = mp3;
    out.converted = true;
    // The length is the frames kept at the input rate; for example, 88200 frames at 44100 Hz give
    // 2 s.
    out.seconds = double(kept) / rate;
    return out;
}

} // namespace

AudioInfo readAudioInfo(QByteArrayView bytes)
{
    AudioInfo info;
    Decoder decoder(bytes);
    info.error = decoder.error;
    if (!info.ok())
        return info;
    info.sampleRate = decoder.info.samplerate;
    info.channels = decoder.info.channels;
    // An unknown or zero frame count gives 0 seconds rather than a division by the frame total.
    info.seconds = decoder.info.frames > 0 ? double(decoder.info.frames) / decoder.info.samplerate : 0;
    return info;
}

bool keptAsIs(QByteArrayView source, const SoundCut &cut)
{
    return cut.isWhole() && isWholeLayer3(source);
}

ShellSound shellSound(QByteArrayView source, const SoundCut &cut)
{
    if (keptAsIs(source, cut)) {
        ShellSound kept;
        // A sound kept as it is leaves `converted` unset, so only encoded sounds are reported as
        // converted.
        kept.mp3 = source.toByteArray();
        return kept;
    }
    Decoder decoder(source);
    if (!decoder.error.isEmpty()) {
        ShellSound failed;
        failed.error = decoder.error;
        return failed;
    }
    return encode(decoder, cut);
}

namespace {

// The whole file, or why it cannot be had.
std::optional<QByteArray> readSoundFile(const QString &path, QString *error)
{
    QFile f;
    if (const FileResult opened = openRegularFile(f, path); !opened.ok) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, opened.error);
        return std::nullopt;
    }
    if (f.size() > kMaxSoundFileSize) {
        *error = QStringLiteral("%1 is larger than %2 MiB").arg(path).arg(kMaxSoundFileSize / (1024 * 1024));
        return std::nullopt;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

ShellSound shellSoundFromFile(const QString &path, const SoundCut &cut)
{
    ShellSound failed;
    const std::optional<QByteArray> bytes = readSoundFile(path, &failed.error);
    // A read failure returns the reason readSoundFile wrote into `failed.error`.
    return bytes ? shellSound(*bytes, cut) : failed;
}

AudioInfo readAudioFileInfo(const QString &path)
{
    AudioInfo info;
    const std::optional<QByteArray> bytes = readSoundFile(path, &info.error);
    return bytes ? readAudioInfo(*bytes) : info;
}

QString soundFileRefusal(const QString &path)
{
    QString error;
    const std::optional<QByteArray> bytes = readSoundFile(path, &error);
    if (!bytes)
        return error;
    // An empty string means the file is accepted: it is either a whole layer III MP3 under a
    // default cut, or a sound the decoder can open.
    return keptAsIs(*bytes, {}) ? QString() : readAudioInfo(*bytes).error;
}

} // namespace audio
