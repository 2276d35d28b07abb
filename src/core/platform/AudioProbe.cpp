/*
 * Tells an audio file's kind from its leading bytes without decoding anything. probeAudio skips
 * leading ID3v2 tags, matches container signatures, and otherwise hands the rest to mpegStream.
 * mpegStream asks firstFrame for a frame sync that a following frame of the same stream confirms.
 * It then lets informationFrame read an encoder's Xing or Info frame for delay and padding, and
 * walks frameAt over each whole frame to sum samples and bit rates.
 */
#include "platform/AudioProbe.h"

#include <array>
#include <cmath>

namespace audio {

namespace {

// How far past the tags a first frame is looked for: encoders put little before it.
constexpr qsizetype kSyncSearch = 64 * 1024;

// Unchecked: callers first make sure `at` lies inside the view.
quint8 byteAt(QByteArrayView b, qsizetype at)
{
    return quint8(b[at]);
}

// Four bytes from `at`, most significant first; callers check that `at + 4` fits.
quint32 bigEndian(QByteArrayView b, qsizetype at)
{
    return quint32(byteAt(b, at)) << 24 | quint32(byteAt(b, at + 1)) << 16 | quint32(byteAt(b, at + 2)) << 8
        | byteAt(b, at + 3);
}

// Gives false rather than reading out of range when `what` would start before or run past `b`.
bool startsWithAt(QByteArrayView b, qsizetype at, QByteArrayView what)
{
    return at >= 0 && at + what.size() <= b.size() && b.sliced(at, what.size()) == what;
}

// One MPEG audio frame header, decoded.
struct Frame {
    int version = 0; // 1 for MPEG-1, 2 for MPEG-2, 25 for MPEG-2.5
    int layer = 0;
    int kbps = 0;
    int sampleRate = 0;
    int channels = 0;
    bool crc = false;
    qsizetype length = 0; // bytes, header included
    int samples = 0;      // per channel
};

std::optional<Frame> frameAt(QByteArrayView b, qsizetype at)
{
    // A frame sync is eleven set bits: all of byte `at` and the top three of the next.
    if (at < 0 || at + 4 > b.size() || byteAt(b, at) != 0xFF || (byteAt(b, at + 1) & 0xE0) != 0xE0)
        return std::nullopt;
    const quint8 b1 = byteAt(b, at + 1);
    const quint8 b2 = byteAt(b, at + 2);
    const quint8 b3 = byteAt(b, at + 3);
    const int versionBits = (b1 >> 3) & 3;
    const int layerBits = (b1 >> 1) & 3;
    const int rateIndex = b2 >> 4;
    const int srIndex = (b2 >> 2) & 3;
    // Reserved values, and the free bit rate, whose frame length cannot be told.
    if (versionBits == 1 || layerBits == 0 || rateIndex == 0 || rateIndex == 15 || srIndex == 3)
        return std::nullopt;

    static constexpr std::array<std::array<int, 15>, 5> kRates = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG-2 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG-2 layers II, III
    }};
    static constexpr std::array<int, 3> kSampleRates = {44100, 48000, 32000};

    Frame f;
    f.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    f.layer = 4 - layerBits;
    const int table = f.version == 1 ? f.layer - 1 : (f.layer == 1 ? 3 : 4);
    f.kbps = kRates[std::size_t(table)][std::size_t(rateIndex)];
    // MPEG-2 halves and MPEG-2.5 quarters the MPEG-1 rates, so index 0 gives 44100, 22050 or 11025
    // Hz.
    f.sampleRate = kSampleRates[std::size_t(srIndex)] / (f.version == 1 ? 1 : f.version == 2 ? 2 : 4);
    // Channel mode 3 is mono; every other mode counts as two channels.
    f.channels = (b3 >> 6) == 3 ? 1 : 2;
    // The protection bit is 0 when a CRC follows the header.
    f.crc = (b1 & 1) == 0;
    const int padding = (b2 >> 1) & 1;
    const qint64 bitsPerSecond = qint64(f.kbps) * 1000;
    if (f.layer == 1) {
        f.samples = 384;
        f.length = qsizetype((12 * bitsPerSecond / f.sampleRate + padding) * 4);
    } else {
        f.samples = f.layer == 3 && f.version != 1 ? 576 : 1152;
        // MPEG-1 layer III at 128 kbit/s and 44100 Hz gives 144*128000/44100 = 417 bytes, 418 with
        // padding.
        f.length = qsizetype(qint64(f.samples) / 8 * bitsPerSecond / f.sampleRate + padding);
    }
    return f;
}

bool sameStream(const Frame &a, const Frame &b)
{
    // Bit rate, padding and channel mode may change between frames; version, layer and sample rate
    // may not.
    return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

// The end of the leading ID3v2 tags, or 0.
qsizetype afterId3v2(QByteArrayView b)
{
    qsizetype at = 0;
    while (startsWithAt(b, at, "ID3") && at + 10 <= b.size()) {
        qsizetype size = 0;
        // The size is four 7-bit bytes, header not included: bytes 0, 0, 2, 1 give 2<<7|1 = 257.
        for (int i = 6; i < 10; ++i)
            size = size << 7 | (byteAt(b, at + i) & 0x7F);
        const bool footer = byteAt(b, at + 5) & 0x10;
        at += 10 + size + (footer ? 10 : 0);
    }
    // A tag size running past the data gives its end, not an index beyond it.
    return std::min(at, b.size());
}

// Where a frame that the next one follows (or that ends the data) begins, or -1.
qsizetype firstFrame(QByteArrayView b, qsizetype from)
{
    // The scan stops kSyncSearch bytes past `from` or where no 4-byte header fits; on data shorter
    // than 4 bytes nothing is tried.
    const qsizetype last = std::min(b.size() - 4, from + kSyncSearch);
    for (qsizetype at = from; at <= last; ++at) {
        const std::optional<Frame> f = frameAt(b, at);
        if (!f)
            continue;
        const qsizetype next = at + f->length;
        // A frame ending exactly at the data's end, or at an ID3v1 or APE tag, needs no follower.
        if (next == b.size() || startsWithAt(b, next, "TAG") || startsWithAt(b, next, "APETAGEX"))
            return at;
        // Otherwise the bytes right after it must parse as a frame of the same stream, which a
        // chance sync rarely does.
        if (const std::optional<Frame> g = frameAt(b, next); g && sameStream(*f, *g))
            return at;
    }
    return -1;
}

// The encoder's information frame ("Xing" or "Info") of a first layer III frame: how many
// samples the encoder added before and after the sound, when it says so. nullopt when the
// frame is audio.
std::optional<int> informationFrame(QByteArrayView b, qsizetype at, const Frame &f)
{
    if (f.layer != 3)
        return std::nullopt;
    // Side information follows the 4-byte header: 32 or 17 bytes for MPEG-1 stereo or mono, and 17
    // or 9 for MPEG-2 and 2.5.
    const int sideInfo = f.version == 1 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
    for (const qsizetype tag : {at + 4 + sideInfo, at + 6 + sideInfo}) {
        if (!startsWithAt(b, tag, "Xing") && !startsWithAt(b, tag, "Info"))
            continue;
        // A tag too short for its flags still marks an information frame, with nothing added.
        if (tag + 8 > b.size())
            return 0;
        const quint32 flags = bigEndian(b, tag + 4);
        // The flag bits tell which optional fields of 4, 4, 100 and 4 bytes precede the LAME
        // block, so flags 0x0F put it 120 bytes after the tag.
        const qsizetype lame =
            tag + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        // Without a whole LAME block inside this frame the count is unknown, so 0 is added.
        if (!startsWithAt(b, lame, "LAME") || lame + 24 > b.size() || lame + 24 > at + f.length)
            return 0;
        // Two 12-bit counts packed in three bytes: 0x24, 0x01, 0x20 give delay 0x240 = 576 and
        // padding 0x120 = 288.
        const int delay = byteAt(b, lame + 21) << 4 | byteAt(b, lame + 22) >> 4;
        const int padding = (byteAt(b, lame + 22) & 0x0F) << 8 | byteAt(b, lame + 23);
        return delay + padding;
    }
    return std::nullopt;
}

std::optional<MpegStream> mpegStream(QByteArrayView b, qsizetype from)
{
    qsizetype at = firstFrame(b, from);
    if (at < 0)
        return std::nullopt;
    // firstFrame only returns positions where frameAt succeeds, so the dereference holds.
    const Frame first = *frameAt(b, at);
    MpegStream s;
    s.layer = first.layer;
    s.sampleRate = first.sampleRate;
    s.channels = first.channels;
    qint64 samples = 0;
    qint64 kbpsSum = 0;
    int added = 0;
    if (const std::optional<int> info = informationFrame(b, at, first)) {
        added = *info;
        // An information frame carries no sound, so it is stepped over and not counted.
        at += first.length;
    }
    // Every whole frame of the same stream; a cut last frame, a trailing tag or junk ends it.
    while (const std::optional<Frame> f = frameAt(b, at)) {
        // A frame cut short by the end of the data ends the walk uncounted.
        if (!sameStream(first, *f) || at + f->length > b.size())
            break;
        ++s.frames;
        samples += f->samples;
        kbpsSum += f->kbps;
        at += f->length;
    }
    // With no whole audio frame, kbps and seconds stay 0, yet the stream is returned and
    // probeAudio still reports Mpeg.
    if (s.frames > 0) {
        // Rounded to nearest: frames of 128, 128 and 160 sum to 416, and (416+1)/3 = 139.
        s.kbps = int((kbpsSum + s.frames / 2) / s.frames);
        // 100 frames of 1152 samples less 864 added, at 44100 Hz, give 114336/44100, about 2.59 s;
        // the count is floored at zero.
        s.seconds = double(std::max<qint64>(0, samples - added)) / s.sampleRate;
    }
    return s;
}

} // namespace

AudioProbe probeAudio(QByteArrayView bytes)
{
    AudioProbe probe;
    // Tags are skipped for every kind, so a container behind an ID3v2 tag is still recognised.
    const qsizetype start = afterId3v2(bytes);
    const QByteArrayView b = bytes.sliced(start);
    // Container signatures are tried before the MPEG scan, so a frame sync inside their data
    // cannot claim them. An Ogg file whose first 64 bytes name neither codec is reported as plain
    // Ogg.
    if ((startsWithAt(b, 0, "RIFF") || startsWithAt(b, 0, "RF64")) && startsWithAt(b, 8, "WAVE"))
        probe.kind = AudioKind::Wave;
    else if (startsWithAt(b, 0, "fLaC"))
        probe.kind = AudioKind::Flac;
    else if (startsWithAt(b, 0, "OggS"))
        // The first page holds the codec's identification header.
        probe.kind = b.first(std::min<qsizetype>(b.size(), 64)).indexOf("OpusHead") >= 0 ? AudioKind::Opus
            : b.first(std::min<qsizetype>(b.size(), 64)).indexOf("\x01vorbis") >= 0 ? AudioKind::Vorbis
                                                                                   : AudioKind::Ogg;
    else if (startsWithAt(b, 0, "FORM") && (startsWithAt(b, 8, "AIFF") || startsWithAt(b, 8, "AIFC")))
        probe.kind = AudioKind::Aiff;
    else if (startsWithAt(b, 4, "ftyp"))
        probe.kind = AudioKind::Mp4;
    else if ((probe.mpeg = mpegStream(b, 0)))
        probe.kind = AudioKind::Mpeg;
    // When nothing matches, kind stays Unknown and mpeg stays empty.
    return probe;
}

QString audioKindName(AudioKind kind)
{
    switch (kind) {
    case AudioKind::Mpeg:
        return QStringLiteral("MPEG");
    case AudioKind::Wave:
        return QStringLiteral("WAV");
    case AudioKind::Flac:
        return QStringLiteral("FLAC");
    case AudioKind::Vorbis:
        return QStringLiteral("Ogg Vorbis");
    case AudioKind::Opus:
        return QStringLiteral("Opus");
    case AudioKind::Ogg:
        return QStringLiteral("Ogg");
    case AudioKind::Aiff:
        return QStringLiteral("AIFF");
    case AudioKind::Mp4:
        return QStringLiteral("MP4/M4A");
    case AudioKind::Unknown:
        break;
    }
    return {};
}

} // namespace audio
