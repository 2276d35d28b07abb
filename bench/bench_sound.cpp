// Converting a sound for the handheld: 10 s of CD-quality WAV (44.1 kHz, 16-bit stereo) read,
// decoded and encoded to the shell's MP3, beside the floor of the encoder alone given the same
// samples already decoded, at the same settings, in the same run. Aim: within 1.5x.
//
// BM_ConvertToFloor is the figure to read: each iteration times one of each, in turns; its
// `ratio` counter is the conversion's total time over the encoder's.
#include "BenchSupport.h"
#include "platform/AudioConvert.h"
#include "platform/AudioProbe.h"

#include <QElapsedTimer>

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 10;
constexpr int kFrames = kRate * kSeconds;

// Two tones, one a channel, with a little noise so the encoder has work like music's.
struct Tone {
    std::vector<float> left, right;
    QByteArray wav;
};

void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8));
}

void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}

const Tone &tone()
{
    static const Tone t = [] {
        Tone t;
        t.left.resize(kFrames);
        t.right.resize(kFrames);
        quint32 noise = 12345;
        for (int i = 0; i < kFrames; ++i) {
            noise = noise * 1664525u + 1013904223u;
            const float n = float(int(noise >> 16) - 32768) / 32768.0f * 0.05f;
            t.left[std::size_t(i)] = 0.4f * float(std::sin(2 * M_PI * 440 * i / kRate)) + n;
            t.right[std::size_t(i)] = 0.4f * float(std::sin(2 * M_PI * 660 * i / kRate)) - n;
        }
        // What the encoder is given is what the decoder reads back from the WAV.
        const quint32 dataBytes = quint32(kFrames) * 4;
        t.wav.append("RIFF");
        put32(t.wav, 36 + dataBytes);
        t.wav.append("WAVEfmt ");
        put32(t.wav, 16);
        put16(t.wav, 1);
        put16(t.wav, 2);
        put32(t.wav, kRate);
        put32(t.wav, kRate * 4);
        put16(t.wav, 4);
        put16(t.wav, 16);
        t.wav.append("data");
        put32(t.wav, dataBytes);
        for (int i = 0; i < kFrames; ++i) {
            for (std::vector<float> *c : {&t.left, &t.right}) {
                const auto s = qint16(std::lrint(std::clamp((*c)[std::size_t(i)], -1.0f, 1.0f) * 32767));
                put16(t.wav, quint16(s));
                (*c)[std::size_t(i)] = float(s) / 32768.0f;
            }
        }
        return t;
    }();
    return t;
}

// The encoder alone, at the conversion's settings, in blocks as the conversion feeds it.
qint64 encodeAlone(const Tone &t)
{
    lame_global_flags *lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, audio::kShellSampleRate);
    lame_set_num_channels(lame, 2);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, audio::kShellStereoKbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    lame_init_params(lame);
    constexpr int kChunk = 4096;
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    QByteArray out;
    for (int at = 0; at < kFrames; at += kChunk) {
        const int n = std::min(kChunk, kFrames - at);
        const int bytes = lame_encode_buffer_ieee_float(lame, t.left.data() + at, t.right.data() + at, n,
                                                        buffer.data(), int(buffer.size()));
        out.append(reinterpret_cast<const char *>(buffer.data()), bytes);
    }
    const int flushed = lame_encode_flush(lame, buffer.data(), int(buffer.size()));
    out.append(reinterpret_cast<const char *>(buffer.data()), flushed);
    lame_close(lame);
    return out.size();
}

void BM_ConvertToFloor(benchmark::State &state)
{
    const Tone &t = tone();
    std::int64_t convertNs = 0, floorNs = 0, n = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        std::int64_t iterationNs = 0;
        for (int step = 0; step < 2; ++step) {
            const bool floorNow = (step == 0) == (n % 2 == 0);
            timer.start();
            if (floorNow) {
                benchmark::DoNotOptimize(encodeAlone(t));
                floorNs += timer.nsecsElapsed();
                iterationNs += timer.nsecsElapsed();
            } else {
                const audio::ShellSound sound = audio::shellSound(t.wav);
                if (!sound.ok()) {
                    state.SkipWithError(qPrintable(sound.error));
                    return;
                }
                benchmark::DoNotOptimize(sound.mp3.size());
                convertNs += timer.nsecsElapsed();
                iterationNs += timer.nsecsElapsed();
            }
        }
        state.SetIterationTime(double(iterationNs) / 1e9);
        ++n;
    }
    bench::reportAgainstFloor(state, "convert_us", convertNs, floorNs, n);
}

void BM_ConvertWav(benchmark::State &state)
{
    const Tone &t = tone();
    for (auto _ : state)
        benchmark::DoNotOptimize(audio::shellSound(t.wav).mp3.size());
}

// The probe a check runs on every opened skin's sounds: 10 s of MP3.
void BM_ProbeMp3(benchmark::State &state)
{
    const QByteArray mp3 = audio::shellSound(tone().wav).mp3;
    for (auto _ : state)
        benchmark::DoNotOptimize(audio::probeAudio(mp3).mpeg->frames);
}

} // namespace

BENCHMARK(BM_ConvertToFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertWav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProbeMp3)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
