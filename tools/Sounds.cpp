/*
 * Synthesises a skin's start-up and shut-down chimes as in-memory WAV files. forStyle picks a
 * timbre and a list of MIDI keys from the style's scenery, and arpeggio turns them into timed
 * notes. render sums decaying sine partials, adds three feedback echoes, scales the peak to 0.8
 * and fades out the last tenth of a second. wav then packs the floats as 16-bit mono PCM behind a
 * 44-byte header.
 */
#include "Sounds.h"

#include <QtEndian>

#include <cstring>

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {

// Shared by render for time steps and by wav for the header's rate fields, so the two always
// agree.
constexpr int kRate = 44100;

// A partial sounds at ratio times the note frequency, and its 1/e time is the note's decay divided
// by faster, so faster 2 dies away twice as quickly.
struct Partial {
    double ratio;  // of the note's frequency
    double amp;
    double faster; // how much faster than the fundamental it dies away
};

struct Note {
    double freq;
    double start; // seconds
    double decay; // seconds for the fundamental to fall to 1/e
    double gain;
};

// Every note shares one timbre, and seconds fixes the buffer length for all of them.
struct Tune {
    std::vector<Partial> timbre;
    std::vector<Note> notes;
    double seconds;
};

// Equal-tempered pitch with key 69 at 440 Hz; key 72 gives 440·2^(3/12) ≈ 523.25 Hz and key 81
// gives 880 Hz.
double midi(int n)
{
    return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

const std::vector<Partial> kBell = {{1, 1.0, 1}, {2, 0.35, 1.6}, {3, 0.14, 2.2}, {4.2, 0.05, 3}};
const std::vector<Partial> kMellow = {{1, 1.0, 1}, {2, 0.22, 1.5}, {3, 0.05, 2}};
const std::vector<Partial> kGlass = {{1, 1.0, 1}, {2.76, 0.26, 1.8}, {5.4, 0.09, 2.8}, {8.9, 0.03, 4}};

// Notes one after another from `first`, each `step` seconds after the previous one,
// the last one held longer.
Tune arpeggio(const std::vector<Partial> &timbre, const std::vector<int> &keys, double step, double seconds)
{
    // Note i starts at i·step; notes before the last get decay 0.3 s and gain 0.5+0.05·i, and the
    // last gets 0.55 s and 0.8. Four keys at step 0.16 start at 0, 0.16, 0.32 and 0.48 s with
    // gains 0.5, 0.55, 0.6 and 0.8.
    Tune t{timbre, {}, seconds};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool last = i + 1 == keys.size();
        t.notes.push_back({midi(keys[i]), i * step, last ? 0.55 : 0.3, last ? 0.8 : 0.5 + 0.05 * i});
    }
    return t;
}

std::vector<float> render(const Tune &tune)
{
    // The sample count is truncated, so 1.6 s gives 70560 samples.
    const int n = int(tune.seconds * kRate);
    std::vector<float> dry(std::size_t(n), 0.0f);
    const double attack = 0.006;
    for (const Note &note : tune.notes) {
        // Each note rings until the end of the buffer rather than being cut off, and its
        // exponential decay makes it fade.
        const int first = int(note.start * kRate);
        for (int i = first; i < n; ++i) {
            const double t = double(i - first) / kRate;
            // A 6 ms linear attack keeps the onset from clicking; at 3 ms the rise is 0.5.
            const double rise = std::min(1.0, t / attack);
            double v = 0;
            for (const Partial &p : tune.timbre)
                v += p.amp * std::exp(-t * p.faster / note.decay) * std::sin(2 * M_PI * note.freq * p.ratio * t);
            dry[std::size_t(i)] += float(note.gain * rise * v);
        }
    }
    // a small room: three feedback echoes mixed under the dry sound
    std::vector<float> out = dry;
    // Each delay is a comb filter in which every repeat is 0.35 of the one before; 0.037 s gives d
    // = 1631 samples. Each of the three is added at 0.12 onto the dry copy.
    for (const double delay : {0.037, 0.053, 0.071}) {
        const int d = int(delay * kRate);
        std::vector<float> echo(dry.size(), 0.0f);
        for (std::size_t i = std::size_t(d); i < dry.size(); ++i)
            echo[i] = dry[i - std::size_t(d)] + 0.35f * echo[i - std::size_t(d)];
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += 0.12f * echo[i];
    }
    float peak = 0;
    for (const float v : out)
        peak = std::max(peak, std::abs(v));
    // The fade covers the last 4410 samples, scaled by (n−i)/fade down to 1/4410. The 1e-6 floor
    // keeps a silent buffer from dividing by zero.
    const int fade = kRate / 10;
    for (int i = 0; i < n; ++i) {
        float g = 0.8f / std::max(peak, 1e-6f);
        if (i >= n - fade)
            g *= float(n - i) / fade;
        out[std::size_t(i)] *= g;
    }
    return out;
}

QByteArray wav(const std::vector<float> &samples)
{
    // Each sample takes two bytes, placed after the 44-byte header.
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out(44 + int(dataBytes), '\0');
    char *d = out.data();
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, d + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, d + at); };
    std::memcpy(d, "RIFF", 4);
    // The RIFF size counts everything after its own first 8 bytes: 36 header bytes plus the data.
    put32(4, 36 + dataBytes);
    std::memcpy(d + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, kRate);
    // Byte rate is 88200, with a 2-byte block align and 16 bits per sample, all for one channel.
    put32(28, kRate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(d + 36, "data", 4);
    put32(40, dataBytes);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Samples are clamped to [-1, 1] before scaling, so a value past full scale saturates at
        // ±32767 instead of wrapping.
        const auto v = qint16(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        qToLittleEndian(v, d + 44 + 2 * i);
    }
    return out;
}

} // namespace

std::vector<Sound> forStyle(const Style &style)
{
    Tune up, down;
    // The scenery chooses the timbre, the keys, the step and the length; up becomes the start-up
    // chime and down the shut-down one.
    switch (style.scenery) {
    case Scenery::Dusk: // C major, bell-like
        up = arpeggio(kBell, {72, 76, 79, 84}, 0.16, 1.6);
        down = arpeggio(kBell, {79, 76, 72, 67}, 0.17, 1.4);
        break;
    case Scenery::Sunrise: // F major seventh, soft and warm
        up = arpeggio(kMellow, {65, 69, 72, 76, 77}, 0.13, 1.6);
        down = arpeggio(kMellow, {77, 72, 69, 65}, 0.16, 1.4);
        break;
    case Scenery::Lagoon: // D pentatonic, glassy
        up = arpeggio(kGlass, {74, 76, 81, 83, 86}, 0.12, 1.5);
        down = arpeggio(kGlass, {86, 81, 76, 74}, 0.15, 1.3);
        break;
    }
    std::vector<Sound> result;
    // The check uses the MP3 names found in the skin, while the output is named .wav.
    if (!style.omitted.contains(QStringLiteral("startup.mp3")))
        result.push_back({QStringLiteral("startup.wav"), wav(render(up))});
    if (!style.omitted.contains(QStringLiteral("shutdown.mp3")))
        result.push_back({QStringLiteral("shutdown.wav"), wav(render(down))});
    return result;
}

} // namespace sounds
