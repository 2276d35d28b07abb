/*
 * Tests audio conversion and probing end to end. Generated tones in several formats are written to
 * one temporary folder and converted with audio::shellSound or shellSoundFromFile. The resulting
 * MP3 is then checked by audio::probeAudio for layer, rate, channels, bitrate and a length within
 * 50 ms. Other cases cover trimming and fading through SoundCut, passing a whole MP3 through
 * unchanged, refusing bad input, and the probe's recognition of kinds and frame counts. The tone
 * and mp3Of helpers stop the whole run with qFatal when a fixture cannot be made, because every
 * later check depends on it.
 */
#include "platform/AudioConvert.h"
#include "platform/AudioProbe.h"
#include "support/Tones.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using audio::AudioKind;

// Needed so AudioKind can be a QTest data column and go through QFETCH and QCOMPARE.
Q_DECLARE_METATYPE(AudioKind)

namespace {

// The root mean square of `frames` frames from `first`, all channels together.
double rms(const std::vector<float> &samples, int channels, std::size_t first, std::size_t frames)
{
    double sum = 0;
    std::size_t n = 0;
    // Samples are interleaved, so frame 4410 of a stereo stream starts at sample 8820; the bound
    // on samples.size() lets a window that runs past the end average fewer samples instead of
    // reading out of range.
    for (std::size_t i = first * std::size_t(channels); i < (first + frames) * std::size_t(channels) && i < samples.size();
         ++i, ++n)
        sum += double(samples[i]) * samples[i];
    // A window wholly past the end gives n == 0, and 0 is returned rather than dividing by zero.
    return n ? std::sqrt(sum / double(n)) : 0;
}

} // namespace

// Every case shares one temporary folder, which lives as long as the test object, so each case
// names its files differently.
class TstSound : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Uses qFatal rather than QVERIFY, because QVERIFY returns void and cannot be used in a
    // function that returns a QString.
    QString tone(const QString &name, int format, double seconds, int rate = 44100, int channels = 2)
    {
        const QString path = m_dir.filePath(name);
        if (!tones::write(path, format, seconds, rate, channels))
            qFatal("cannot write the tone %s", qPrintable(name));
        return path;
    }

    // The MP3 made of `source`, written beside it as NAME.mp3.
    QString mp3Of(const QString &source, const audio::SoundCut &cut = {})
    {
        const audio::ShellSound sound = audio::shellSoundFromFile(source, cut);
        if (!sound.ok())
            qFatal("%s", qPrintable(sound.error));
        // The suffix is appended to the whole name, so "keep.wav" gives "keep.wav.mp3".
        const QString path = source + QStringLiteral(".mp3");
        QFile f(path);
        // A short write counts as a failure as well as a failed open.
        if (!f.open(QIODevice::WriteOnly) || f.write(sound.mp3) != sound.mp3.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Runs once before all cases; if it fails, no case runs.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Every common kind becomes MPEG-1 layer III at the shell's rate, of the source's length.
    void convertsToShellMp3_data()
    {
        // The rows cover each source kind, rates other than 44.1 kHz, mono and six channels.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<AudioKind>("kind");
        QTest::newRow("wav stereo") << tones::kWav << 44100 << 2 << 1.0 << AudioKind::Wave;
        QTest::newRow("flac mono 48k") << tones::kFlac << 48000 << 1 << 1.5 << AudioKind::Flac;
        QTest::newRow("vorbis 22k") << tones::kVorbis << 22050 << 2 << 0.7 << AudioKind::Vorbis;
        QTest::newRow("opus") << tones::kOpus << 48000 << 2 << 0.8 << AudioKind::Opus;
        QTest::newRow("wav 96k") << tones::kWav << 96000 << 2 << 0.5 << AudioKind::Wave;
        QTest::newRow("wav six channels") << tones::kWav << 44100 << 6 << 0.5 << AudioKind::Wave;
    }
    void convertsToShellMp3()
    {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(double, seconds);
        QFETCH(AudioKind, kind);
        // The data tag makes the file name unique per row, for example "wav stereo.src".
        const QString source = tone(QStringLiteral("%1.src").arg(QTest::currentDataTag()), format, seconds, rate, channels);
        const QByteArray bytes = tones::bytes(source);
        // Checks that the fixture is the intended kind before converting, so a bad tone is not
        // mistaken for a conversion fault.
        QCOMPARE(audio::probeAudio(bytes).kind, kind);
        QVERIFY(audio::readAudioInfo(bytes).ok());

        const audio::ShellSound sound = audio::shellSound(bytes);
        QVERIFY2(sound.ok(), qPrintable(sound.error));
        // None of these sources is MP3, so each one must have been encoded.
        QVERIFY(sound.converted);
        const audio::AudioProbe probe = audio::probeAudio(sound.mp3);
        QCOMPARE(probe.kind, AudioKind::Mpeg);
        QCOMPARE(probe.mpeg->layer, 3);
        QCOMPARE(probe.mpeg->sampleRate, audio::kShellSampleRate);
        // Mono stays mono; every other count, six channels included, is expected as two channels.
        QCOMPARE(probe.mpeg->channels, channels == 1 ? 1 : 2);
        QCOMPARE(probe.mpeg->kbps, channels == 1 ? audio::kShellMonoKbps : audio::kShellStereoKbps);
        // Both the length measured from the frames and sound.seconds may differ from the source by
        // at most 50 ms.
        QVERIFY2(std::abs(probe.mpeg->seconds - seconds) <= 0.05, qPrintable(QString::number(probe.mpeg->seconds)));
        QVERIFY(std::abs(sound.seconds - seconds) <= 0.05);
    }

    // A whole MP3 is the shell's as it is; cut, it is encoded again.
    void mp3KeptByteForByteUnlessCut()
    {
        // The MP3 comes from converting a one-second WAV, so its expected length is 1.0 s.
        const QString mp3 = mp3Of(tone(QStringLiteral("keep.wav"), tones::kWav, 1.0));
        QByteArray bytes = tones::bytes(mp3);
        // A tag before the frames: a title, then padding.
        bytes.prepend(QByteArray("ID3\x03\0\0\0\0\0\x40" "TIT2\0\0\0\x05\0\0\0tune", 25) + QByteArray(49, '\0'));
        // The tag is part of the expected bytes, so kept.mp3 must include it unchanged, while the
        // probe still measures only the frames behind it.
        const audio::ShellSound kept = audio::shellSound(bytes);
        QVERIFY(kept.ok());
        QVERIFY(!kept.converted);
        QCOMPARE(kept.mp3, bytes);
        QVERIFY(std::abs(audio::probeAudio(bytes).mpeg->seconds - 1.0) <= 0.05);

        // Any cut forces re-encoding; keeping 0.25 s to 0.75 s gives 0.5 s.
        const audio::ShellSound cut = audio::shellSound(bytes, {0.25, 0.75, 0});
        QVERIFY2(cut.ok(), qPrintable(cut.error));
        QVERIFY(cut.converted);
        QVERIFY(std::abs(audio::probeAudio(cut.mp3).mpeg->seconds - 0.5) <= 0.05);
    }

    // The source is 2.0 s long. "start only" keeps 0.5 s to the end, that is 1.5 s. An end of 9.0
    // s is held to the 2.0 s of sound.
    void trimKeepsWhatIsAsked_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end"); // negative: to the end
        QTest::addColumn<double>("expected");
        QTest::newRow("both ends") << 0.3 << 1.1 << 0.8;
        QTest::newRow("start only") << 0.5 << -1.0 << 1.5;
        QTest::newRow("end past the sound") << 0.0 << 9.0 << 2.0;
    }
    void trimKeepsWhatIsAsked()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, expected);
        // Static, so the FLAC is written once and reused by every row; its file stays in m_dir for
        // the whole run.
        static const QString source = tone(QStringLiteral("trim.flac"), tones::kFlac, 2.0);
        audio::SoundCut cut;
        cut.start = start;
        // A negative end leaves cut.end unset, so the cut runs to the end of the sound.
        if (end >= 0)
            cut.end = end;
        const audio::ShellSound sound = audio::shellSoundFromFile(source, cut);
        QVERIFY2(sound.ok(), qPrintable(sound.error));
        QVERIFY(std::abs(audio::probeAudio(sound.mp3).mpeg->seconds - expected) <= 0.05);
    }

    // The fade-out ends in silence and leaves the start alone.
    void fadeOutEndsInSilence()
    {
        const QString source = tone(QStringLiteral("fade.wav"), tones::kWav, 1.0);
        // Start at 0, no end, and a 0.5 s fade on a 1 s tone.
        const QString faded = mp3Of(source, {0, std::nullopt, 0.5});
        int channels = 0;
        const std::vector<float> samples = tones::decode(faded, &channels);
        QVERIFY(!samples.empty());
        // Whole frames, taken from the interleaved count and the channel count that decode
        // reported.
        const std::size_t frames = samples.size() / std::size_t(channels);
        // At 44.1 kHz this window is 0.1 s to 0.2 s, well before the fade begins.
        const double start = rms(samples, channels, 4410, 4410);
        const double nearEnd = rms(samples, channels, frames - 2205, 1100); // 50 to 25 ms before the end
        QVERIFY2(start > 0.3, qPrintable(QString::number(start)));
        // The level near the end must drop below 15 % of the early level; with start 0.5, nearEnd
        // must be under 0.075.
        QVERIFY2(nearEnd < start * 0.15, qPrintable(QString::number(nearEnd)));
    }

    // The rows are: no bytes, text, the first 20 bytes of a WAV, and a 5 s start on a 0.2 s sound.
    void badSourcesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("start");
        QTest::newRow("empty") << QByteArray() << 0.0;
        QTest::newRow("text") << QByteArray("not a sound at all, only words").repeated(20) << 0.0;
        QTest::newRow("cut wav header") << tones::bytes(tone(QStringLiteral("cut.wav"), tones::kWav, 0.2)).left(20) << 0.0;
        QTest::newRow("start past the end") << tones::bytes(tone(QStringLiteral("short.wav"), tones::kWav, 0.2)) << 5.0;
    }
    void badSourcesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, start);
        // No end and no fade, so only the bytes and the start decide the refusal.
        const audio::ShellSound sound = audio::shellSound(bytes, {start, std::nullopt, 0});
        QVERIFY(!sound.ok());
        QVERIFY(!sound.error.isEmpty());
        // A refusal must carry an error message and no MP3 bytes.
        QVERIFY(sound.mp3.isEmpty());
    }

    void fileErrorsAreSaid()
    {
        QVERIFY(!audio::shellSoundFromFile(m_dir.filePath(QStringLiteral("missing.wav"))).ok());
        // Passing a folder must fail just as a missing file does.
        QVERIFY(!audio::shellSoundFromFile(m_dir.path()).ok()); // a folder
    }

    // What the probe takes for MPEG audio: frames that follow each other, not one lone sync.
    void probeRecognisesKinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<AudioKind>("kind");
        const QByteArray frameHeader("\xFF\xFB\x90\x64", 4); // MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes
        QTest::newRow("ogg opus") << (QByteArray("OggS") + QByteArray(24, '\0') + "OpusHead") << AudioKind::Opus;
        QTest::newRow("aiff") << QByteArray("FORM\0\0\0\0AIFF", 12) << AudioKind::Aiff;
        QTest::newRow("m4a") << QByteArray("\0\0\0\x20" "ftypM4A ", 12) << AudioKind::Mp4;
        // Each header is followed by 413 zero bytes, so the second header sits exactly 417 bytes
        // on, where the first frame's length puts it.
        QTest::newRow("two frames") << (frameHeader + QByteArray(413, '\0') + frameHeader + QByteArray(413, '\0'))
                                    << AudioKind::Mpeg;
        // A single header with no valid frame after it must not be taken for MPEG.
        QTest::newRow("lone sync in junk") << (QByteArray(100, 'a') + frameHeader + QByteArray(600, 'b'))
                                           << AudioKind::Unknown;
        QTest::newRow("bad header") << QByteArray("\xFF\xFF\xFF\xFF", 4).repeated(200) << AudioKind::Unknown;
        QTest::newRow("huge id3 size") << QByteArray("ID3\x04\0\0\x7F\x7F\x7F\x7F", 10) << AudioKind::Unknown;
    }
    void probeRecognisesKinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(AudioKind, kind);
        QCOMPARE(audio::probeAudio(bytes).kind, kind);
    }

    // Two 128 kbit/s frames of 1152 samples at 44.1 kHz.
    void probeMeasuresFrames()
    {
        const QByteArray header("\xFF\xFB\x90\x64", 4);
        const QByteArray frames = (header + QByteArray(413, '\0')).repeated(2);
        // A 128-byte trailer of "TAG" and 125 spaces follows the frames; the count must stay at 2,
        // so the trailer is not read as a frame.
        const audio::AudioProbe probe = audio::probeAudio(frames + QByteArray("TAG") + QByteArray(125, ' '));
        QCOMPARE(probe.mpeg->frames, 2);
        QCOMPARE(probe.mpeg->kbps, 128);
        QCOMPARE(probe.mpeg->channels, 2);
        // 2 × 1152 / 44100 ≈ 0.0522 s.
        QVERIFY(std::abs(probe.mpeg->seconds - 2 * 1152.0 / 44100) < 1e-9);
    }
};

// Creates a QCoreApplication only; no GUI is needed.
QTEST_GUILESS_MAIN(TstSound)
#include "tst_sound.moc"
