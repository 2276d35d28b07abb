/*
 * Drives an EditSession over a skin opened through the shared Session fixture and checks what its
 * history records: which actions become undo steps, which leave redo intact, and how the model's
 * per-component state follows undo, redo, reload and a save round trip. That state covers pad
 * activity, the menu-bar swap box and the settings. Two local helpers make the inputs: picture
 * writes a solid-colour BMP to disk, and save writes the model to a new skin folder and returns
 * its path. Each test opens the "Aurore" collection skin first, so every step count starts from a
 * fresh history.
 */
#include "platform/WebAddresses.h"
#include "editors/EditSession.h"
#include "i18n/InterfaceTexts.h"
#include "library/WriteSkinFolder.h"
#include "platform/ScriptedServices.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/SessionFixture.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace editors;

namespace {

// Component indices looked up once by file name; the tests reach the model's canvases and pads
// through them.
const int kLogo = skin::componentIndex("logo.bmp");
const int kBar = skin::componentIndex("qbmenu.bmp");
const int kBarB = skin::componentIndex("qbmenub.bmp");

using sessionfixture::defaults;
using sessionfixture::Session;

// Writes a solid picture and returns the same path so it can be passed straight to an import; a
// failed write stops the whole run rather than letting a test import a missing file.
QString picture(const QString &path, QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "BMP"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString save(const SkinModel &model, const QString &parent)
{
    // Static, so the built-in texts are built once for every save in the run.
    static const InterfaceTexts texts = InterfaceTexts::builtIn();
    QDir().mkpath(parent);
    ScriptedServices services;
    // Writes into a folder named "Saved" under parent, with scripted services so no real dialog
    // can open.
    const library::SaveResult result = library::WriteSkinFolder(model, parent, QStringLiteral("Saved"), {}, {services, texts, {}});
    // An empty string stands for a failed save, which the callers check with isEmpty.
    return result.saved() ? result.folder : QString();
}

} // namespace

class TstEditSession : public QObject
{
    Q_OBJECT

private slots:
    void aCancelledOrFailedImportRecordsNoStep();
    void theSwapBoxFollowsUndoRedoAndLoads();
    void aSkinOpenedAndSavedKeepsItsBars();
    void lastUpdateIsAStep();
    void typingInOneBoxIsOneStep();
};

void TstEditSession::aCancelledOrFailedImportRecordsNoStep()
{
    QTemporaryDir temp;
    Session s;
    s.open(testdata::collectionSkin(QStringLiteral("Aurore")));
    const QString a = picture(temp.filePath(QStringLiteral("a.bmp")), {300, 200}, qRgb(10, 20, 30));
    QVERIFY(s.session.importPictureFile(kLogo, a).ok());
    // The document right after the import, compared after redo to show that the replayed step is
    // this same import.
    const SkinModel::Document imported = s.model.document();
    // After the undo there is one step in history with redo available; the failed imports below
    // must keep both that count and that redo.
    s.session.undo();
    QVERIFY(s.history().canRedo());

    // Cancelled: the pad goes inactive, nothing is recorded and redo stays.
    bool asked = false;
    bool activeWhileAsked = true;
    // The callback plays the file dialog, and returning an empty optional is the cancel; it also
    // samples the pad's state while the dialog would be open.
    s.session.importPicture(kLogo, [&] {
        asked = true;
        activeWhileAsked = s.model.moveZonesActive(kLogo);
        return std::optional<QString>();
    });
    QVERIFY(asked);
    QVERIFY(!activeWhileAsked); // already inactive while the dialog is up
    // Still only the first import's step: the cancel added nothing and did not clear the redo
    // stack.
    QCOMPARE(s.history().count(), 1);
    QVERIFY(s.history().canRedo());
    QVERIFY(!s.model.moveZonesActive(kLogo));

    // A file that is no picture: the same.
    const QString broken = temp.filePath(QStringLiteral("broken.bmp"));
    // The bytes start with the BMP signature but hold no picture, so the import has to fail while
    // reading the content, not on the file name.
    QVERIFY(testdata::writeBytes(broken, "BM not a picture"));
    QVERIFY(!s.session.importPictureFile(kLogo, broken).ok());
    QCOMPARE(s.history().count(), 1);
    QVERIFY(s.history().canRedo());

    // Redo after both non-steps still replays the first import and makes its pad active again.
    s.session.redo();
    QVERIFY(s.model.document().skin == imported.skin);
    QVERIFY(s.model.moveZonesActive(kLogo));
}

void TstEditSession::theSwapBoxFollowsUndoRedoAndLoads()
{
    Session s;
    const QString aurore = testdata::collectionSkin(QStringLiteral("Aurore"));
    s.open(aurore);
    const QImage bar = s.model.canvas(kBar).image();
    const QImage variant = s.model.canvas(kBarB).image();
    QVERIFY(bar != variant);
    // The box starts usable (first field true) and unticked (second field false), since Aurore
    // ships both bars.
    QCOMPARE(s.model.menuBarSwap(), (SkinModel::MenuBarSwap{true, false}));

    // Ticking exchanges the two bar canvases and is recorded as one undoable step.
    QVERIFY(s.session.swapMenuBars(true).ok());
    QVERIFY(s.model.menuBarSwap().ticked);
    QCOMPARE(s.model.canvas(kBar).image(), variant);

    s.session.undo();
    QVERIFY(!s.model.menuBarSwap().ticked);
    QCOMPARE(s.model.canvas(kBar).image(), bar);
    // Undo puts both canvases back, not only the one the box names.
    QCOMPARE(s.model.canvas(kBarB).image(), variant);

    s.session.redo();
    QVERIFY(s.model.menuBarSwap().ticked);
    QCOMPARE(s.model.canvas(kBar).image(), variant);

    // A reload shows the files as they are: the box unticked, nothing swapped.
    s.session.reload();
    // Reload rereads the files and clears history, so the swap is gone and nothing is left to
    // undo.
    QCOMPARE(s.model.menuBarSwap(), (SkinModel::MenuBarSwap{true, false}));
    QCOMPARE(s.model.canvas(kBar).image(), bar);
    QCOMPARE(s.model.canvas(kBarB).image(), variant);
    QVERIFY(!s.history().canUndo());
}

void TstEditSession::aSkinOpenedAndSavedKeepsItsBars()
{
    QTemporaryDir temp;
    Session s;
    const QString aurore = testdata::collectionSkin(QStringLiteral("Aurore"));
    s.open(aurore);
    QVERIFY(s.session.swapMenuBars(true).ok());
    // The returned folder ends with a separator, which the file-name concatenations below rely on.
    const QString swapped = save(s.model, temp.filePath(QStringLiteral("first")));
    QVERIFY(!swapped.isEmpty());

    // The saved skin opened and saved again with no change: the bars stay where they are.
    s.open(swapped);
    // The saved files already hold the bars exchanged, so the reopened skin shows the box
    // unticked: the swap lives in the files, not in a flag.
    QVERIFY(!s.model.menuBarSwap().ticked);
    const QString again = save(s.model, temp.filePath(QStringLiteral("second")));
    QVERIFY(!again.isEmpty());
    // The second save must copy both bars byte for byte, because a second exchange would cross
    // them back.
    for (const char *file : {"qbmenu.bmp", "qbmenub.bmp"}) {
        const QString name = QString::fromLatin1(file);
        QCOMPARE(testdata::readAll(again + name), testdata::readAll(swapped + name));
    }
    // And the first save holds them exchanged.
    QCOMPARE(testdata::readAll(swapped + QStringLiteral("qbmenu.bmp")), testdata::readAll(aurore + QStringLiteral("qbmenub.bmp")));
}

void TstEditSession::lastUpdateIsAStep()
{
    Session s;
    s.open(testdata::collectionSkin(QStringLiteral("Aurore")));
    const QString before = s.model.setting(QStringLiteral("LastUpdate"));
    // The date is stored as year/month/day with no zero padding, as the compared string shows, and
    // the fill is a single history step.
    s.session.fillLastUpdate(QDate(2026, 12, 3));
    QCOMPARE(s.model.setting(QStringLiteral("LastUpdate")), QStringLiteral("2026/12/3"));
    QCOMPARE(s.history().count(), 1);
    s.session.undo();
    QCOMPARE(s.model.setting(QStringLiteral("LastUpdate")), before);
}

void TstEditSession::typingInOneBoxIsOneStep()
{
    Session s;
    s.open(testdata::collectionSkin(QStringLiteral("Aurore")));
    const QString author = s.model.setting(QStringLiteral("Author"));
    const QString url = s.model.urlToWrite();
    // Successive texts in the same box merge into one step while typing goes on.
    for (const char *text : {"A", "Ab", "Abc"})
        s.session.typeSetting(QStringLiteral("Author"), QString::fromLatin1(text));
    // Typing in a different box opens a new step, which brings the count to two.
    s.session.typeUrlToWrite(QStringLiteral("http://example.org"));
    QCOMPARE(s.history().count(), 2);
    // endTyping closes the open step, so the next text in the Author box becomes a third step even
    // though that box already has one.
    s.session.endTyping();
    s.session.typeSetting(QStringLiteral("Author"), QStringLiteral("Abcd"));
    QCOMPARE(s.history().count(), 3);
    QCOMPARE(s.history().undoText(), QStringLiteral("Modifier Author"));

    // The first undo returns to "Abc", the last text of the merged first step, so the merge kept
    // only the final value. The second undo reverts the URL, and the third restores the skin's own
    // author.
    s.session.undo();
    QCOMPARE(s.model.setting(QStringLiteral("Author")), QStringLiteral("Abc"));
    s.session.undo();
    QCOMPARE(s.model.urlToWrite(), url);
    s.session.undo();
    QCOMPARE(s.model.setting(QStringLiteral("Author")), author);
}

QTEST_GUILESS_MAIN(TstEditSession)
#include "tst_editsession.moc"
