// The audio probe reads sound files from anywhere: any bytes must give an answer without a
// crash, and what it says of MPEG audio must fit in the bytes it was given.
#include "platform/AudioProbe.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const audio::AudioProbe probe = audio::probeAudio(bytes);
    if ((probe.kind == audio::AudioKind::Mpeg) != probe.mpeg.has_value())
        __builtin_trap();
    if (probe.kind != audio::AudioKind::Unknown && audio::audioKindName(probe.kind).isEmpty())
        __builtin_trap();
    if (const auto &m = probe.mpeg) {
        // Every frame is longer than its four-byte header.
        if (m->layer < 1 || m->layer > 3 || m->sampleRate < 8000 || m->sampleRate > 48000 || m->channels < 1
            || m->channels > 2 || m->frames < 0 || m->frames * 4 > qint64(size) || !std::isfinite(m->seconds)
            || m->seconds < 0 || m->kbps < 0 || m->kbps > 448)
            __builtin_trap();
    }
    return 0;
}
