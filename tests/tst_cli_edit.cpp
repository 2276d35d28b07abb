/*
 * Tests the tool's edit command. A chain of options applied to a collection skin must, after a
 * save and a reopen, give the same canvases as the same calls made directly on a SkinModel. Each
 * bad option must make the run exit 1 with one error line and write neither the output folder nor
 * the render. Options must apply in the order given, and sounds of other kinds must be converted
 * to MP3 on save, with check flagging a WAV stored under an .mp3 name. Pictures are synthetic
 * gradients, so any shift, flip or crop changes their pixels.
 */
#include "editors/ComponentEditing.h"
#include "library/LoadSkinComponents.h"
#include "platform/WebAddresses.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/BuiltSkins.h"
#include "support/CliRun.h"
#include "support/TestData.h"
#include "support/Tones.h"
#include "platform/AudioProbe.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace editors;

namespace {

using builtskins::collectionSkin;
using builtskins::data;
using builtskins::open;

// Each channel depends on position modulo 256, e.g. pixel (1, 2) is (3, 10, 3), so a move by even
// one row or column changes the image that the comparisons see.
QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3) % 256, (y * 5) % 256, (x + y) % 256));
    }
    return image;
}

} // namespace

class TstCliEdit : public QObject
{
    Q_OBJECT
private slots:
    void editedSkinReopensWithTheSamePictures();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
    void operationsApplyInTheOrderGiven();
    void soundsAreSavedAsMp3sTheShellPlays();
};

void TstCliEdit::editedSkinReopensWithTheSamePictures()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    const QString photo = root + QStringLiteral("photo.bmp");
    const QString tall = root + QStringLiteral("tall.bmp");
    QVERIFY(gradient(QSize(400, 300)).save(photo, "BMP"));
    // mirrored() with its defaults flips top to bottom, so the picture's rows run in reverse order
    // from the gradient's.
    QVERIFY(gradient(QSize(256, 447)).mirrored().save(tall, "BMP"));
    QVERIFY(QImage(gradient(QSize(256, 24))).save(root + QStringLiteral("bar.bmp"), "BMP"));
    // A second bar beside bar.bmp, flipped left to right so that its pixels differ from bar.bmp's.
    QVERIFY(QImage(gradient(QSize(256, 24)).mirrored(true, false)).save(root + QStringLiteral("BARB.BMP"), "BMP"));
    const QString tune = root + QStringLiteral("tune.mp3");
    QVERIFY(QFile::copy(data(QStringLiteral("Collection/Lagon/startup.mp3")), tune));
    QVERIFY(QDir().mkpath(root + QStringLiteral("out")));

    // Applied in this order. The --sound and --pick shutdown options have no counterpart in the
    // direct calls below, because the sound files are compared by bytes further down.
    const QStringList operations{
        "--import", "desktop=" + photo, "--step", "desktop=7", "--move", "desktop=up", "--move", "desktop=right",
        "--dual-screen", "C", "--import", "c_file=" + tall, "--step", "c_file=3", "--move", "c_file=down",
        "--import", "qbmenu=" + root + "bar.bmp", "--swap-menu-bar", "on",
        "--pick", "client=Lagon", "--pick", "shutdown=Lagon", "--sound", "startup=" + tune,
        "--import-scaled", "logo=" + photo, "--centre", "logo",
    };
    // One run edits, saves to out/Edited and renders the edited skin as the editor window shows
    // it.
    const testdata::CliRun run = testdata::runCli(QStringList{"edit", collectionSkin("Aurore")} + operations
                                                  + QStringList{"--out", root + "out", "Edited", "--render", root + "edited.png",
                                                                "--window", "editor"});
    QVERIFY2(run.code == 0, qPrintable(run.err));

    // The same operations through the core functions.
    SkinModel expected;
    open(expected, collectionSkin("Aurore"));
    // importMenuBar receives only folders.defaults, while pickComponent receives both the
    // collection and the default folders.
    const Folders folders{data(QStringLiteral("Collection/")), data(QStringLiteral("Defaut/"))};
    const int desktop = skin::componentIndex("desktop.bmp");
    const int file = skin::componentIndex("c_file.bmp");
    QVERIFY(importPicture(expected, desktop, photo).ok());
    QVERIFY(setMoveStep(expected, desktop, 7).ok());
    QVERIFY(movePicture(expected, desktop, Direction::Up).ok());
    QVERIFY(movePicture(expected, desktop, Direction::Right).ok());
    QVERIFY(chooseDualScreenMode(expected, SkinModel::DualScreenMode::C).ok());
    QVERIFY(importPicture(expected, file, tall).ok());
    QVERIFY(setMoveStep(expected, file, 3).ok());
    QVERIFY(movePicture(expected, file, Direction::Down).ok());
    QVERIFY(importMenuBar(expected, root + "bar.bmp", folders.defaults).ok());
    QVERIFY(swapMenuBars(expected, true).ok());
    QVERIFY(pickComponent(expected, skin::componentIndex("client.bmp"), folders, "Lagon").ok());
    QVERIFY(importPictureScaled(expected, skin::componentIndex("logo.bmp"), photo).ok());
    QVERIFY(centrePicture(expected, skin::componentIndex("logo.bmp")).ok());

    SkinModel reopened;
    const QString saved = root + QStringLiteral("out/Edited/");
    QVERIFY(open(reopened, saved).ok());
    for (int i = 0; i < SkinModel::componentCount(); ++i) {
        // Menu-background components are left out of this comparison; every other component must
        // match pixel for pixel, and a failure names the component's file.
        if (skin::kComponents[std::size_t(i)].kind == skin::ComponentKind::MenuBackground)
            continue;
        QVERIFY2(reopened.canvas(i).image() == expected.canvas(i).image(), skin::kComponents[std::size_t(i)].file.data());
    }
    // The desktop shows the tall picture's rows 255 on, three rows further after the move.
    QCOMPARE(reopened.canvas(desktop).image(), gradient(QSize(256, 447)).mirrored().copy(0, 258, 256, 192));
    QCOMPARE(testdata::readAll(saved + QStringLiteral("startup.mp3")), testdata::readAll(tune)); // an MP3 as it was
    QCOMPARE(testdata::readAll(saved + QStringLiteral("shutdown.mp3")),
             testdata::readAll(data(QStringLiteral("Defaut/shutdown.mp3")))); // Lagon has none

    // The render shows the edited desktop on the bottom screen.
    const QImage render(root + QStringLiteral("edited.png"));
    // The render stacks two 256×192 screens, so the bottom screen begins at row 192 and desktop
    // pixel (2, 170) appears at (2, 362).
    QCOMPARE(render.size(), QSize(256, 384));
    QCOMPARE(render.pixel(2, 192 + 170), expected.canvas(desktop).image().pixel(2, 170));
}

void TstCliEdit::failuresWriteNothing_data()
{
    QTest::addColumn<QStringList>("operations");
    // PHOTO, BROKEN and TRUNCATED are placeholders, replaced by paths in the temporary folder once
    // it exists in the test body.
    QTest::newRow("unknown component") << QStringList{"--import", "wallpaper=PHOTO"};
    QTest::newRow("unreadable picture") << QStringList{"--import", "logo=BROKEN"};
    QTest::newRow("JPEG cut short") << QStringList{"--import", "logo=TRUNCATED"};
    QTest::newRow("move before an import") << QStringList{"--move", "logo=up"};
    QTest::newRow("bad direction") << QStringList{"--import", "logo=PHOTO", "--move", "logo=north"};
    QTest::newRow("step out of range") << QStringList{"--step", "logo=0"};
    QTest::newRow("bad mode") << QStringList{"--dual-screen", "D"};
    QTest::newRow("desktop in Mode B") << QStringList{"--dual-screen", "B", "--import", "desktop=PHOTO"};
    QTest::newRow("swap without a variant") << QStringList{"--swap-menu-bar", "on"};
    QTest::newRow("pick outside the collection") << QStringList{"--pick", "logo=../Collection"};
    QTest::newRow("missing bar") << QStringList{"--import", "qbmenu=/nonexistent/bar.bmp"};
    QTest::newRow("missing sound") << QStringList{"--sound", "startup=/nonexistent/a.mp3"};
    QTest::newRow("no sound in the file") << QStringList{"--sound", "startup=BROKEN"};
    QTest::newRow("trim ending before its start") << QStringList{"--trim", "startup=1:0.5"};
    QTest::newRow("trim past the sound") << QStringList{"--trim", "startup=60:"};
    QTest::newRow("negative fade") << QStringList{"--fade", "shutdown=-1"};
    QTest::newRow("unknown option") << QStringList{"--paint", "logo"};
}

void TstCliEdit::failuresWriteNothing()
{
    QFETCH(QStringList, operations);
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    QVERIFY(gradient(QSize(50, 50)).save(root + "photo.bmp", "BMP"));
    // A "BM" header with no picture data after it.
    QVERIFY(testdata::writeBytes(root + "broken.bmp", "BM no picture"));
    // Decodes with a grey lower half: a damaged picture all the same.
    QVERIFY(gradient(QSize(64, 64)).save(root + "whole.jpg", "JPEG"));
    const QByteArray jpeg = testdata::readAll(root + "whole.jpg");
    // Half of a valid JPEG's bytes.
    QVERIFY(testdata::writeBytes(root + "truncated.jpg", jpeg.left(jpeg.size() / 2)));
    QVERIFY(QDir().mkpath(root + "out"));
    for (QString &op : operations) {
        op.replace("PHOTO", root + "photo.bmp");
        op.replace("BROKEN", root + "broken.bmp");
        op.replace("TRUNCATED", root + "truncated.jpg");
    }
    // Editing, saving and rendering all happen in one run, so a failing option must stop the save
    // and the render as well.
    const testdata::CliRun run = testdata::runCli(QStringList{"edit", collectionSkin("Lagon")} + operations
                                                  + QStringList{"--out", root + "out", "X", "--render", root + "x.png"});
    QCOMPARE(run.code, 1);
    // One line of ours; the image reader may have warned before it.
    QStringList ours = run.err.split('\n', Qt::SkipEmptyParts);
    // Lines from Qt's image-reading logging category are dropped; what remains must be exactly one
    // line.
    ours.removeIf([](const QString &line) { return line.startsWith("qt.gui.imageio"); });
    QCOMPARE(ours.size(), 1);
    // No partial output: the output folder stays empty and no render file is written.
    QVERIFY(QDir(root + "out").isEmpty());
    QVERIFY(!QFile::exists(root + "x.png"));
}

// The same options in another order give another skin: the last --set of a key wins, and an
// operation given as --name=value keeps its place among the others.
void TstCliEdit::operationsApplyInTheOrderGiven()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // In "First" the later --set Title=First overrides the earlier --set=Title=Second despite the
    // --pick between them; in "Second" the order is reversed, so the title is Second. Each output
    // folder is named after the title it must hold.
    for (const auto &[name, order] : {std::pair{"First", QStringList{"--set=Title=Second", "--pick", "client=Lagon", "--set", "Title=First"}},
                                      std::pair{"Second", QStringList{"--set", "Title=First", "--set=Title=Second"}}}) {
        const testdata::CliRun run = testdata::runCli(QStringList{"edit", collectionSkin("Aurore")} + order
                                                      + QStringList{"--out", root, QLatin1String(name)});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        // Either letter case of the .ini extension counts, and exactly one such file must exist.
        const QStringList ini = QDir(root + QLatin1String(name)).entryList({"*.ini", "*.INI"}, QDir::Files);
        QCOMPARE(ini.size(), 1);
        const testdata::CliRun read = testdata::runCli({"ini-read", root + QLatin1String(name) + '/' + ini.first()});
        // ini-read must print the Title line first.
        QVERIFY2(read.out.startsWith(QStringLiteral("Title=%1\n").arg(QLatin1String(name))), qPrintable(read.out.left(40)));
    }
}

// Sounds of other kinds are converted at save and named with --verbose; a WAV renamed
// startup.mp3 is named by check, and a save mends it.
void TstCliEdit::soundsAreSavedAsMp3sTheShellPlays()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    const QString wav = root + "tone.wav";
    const QString flac = root + "tone.flac";
    // A 1.0 s WAV and a 0.6 s FLAC.
    QVERIFY(tones::write(wav, tones::kWav, 1.0) && tones::write(flac, tones::kFlac, 0.6, 48000, 1));
    const testdata::CliRun saved =
        testdata::runCli({"edit", collectionSkin("Lagon"), "--sound", "startup=" + wav, "--sound", "shutdown=" + flac,
                          "--trim", "shutdown=0.1:", "--fade", "shutdown=0.2", "--out", root, "Sounds", "--verbose"});
    QVERIFY2(saved.code == 0, qPrintable(saved.err));
    QVERIFY2(saved.out.contains("startup.mp3 : " + QDir::toNativeSeparators(wav) + " (converted to MP3)"), qPrintable(saved.out));
    QVERIFY(saved.out.contains("shutdown.mp3 : " + QDir::toNativeSeparators(flac) + " (converted to MP3)"));
    for (const auto &[file, seconds] : {std::pair{"startup.mp3", 1.0}, std::pair{"shutdown.mp3", 0.5}}) {
        const audio::AudioProbe probe = audio::probeAudio(testdata::readAll(root + "Sounds/" + file));
        QCOMPARE(probe.kind, audio::AudioKind::Mpeg);
        // Each length may differ from the expected one by at most 0.05 s.
        QVERIFY2(std::abs(probe.mpeg->seconds - seconds) <= 0.05, file);
    }
    // The converted sounds raise nothing in check.
    QCOMPARE(testdata::runCli({"check", root + "Sounds"}).code, 0);

    // The shell cannot play a renamed WAV; check says so, and a save converts it.
    QVERIFY(QFile::remove(root + "Sounds/startup.mp3") && QFile::copy(wav, root + "Sounds/startup.mp3"));
    const testdata::CliRun checked = testdata::runCli({"check", "--json", root + "Sounds"});
    // Exit code 4 goes with this shell problem; the JSON lists exactly one entry, for startup.mp3,
    // which reports that it plays no sound, names WAV and is marked as mended.
    QCOMPARE(checked.code, 4);
    const QJsonArray shell = QJsonDocument::fromJson(checked.out.toUtf8()).object()["shell"].toArray();
    QCOMPARE(shell.size(), 1);
    QCOMPARE(shell[0]["file"].toString(), QString("startup.mp3"));
    QCOMPARE(shell[0]["effect"].toString(), QString("plays-no-sound"));
    QVERIFY(shell[0]["what"].toString().contains("WAV"));
    QVERIFY(shell[0]["mended"].toBool());
    const testdata::CliRun mended = testdata::runCli({"save", root + "Sounds", root, "Mended"});
    QVERIFY2(mended.code == 0, qPrintable(mended.err));
    // After the save converts the file, check exits 0 again.
    QCOMPARE(testdata::runCli({"check", root + "Mended"}).code, 0);
}

QTEST_GUILESS_MAIN(TstCliEdit)
#include "tst_cli_edit.moc"
