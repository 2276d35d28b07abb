/*
 * Tests `EditHistory`, the undo stack over a `SkinModel`. Each test loads a collection skin and
 * wraps editor calls in `history.record()`, or in `begin()` and `commit()`. It then compares
 * whole-document snapshots across undo and redo. A shared table of operations drives two tests.
 * Applied alone, each operation must change the document, undo exactly back to the earlier
 * snapshot and redo exactly to the later one. Stacked all together, they must unwind to the opened
 * skin, whose saved folder then matches a fresh save byte for byte. The remaining tests cover
 * edits that record no step, keystrokes and gestures merging into one step, step names, clearing,
 * and the step-count and byte limits.
 */
#include "editors/ColourEditor.h"
#include "editors/CommandsIcons.h"
#include "editors/ComponentEditing.h"
#include "editors/EditHistory.h"
#include "editors/MenuBackgroundEditor.h"
#include "editors/WindowRectEditor.h"
#include "i18n/InterfaceTexts.h"
#include "library/LoadSkinComponents.h"
#include "library/WriteSkinFolder.h"
#include "platform/ScriptedServices.h"
#include "platform/WebAddresses.h"
#include "skin/SkinComponents.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace editors;
using Mode = SkinModel::DualScreenMode;

namespace {

// Component indices are looked up once by file name and used as the targets of the picture edits.
const int kLogo = skin::componentIndex("logo.bmp");
const int kFile = skin::componentIndex("c_file.bmp");
const int kDesktop = skin::componentIndex("desktop.bmp");
const int kClient = skin::componentIndex("client.bmp");

// Both paths end in a slash because callers append file and folder names directly.
QString defaults() { return testdata::sourceData() + QStringLiteral("/Defaut/"); }
QString collection() { return testdata::sourceData() + QStringLiteral("/Collection/"); }
// The pair passed to `pickComponent`: the collection folder first, the defaults folder second.
Folders folders() { return {collection(), defaults()}; }
QString latin(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// Opens a skin the same way for every test. The source folder and skin.ini path are set first,
// then `LoadSkinComponents` fills the model, given the defaults folder and the program page.
void load(SkinModel &model, const QString &folder)
{
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    library::LoadSkinOptions options;
    options.defaultFolder = defaults();
    options.programPage = webaddress::programPage();
    library::LoadSkinComponents(model, options);
}

// A picture whose every pixel differs from its neighbours', written as a BMP.
QString writePattern(const QString &path, QSize size, int tag)
{
    // Red and green come from the coordinates modulo 256 and blue from `tag`. Pixel (300, 5) with
    // tag 1 is (44, 5, 1), so two patterns of the same size still differ.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, tag));
    }
    // A test cannot go on without its input picture, so the whole run stops.
    if (!image.save(path, "BMP"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The document whole, to compare before, after and undone.
using Document = SkinModel::Document;

// Returns the document by value, so later edits to the model leave the snapshot as it was.
Document snapshot(const SkinModel &model)
{
    return model.document();
}

// Which of the document's values differ (and the first component that does), or empty.
QString difference(const Document &a, const Document &b)
{
    // When the skins differ, the file name of the first differing component makes the failure
    // message point at a picture. If every component matches, the difference lies elsewhere in the
    // skin.
    if (!(a.skin == b.skin)) {
        for (std::size_t i = 0; i < a.skin.components.size(); ++i) {
            if (!(a.skin.components[i] == b.skin.components[i]))
                return latin(skin::kComponents[i].file);
        }
        return QStringLiteral("skin");
    }
    if (!(a.report == b.report))
        return QStringLiteral("load report");
    if (!(a.editing == b.editing))
        return QStringLiteral("editing state");
    return {};
}

// `QVERIFY2` returns from the calling function on failure, so the macro only works in void test
// functions. The do-while(false) makes it a single statement.
#define COMPARE_DOCUMENT(actual, expected)                                                       \
    do {                                                                                         \
        const QString difference_ = difference(actual, expected);                                \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_));                                \
    } while (false)

// One kind of operation: what sets it up (not recorded), then the action recorded.
struct Operation {
    // Also serves as the data row name and as the step text that `undoText` and `redoText` must
    // return.
    const char *name;
    // May be empty. The single-operation test runs it outside `record()`, while the chain test
    // records it together with the action as one step.
    std::function<void(SkinModel &, const QString &temp)> prepare;
    std::function<void(SkinModel &, const QString &temp)> action;
};

// Built once on first call and shared by both table-driven tests. The chain test applies the
// entries in table order, each on top of the previous ones, so the order matters there. Lambdas
// that need a picture write it into the temporary folder passed as `t`.
const std::vector<Operation> &operations()
{
    static const std::vector<Operation> table = {
        {"import", {}, [](SkinModel &m, const QString &t) {
             importPicture(m, kLogo, writePattern(t + QStringLiteral("/a.bmp"), {300, 250}, 1));
         }},
        {"scaled import", {}, [](SkinModel &m, const QString &t) {
             importPictureScaled(m, kClient, writePattern(t + QStringLiteral("/b.bmp"), {100, 40}, 2));
         }},
        {"move", [](SkinModel &m, const QString &t) {
             importPicture(m, kFile, writePattern(t + QStringLiteral("/c.bmp"), {300, 250}, 3));
         }, [](SkinModel &m, const QString &) { movePicture(m, kFile, Direction::Down); }},
        {"centre", [](SkinModel &m, const QString &t) {
             importPicture(m, kLogo, writePattern(t + QStringLiteral("/d.bmp"), {300, 250}, 4));
             // Moving the logo off-centre first gives `centrePicture` a change to make and undo.
             movePictureBy(m, kLogo, {-20, -7});
         }, [](SkinModel &m, const QString &) { centrePicture(m, kLogo); }},
        {"move step", {}, [](SkinModel &m, const QString &) { setMoveStep(m, kLogo, 7); }},
        {"collection pick", {}, [](SkinModel &m, const QString &) {
             pickComponent(m, kDesktop, folders(), QStringLiteral("Lagon"));
         }},
        // After the pick: in Mode C the desktop takes no pick.
        {"dual-screen mode C", {}, [](SkinModel &m, const QString &) { chooseDualScreenMode(m, Mode::C); }},
        {"bar swap", {}, [](SkinModel &m, const QString &) { swapMenuBars(m, !m.menuBarSwap().ticked); }},
        {"colour key", {}, [](SkinModel &m, const QString &) {
             // The new value only has to differ from the loaded skin's key.
             setColourKey(m, latin(skin::kIcoSelectKey), QStringLiteral("123456"));
         }},
        {"skin information", {}, [](SkinModel &m, const QString &) {
             setSettingText(m, QStringLiteral("Author"), QStringLiteral("Quelqu'un d'autre"));
         }},
        {"rectangle", {}, [](SkinModel &m, const QString &) {
             storeWindowRect(m, windowRectEntries().first(),
                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
         }},
        {"progress-bar width", {}, [](SkinModel &m, const QString &) {
             setProgressBarSize(m, ProgressBarSize::Small);
         }},
        {"commands import", {}, [](SkinModel &m, const QString &) {
             loadCommands(m, collection() + QStringLiteral("Lagon/"), defaults());
         }},
        {"icons import", {}, [](SkinModel &m, const QString &) {
             loadIcons(m, collection() + QStringLiteral("Lagon/ico/"), defaults());
         }},
        {"one command", {}, [](SkinModel &m, const QString &t) {
             importElement(m, ElementKind::Command, QStringLiteral("ADD"),
                           writePattern(t + QStringLiteral("/add.bmp"), {24, 15}, 5), defaults());
         }},
        {"menu background mode", {}, [](SkinModel &m, const QString &) {
             // Like the bar swap above, this flips whatever the current state is, so the action
             // always changes the document.
             setMenuBackgroundMode(m, m.menuBackgroundMode() == MenuBackgroundMode::PlainColour
                                          ? MenuBackgroundMode::Picture
                                          : MenuBackgroundMode::PlainColour);
         }},
        {"sound import", {}, [](SkinModel &m, const QString &) {
             importSound(m, Sound::Startup, collection() + QStringLiteral("Lagon/startup.mp3"));
         }},
        // Another skin's settings, with an address of its own: the address state is undone too.
        {"skin.ini import", {}, [](SkinModel &m, const QString &t) {
             // Lines end in CRLF. `QFile::write` returns -1 on error, which the `< 0` test
             // catches.
             const QString ini = t + QStringLiteral("/skin.ini");
             QFile file(ini);
             if (!file.open(QIODevice::WriteOnly)
                 || file.write("[skin]\r\nTitle=Autre\r\nAuthor=X\r\nURL=http://example.org/autre\r\n"
                               "PLM=QBX1 4.0\r\nsb_bg=123456\r\n") < 0)
                 qFatal("cannot write %s", qPrintable(ini));
             file.close();
             // `ReadSkinIni` is given no path, so the model's ini path is switched to the new file
             // first.
             m.setIniPath(ini);
             ReadSkinIni(m, defaults(), webaddress::programPage());
         }},
    };
    return table;
}

QString aurore() { return testdata::collectionSkin(QStringLiteral("Aurore")); }

// Saves the document as `name` below `parent`; the path of the skin folder.
QString save(const SkinModel &model, const QString &parent, const QString &name)
{
    // Built once and kept for every save in the run.
    static const InterfaceTexts texts = InterfaceTexts::builtIn();
    QDir().mkpath(parent);
    ScriptedServices services;
    // On failure only a warning is logged; callers treat an empty returned folder as failure.
    const library::SaveResult result = library::WriteSkinFolder(model, parent, name, {}, {services, texts, {}});
    if (!result.saved())
        qWarning("save failed: %s", qPrintable(result.error));
    return result.folder;
}

} // namespace

class TstUndo : public QObject
{
    Q_OBJECT

private slots:
    void eachOperationUndoesAndRedoes_data();
    void eachOperationUndoesAndRedoes();
    void chainUndoneToTheStartIsTheOpenedSkin();
    void nothingChangedRecordsNothing();
    void keystrokesMergeUntilFocusLeaves();
    void aGestureIsOneStep();
    void stepNamesFillTheirSubjects_data();
    void stepNamesFillTheirSubjects();
    void clearForgetsEverySteps();
    void stepLimitDropsTheOldest();
    void memoryBoundDropsTheOldest();
    void aPictureSharedByStepsCountsOnce();
};

// One data row per table entry, named after its operation and carrying its index.
void TstUndo::eachOperationUndoesAndRedoes_data()
{
    QTest::addColumn<int>("operation");
    for (std::size_t i = 0; i < operations().size(); ++i)
        QTest::newRow(operations()[i].name) << int(i);
}

// Runs one operation as the only step, then checks undo, redo and undo again against the before
// and after snapshots.
void TstUndo::eachOperationUndoesAndRedoes()
{
    QFETCH(int, operation);
    const Operation &op = operations()[std::size_t(operation)];
    QTemporaryDir temp;
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    // The setup runs before the snapshot and outside `record()`, so it belongs to "before" and not
    // to the step.
    if (op.prepare)
        op.prepare(model, temp.path());

    const Document before = snapshot(model);
    std::vector<int> announced;
    // Collects every component index the action announces, to check undo's report against it.
    connect(&model, &SkinModel::componentChanged, this, [&](int index) { announced.push_back(index); });
    // `record` runs the action and keeps it as one step. The count of 1 and the undo text confirm
    // that a single step named after the operation was stored.
    history.record(QString::fromLatin1(op.name), [&] { op.action(model, temp.path()); });
    const Document after = snapshot(model);
    QVERIFY2(!difference(after, before).isEmpty(), "the operation changed nothing");
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.undoText(), QString::fromLatin1(op.name));

    // Sorting and `std::unique` leave each announced index once.
    std::sort(announced.begin(), announced.end());
    announced.erase(std::unique(announced.begin(), announced.end()), announced.end());
    const EditReport undone = history.undo();
    COMPARE_DOCUMENT(snapshot(model), before);
    // Each index that undo reports must appear among those the action itself announced.
    std::vector<int> reported = undone.components;
    std::sort(reported.begin(), reported.end());
    // Undo tells the scenes about the canvases that changed, no fewer than the action itself.
    for (int index : reported)
        QVERIFY(std::find(announced.begin(), announced.end(), index) != announced.end());
    QVERIFY(!history.canUndo());
    QCOMPARE(history.redoText(), QString::fromLatin1(op.name));

    // Redo followed by a second undo shows that a step replays more than once to the same
    // snapshots.
    history.redo();
    COMPARE_DOCUMENT(snapshot(model), after);
    history.undo();
    COMPARE_DOCUMENT(snapshot(model), before);
}

// Stacks every operation as its own step, then checks that undoing all of them gives back the
// opened skin, both in memory and as written to disk.
void TstUndo::chainUndoneToTheStartIsTheOpenedSkin()
{
    QTemporaryDir temp;
    SkinModel model;
    load(model, aurore());
    const Document opened = snapshot(model);
    EditHistory history(model);

    // Every kind of operation in turn, on top of each other (the move pads need an import).
    std::vector<Document> states{opened};
    for (const Operation &op : operations()) {
        // Here the setup runs inside `record`, so each table entry, setup included, is exactly one
        // step, and the count grows by one per operation.
        history.record(QString::fromLatin1(op.name), [&] {
            if (op.prepare)
                op.prepare(model, temp.path());
            op.action(model, temp.path());
        });
        states.push_back(snapshot(model));
        QVERIFY2(history.count() == int(states.size()) - 1, op.name);
    }

    // `states[i]` is the document after step i, and `states[0]` is the opened skin. Undoing step i
    // must restore `states[i - 1]`, so the loop stops once i reaches 1.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        QVERIFY(history.canUndo());
        history.undo();
        COMPARE_DOCUMENT(snapshot(model), states[i - 1]);
    }
    QVERIFY(!history.canUndo());
    COMPARE_DOCUMENT(snapshot(model), opened);

    // A full redo followed by a full undo puts the model through a second round trip before it is
    // saved.
    while (history.canRedo())
        history.redo();
    COMPARE_DOCUMENT(snapshot(model), states.back());
    while (history.canUndo())
        history.undo();

    // Saving after undoing everything writes what saving the opened skin writes.
    SkinModel fresh;
    // A freshly loaded copy is saved under the same skin name in a sibling folder, so relative
    // paths line up between the two saves.
    load(fresh, aurore());
    const QString undoneFolder = save(model, temp.filePath(QStringLiteral("undone")), QStringLiteral("Aurore"));
    const QString freshFolder = save(fresh, temp.filePath(QStringLiteral("fresh")), QStringLiteral("Aurore"));
    QVERIFY(!undoneFolder.isEmpty() && !freshFolder.isEmpty());
    // Iteration runs over the fresh save, so every file it wrote must have a byte-identical twin
    // in the undone save.
    QDirIterator it(freshFolder, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(freshFolder).relativeFilePath(file);
        QVERIFY2(testdata::readAll(file) == testdata::readAll(undoneFolder + relative), qPrintable(relative));
        ++files;
    }
    // More than 40 files shows that real output was compared, not two nearly empty folders.
    QVERIFY(files > 40);
}

// Moving the logo up is refused, the colour key is set to its own current value, and the import
// names a file that does not exist.
void TstUndo::nothingChangedRecordsNothing()
{
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    // Refused actions and values set to what they were leave no step.
    history.record(QStringLiteral("move"), [&] { movePicture(model, kLogo, Direction::Up); });
    // The key is set to the value it already has, so nothing changes.
    history.record(QStringLiteral("key"), [&] {
        setColourKey(model, latin(skin::kIcoSelectKey), model.setting(latin(skin::kIcoSelectKey)));
    });
    history.record(QStringLiteral("import"), [&] { importPicture(model, kLogo, QStringLiteral("/nowhere/x.bmp")); });
    // An empty history returns a report with no components from `undo`.
    QCOMPARE(history.count(), 0);
    // An undo with nothing to undo does nothing.
    QVERIFY(history.undo().components.empty());
}

// Each `type()` call opens a `Recording`, changes the setting named by the box, and commits it.
// Consecutive commits to the same box merge into one step. A commit to another box or a call to
// `endTyping` starts a new step, and after an undo, typing does not extend an earlier step.
void TstUndo::keystrokesMergeUntilFocusLeaves()
{
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    const QString key = latin(skin::kIcoSelectKey);
    const QString original = model.setting(key);
    // A keystroke in a box, as the session records one.
    const auto type = [&](const QString &name, const QString &text) {
        // The box name doubles as the setting key and as the step name.
        Recording recording = history.begin(name);
        setSettingText(model, name, text);
        recording.commit(QStringLiteral("type"));
    };
    // Three keystrokes in one box give a single step.
    type(key, QStringLiteral("1"));
    type(key, QStringLiteral("12"));
    type(key, QStringLiteral("123"));
    QCOMPARE(history.count(), 1);
    type(QStringLiteral("Author"), QStringLiteral("X")); // another box: a step of its own
    QCOMPARE(history.count(), 2);
    // Coming back to the first box after another one starts a new step, even without `endTyping`.
    type(key, QStringLiteral("1234"));
    QCOMPARE(history.count(), 3);
    history.endTyping(); // focus left the box
    type(key, QStringLiteral("12345"));
    QCOMPARE(history.count(), 4);

    // The four steps undo in reverse: to "1234", to "123", then the Author edit, and finally the
    // whole first step back to the original value.
    history.undo();
    QCOMPARE(model.setting(key), QStringLiteral("1234"));
    history.undo();
    QCOMPARE(model.setting(key), QStringLiteral("123"));
    history.undo();
    history.undo();
    QCOMPARE(model.setting(key), original);
    QVERIFY(!history.canUndo());

    // Typing the box back to what it was leaves no step.
    history.clear();
    // Typing away and back within one merged step nets no change, so the step disappears.
    type(key, original + QStringLiteral("x"));
    type(key, original);
    QCOMPARE(history.count(), 0);
    QCOMPARE(model.setting(key), original);
    // Rebuilds three steps: the key up to "123", then Author, then the key at "1234".
    type(key, QStringLiteral("1"));
    type(key, QStringLiteral("12"));
    type(key, QStringLiteral("123"));
    type(QStringLiteral("Author"), QStringLiteral("X"));
    type(key, QStringLiteral("1234"));

    // After an undo, typing in the same box starts a new step.
    while (history.canUndo())
        history.undo();
    // After undoing everything and redoing one step, the key holds "123". Typing "9" then becomes
    // a new second step, so `index()` is 2 and undoing it restores "123" rather than the original.
    history.redo();
    type(key, QStringLiteral("9"));
    QCOMPARE(history.index(), 2);
    history.undo();
    QCOMPARE(model.setting(key), QStringLiteral("123"));
}

// Checks that `beginGesture` and `endGesture` join every record between them into one step, and
// that a gesture with no net change records none.
void TstUndo::aGestureIsOneStep()
{
    QTemporaryDir temp;
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    // The import is done outside the history, so it belongs to `start` and is not a step.
    importPicture(model, kFile, writePattern(temp.filePath(QStringLiteral("f.bmp")), {300, 250}, 3));
    const Document start = snapshot(model);
    // Records a single move of the picture by `delta`; inside a gesture these records join into
    // one step.
    const auto drag = [&](QPoint delta) {
        history.record(QStringLiteral("drag"), [&] { return movePictureBy(model, kFile, delta); });
    };

    // A drag of three moves, and the slider held over three values: two steps.
    history.beginGesture();
    // The three moves add up to (-6, -4).
    drag({-5, 0});
    drag({0, -3});
    drag({-1, -1});
    history.endGesture();
    const Document dragged = snapshot(model);
    history.beginGesture();
    // Each slider value is recorded separately, and the gesture merges the three into one step.
    for (int value : {10, 20, 30})
        history.record(QStringLiteral("step"), [&] { return setMoveStep(model, kFile, value); });
    history.endGesture();
    QCOMPARE(history.count(), 2);
    // Released, the next move is a step of its own.
    drag({-2, 0});
    QCOMPARE(history.count(), 3);

    // Undo order: the lone move, then the slider step, leaving `dragged`. The third undo takes
    // back the whole three-move drag at once.
    history.undo();
    history.undo();
    COMPARE_DOCUMENT(snapshot(model), dragged);
    history.undo();
    COMPARE_DOCUMENT(snapshot(model), start);
    history.redo();
    COMPARE_DOCUMENT(snapshot(model), dragged);

    // A drag that ends where it began leaves no step.
    history.clear();
    // After the redo above, the model is at `dragged`. Moves of (-4, -2) and (4, 2) cancel out, so
    // the gesture leaves no step.
    history.beginGesture();
    drag({-4, -2});
    drag({4, 2});
    history.endGesture();
    QCOMPARE(history.count(), 0);
    COMPARE_DOCUMENT(snapshot(model), dragged);
}

void TstUndo::stepNamesFillTheirSubjects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QString>("name");
    // `%1` and `%2` are filled by position. A mark inside a subject is not substituted again. A
    // text without marks gets the subject appended after a space. An empty subject gives the text
    // alone, and a missing text gives the subject alone.
    QTest::newRow("one") << QStringLiteral("Importer %1") << QStringList{QStringLiteral("logo.bmp")}
                         << QStringLiteral("Importer logo.bmp");
    QTest::newRow("reordered") << QStringLiteral("Choisir %2 pour %1")
                               << QStringList{QStringLiteral("desktop.bmp"), QStringLiteral("Lagon")}
                               << QStringLiteral("Choisir Lagon pour desktop.bmp");
    QTest::newRow("a mark in a subject stays") << QStringLiteral("%1 / %2")
                                               << QStringList{QStringLiteral("%2.bmp"), QStringLiteral("x")}
                                               << QStringLiteral("%2.bmp / x");
    QTest::newRow("a text without marks") << QStringLiteral("Move") << QStringList{QStringLiteral("c_file")}
                                          << QStringLiteral("Move c_file");
    QTest::newRow("no subject") << QStringLiteral("Fond des menus") << QStringList{QString()}
                                << QStringLiteral("Fond des menus");
    QTest::newRow("missing text") << QString() << QStringList{QStringLiteral("c_file")} << QStringLiteral("c_file");
}

void TstUndo::stepNamesFillTheirSubjects()
{
    QFETCH(QString, text);
    QFETCH(QStringList, subjects);
    QFETCH(QString, name);
    InterfaceTexts texts;
    texts.setText(QStringLiteral("CMDPasImporter"), text);
    // `value()` returns an empty string past the end of the list, so `b` is empty for one-subject
    // rows.
    const QString a = subjects.value(0), b = subjects.value(1);
    // The row's subject count decides whether one or two subjects are passed.
    QCOMPARE(subjects.size() == 1 ? stepName(texts, "CMDPasImporter", {a}) : stepName(texts, "CMDPasImporter", {a, b}),
             name);
    // The shipped texts name the file in either language.
    QCOMPARE(stepName(InterfaceTexts::builtIn(), "CMDPasDeplacer", {QStringLiteral("c_file")}),
             QStringLiteral("Déplacer c_file"));
}

// Two steps with one undone leave both undo and redo available; `clear` removes both sides and
// resets the byte count.
void TstUndo::clearForgetsEverySteps()
{
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    // Two mode choices give one step to undo and, after the undo, one to redo.
    history.record(QStringLiteral("mode"), [&] { chooseDualScreenMode(model, Mode::B); });
    history.record(QStringLiteral("mode"), [&] { chooseDualScreenMode(model, Mode::C); });
    history.undo();
    QVERIFY(history.canUndo() && history.canRedo());
    history.clear();
    QCOMPARE(history.count(), 0);
    QVERIFY(!history.canUndo() && !history.canRedo());
    QCOMPARE(history.recordedBytes(), qint64(0));
}

void TstUndo::stepLimitDropsTheOldest()
{
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    // `endTyping` between records stops the title edits from merging, so each loop pass is its own
    // step.
    for (int i = 1; i <= EditHistory::kMaxSteps + 10; ++i) {
        history.record(QStringLiteral("title"), [&] { setSettingText(model, QStringLiteral("Title"), QString::number(i)); });
        history.endTyping();
    }
    QCOMPARE(history.count(), EditHistory::kMaxSteps);
    while (history.canUndo())
        history.undo();
    // The ten oldest steps were dropped, so the earliest kept step is the 11th. Undoing everything
    // stops at the state after the 10th, whose title is "10".
    QCOMPARE(model.setting(QStringLiteral("Title")), QStringLiteral("10"));
}

// Checks that the recorded bytes never pass `kMaxBytes`, and that the steps still kept undo and
// redo correctly.
void TstUndo::memoryBoundDropsTheOldest()
{
    QTemporaryDir temp;
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    // Two large pictures imported in turn: each step brings a new source of about 8 MB.
    const QString a = writePattern(temp.filePath(QStringLiteral("a.bmp")), {1448, 1448}, 1);
    // 1448 × 1448 pixels at 4 bytes each is 8,386,816 bytes. Alternating between `a` and `b` makes
    // every import really change the logo.
    const QString b = writePattern(temp.filePath(QStringLiteral("b.bmp")), {1448, 1448}, 2);
    std::vector<Document> states{snapshot(model)};
    // 45 imports of about 8 MB each are more than the bound holds, yet it keeps more than five of
    // them.
    const int imports = 45;
    for (int i = 0; i < imports; ++i) {
        const EditReport report = history.record(QStringLiteral("import"), [&] {
            return importPicture(model, kLogo, i % 2 ? b : a);
        });
        QVERIFY2(report.ok(), qPrintable(report.error));
        states.push_back(snapshot(model));
        QVERIFY(history.recordedBytes() <= EditHistory::kMaxBytes);
    }
    const int kept = history.count();
    QVERIFY(kept > 5);
    QVERIFY(kept < imports);
    // What is left undoes step by step to the state before its oldest step.
    for (int i = 0; i < kept; ++i) {
        // `states` holds 46 snapshots. The first undo must give `states[44]`, the document before
        // the last import, and each further undo steps one index back.
        history.undo();
        COMPARE_DOCUMENT(snapshot(model), states[std::size_t(imports - 1 - i)]);
    }
    QVERIFY(!history.canUndo());
    // Redoing every kept step must reach the final state again.
    while (history.canRedo())
        history.redo();
    COMPARE_DOCUMENT(snapshot(model), states.back());
}

// Checks that one decoded picture held by many steps is counted once in `recordedBytes`, and that
// clearing returns the count to zero.
void TstUndo::aPictureSharedByStepsCountsOnce()
{
    QTemporaryDir temp;
    SkinModel model;
    load(model, aurore());
    EditHistory history(model);
    // A photo of 24 MB decoded, then moved: every step holds the same source.
    QImage photo(3000, 2000, QImage::Format_RGB32);
    // A single colour keeps the PNG small on disk, while the decoded image is still 3000 × 2000 ×
    // 4 = 24,000,000 bytes.
    photo.fill(qRgb(10, 120, 200));
    const QString path = temp.filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(path));
    // The import is the first of 21 steps, and it must succeed for the moves to have a picture to
    // share.
    QVERIFY(history.record(QStringLiteral("import"), [&] { return importPicture(model, kLogo, path); }).ok());
    const int moves = 20;
    for (int i = 0; i < moves; ++i)
        history.record(QStringLiteral("move"), [&] { return movePictureBy(model, kLogo, {-1, -1}); });
    QCOMPARE(history.count(), moves + 1);
    // Twenty-one steps each counting 24 MB would be far over this bound; staying under twice the
    // photo's size means the shared source is counted once.
    QVERIFY(history.recordedBytes() < 2 * photo.sizeInBytes());
    // Dropping the steps frees what they counted.
    history.clear();
    QCOMPARE(history.recordedBytes(), qint64(0));
}

// Runs the slots under a `QCoreApplication`, with no GUI.
QTEST_GUILESS_MAIN(TstUndo)
#include "tst_undo.moc"
