/*
 * Tests LoadSkinComponents: a skin folder is loaded into a SkinModel, and each component picture
 * is taken from the folder, or otherwise from the default folder, and drawn onto a canvas of fixed
 * size. Each file gets an indicator state: Found, DefaultUsed or NotDealt. The returned
 * LoadSkinResult carries the preview copies sent to each scene, the failures grouped by load step,
 * the menu background mode and the menu-bar swap state, and the hooks let a test watch the order
 * of the load steps. The helpers write fixture pictures into temporary folders, and load() points
 * the model at the folder and its skin.ini before each call. ChooseSkinThumbnail and
 * thumbnailOptionsOf, which pick the preview pictures, are tested at the end.
 */
#include "app/AppState.h"
#include "app/LibraryOptions.h"
#include "library/LoadSkinComponents.h"
#include "library/SkinThumbnail.h"
#include "platform/Picture.h"
#include "platform/WebAddresses.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace library;
using State = SkinModel::ReportState;

namespace {

// Component table strings are Latin-1, converted using the view's explicit length.
QString name(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Folder paths in this file end with '/', so file names are appended by plain concatenation, e.g.
// aurore + "startup.mp3".
QString defaultFolder() { return testdata::sourceData() + QStringLiteral("/Defaut/"); }
using testdata::collectionSkin;

// The component's position in skin::kComponents; this index is what canvas(), sourcePicture(),
// placementOffset() and setComponentPicture() take.
int indexOf(std::string_view file)
{
    return skin::componentIndex(file);
}

// Decoded as the loader decodes it, so pictures compare pixel for pixel.
QImage decoded(const QString &path)
{
    const PictureResult result = picture::load(path);
    // A fixture that cannot be decoded aborts the whole test run, since every comparison after it
    // would be meaningless.
    if (!result.ok())
        qFatal("fixture picture unreadable: %s", qPrintable(path));
    return result.image;
}

// The canvas a picture of this file would give when drawn at (0, 0).
QImage expectedCanvas(int index, const QImage &picture)
{
    // The canvas has the component's nominal size and its kind's background, so a bigger picture
    // is cut and a smaller one leaves background showing, as logoIsCutOrPadded checks.
    const skin::ComponentInfo &info = skin::kComponents[std::size_t(index)];
    Canvas canvas(QSize(info.width, info.height), skin::canvasBackground(info.kind));
    canvas.load(picture);
    return canvas.image();
}

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture whose pixels all differ from their neighbours, so a shifted or cut copy shows.
QImage gradient(int w, int h)
{
    // Pixel (x, y) is qRgb(x % 256, y % 256, (x*7 + y) % 256); for example (3, 1) gives (3, 1,
    // 22).
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y) % 256));
    return image;
}

void writeBmp(const QString &path, const QImage &image)
{
    // Creating the parent first lets nested names such as "ico/bmp.bmp" be written into an empty
    // folder.
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "BMP"))
        qFatal("cannot write fixture %s", qPrintable(path));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write is treated like a failed open, so a truncated fixture never goes unnoticed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

// Copies a skin folder, giving every file and folder name the case `rename` chooses.
void copySkin(const QString &from, const QString &to, const std::function<QString(const QString &)> &rename)
{
    // rename is applied to every name, folders included, so "ico/bmp.bmp" becomes "ICO/BMP.BMP"
    // when upper-casing.
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + rename(entry.fileName());
        if (entry.isDir())
            copySkin(entry.filePath(), target, rename);
        else
            QVERIFY(QFile::copy(entry.filePath(), target));
    }
}

LoadSkinOptions options()
{
    // Only the default folder and program page are set; every other option keeps its default
    // value.
    LoadSkinOptions o;
    o.defaultFolder = defaultFolder();
    o.programPage = webaddress::programPage();
    return o;
}

// The default arguments are evaluated on each call, so every load gets a fresh options() value.
LoadSkinResult load(SkinModel &model, const QString &folder, const LoadSkinOptions &opts = options(),
                    const LoadSkinHooks &hooks = {})
{
    // Setting the source folder and the skin.ini path on the model before each call is what makes
    // the same model reusable for a second load.
    model.setSourceFolder(folder);
    model.setIniPath(QDir(folder).filePath(QStringLiteral("skin.ini")));
    return LoadSkinComponents(model, opts, hooks);
}

// Indicators of the picture files, the sounds, skin.ini and the preview: one per file.
QStringList fileIndicators()
{
    // One name per component in the table, followed by the indicators of the two sounds, skin.ini
    // and the preview.
    QStringList names;
    for (const skin::ComponentInfo &info : skin::kComponents)
        names << name(info.indicator);
    names << QStringLiteral("Rstartup") << QStringLiteral("Rshutdown") << QStringLiteral("Rskin")
          << QStringLiteral("RPreview");
    return names;
}

} // namespace

class TstLoadSkin : public QObject
{
    Q_OBJECT

private slots:
    void completeFolderLoadsAllGreen();
    void emptyFolderGivesTheDefaultSkin();
    void missingFilesShowTheDefaultPictures();
    void upperCaseNamesLoadAsFound();
    void logoIsCutOrPadded_data();
    void logoIsCutOrPadded();
    void offsetsRestartOnlyForFoundComponents();
    void aLoadShowsTheBarsAsOnDisk();
    void undecodablePictureStandsAsideAlone_data();
    void undecodablePictureStandsAsideAlone();
    void missingDefaultFolderIsReportedNotFatal();
    void openingResetsTheSkinInformation();
    void hooksFireInTheLoadOrder();
    void thumbnailChoice_data();
    void thumbnailChoice();
    void thumbnailOptionsFollowTheOptionsFile();
    void unsetFoldersNeverMeanTheWorkingFolder();
};

void TstLoadSkin::completeFolderLoadsAllGreen()
{
    // Aurore holds every file, so every indicator is Found, each canvas is its file drawn at the
    // origin, and each offset is zero.
    const QString aurore = collectionSkin(QStringLiteral("Aurore"));
    SkinModel model;
    const LoadSkinResult result = load(model, aurore);

    QVERIFY(result.ok());
    QCOMPARE(result.reportFolder, aurore);
    for (const QString &indicator : SkinModel::indicatorNames())
        QVERIFY2(model.indicator(indicator) == State::Found, qPrintable(indicator));

    for (int i = 0; i < SkinModel::componentCount(); ++i) {
        const QString file = name(skin::kComponents[std::size_t(i)].file);
        const QImage picture = decoded(aurore + file);
        // Both the drawn canvas and the kept source picture are checked: the source keeps the full
        // decoded picture even where the canvas cut it.
        QVERIFY2(model.canvas(i).image() == expectedCanvas(i, picture), qPrintable(file));
        QVERIFY2(model.sourcePicture(i) == picture, qPrintable(file));
        QCOMPARE(model.placementOffset(i), QPoint());
    }
    QCOMPARE(model.setting(QStringLiteral("Title")), QStringLiteral("Aurore"));
    QCOMPARE(model.startupSound(), aurore + QStringLiteral("startup.mp3"));
    QCOMPARE(model.shutdownSound(), aurore + QStringLiteral("shutdown.mp3"));
    // submenu.bmp exists here, so the menu background uses the picture.
    QCOMPARE(result.menuBackground, MenuBackgroundMode::Picture);
    // Going by these tests, the first field follows whether qbmenub.bmp was found, and a load
    // always leaves the second one cleared.
    QCOMPARE(result.menuBarSwap, (MenuBarSwap{true, false}));

    // The preview copies: what the scenes and work buffers get, cut as they need it.
    const QImage &client = model.canvas(indexOf("client.bmp")).image();
    // latestCopy returns the last copy sent for an element to a scene, optionally for an item, and
    // null when none was sent; body is the top-left 200x90 of the client canvas.
    const PreviewCopy *body = result.latestCopy(u"imgInfos", 0);
    QVERIFY(body);
    QCOMPARE(body->picture, client.copy(0, 0, 200, 90));
    // The same client crop reaches all three scenes under imgInfosA.
    for (unsigned window : {kMainScene, kEditorScene, kPhotoScene})
        QCOMPARE(result.latestCopy(u"imgInfosA", window)->picture, body->picture);
    // ImgMediaBarre gets the top 256x16 strip of the client canvas and is sent to the main scene
    // only.
    QCOMPARE(result.latestCopy(u"ImgMediaBarre", kMainScene)->picture, client.copy(0, 0, 256, 16));
    QVERIFY(!result.latestCopy(u"ImgMediaBarre", kEditorScene));
    const QImage submenu = decoded(aurore + QStringLiteral("submenu.bmp"));
    // The submenu copy for the editor is the picture's top-left 65x65, cut from the decoded file
    // rather than from the canvas.
    QCOMPARE(result.latestCopy(u"ImgsubmenuA", kEditorScene)->picture, submenu.copy(0, 0, 65, 65));
    QCOMPARE(result.latestCopy(u"imgc_textA", kPhotoScene)->picture, decoded(aurore + QStringLiteral("c_text.bmp")));

    const QImage &check = model.canvas(indexOf("check.bmp")).image();
    const QImage &uncheck = model.canvas(indexOf("uncheck.bmp")).image();
    QVERIFY(check != uncheck);
    // Items 0 to 8 of imgcheckA2: items 2 and 5 to 8 show the unchecked box and items 0, 1, 3 and
    // 4 the checked one.
    for (int item = 0; item <= 8; ++item) {
        const PreviewCopy *box = result.latestCopy(u"imgcheckA2", kPhotoScene, item);
        QVERIFY(box);
        QCOMPARE(box->picture, (item == 2 || item >= 5) ? uncheck : check);
    }
    QCOMPARE(result.latestCopy(u"ImgDefaultA2", kPhotoScene)->picture, model.canvas(indexOf("DEFAUlT.bmp")).image());
    // ImgSaveA is never sent to the main scene.
    QVERIFY(!result.latestCopy(u"ImgSaveA", kMainScene));
}

void TstLoadSkin::emptyFolderGivesTheDefaultSkin()
{
    QTemporaryDir temp;
    // With no skin.ini, the Title is the folder's name, "Vide".
    const QString folder = temp.filePath(QStringLiteral("Vide")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));

    SkinModel model;
    // Values left over from before the load: Author and the swap state must not survive it.
    model.setSetting(QStringLiteral("Author"), QStringLiteral("previous"));
    model.setMenuBarSwap({true, true});
    const LoadSkinResult result = load(model, folder);

    QVERIFY(result.ok());
    for (const QString &indicator : fileIndicators())
        QVERIFY2(model.indicator(indicator) == State::DefaultUsed, qPrintable(indicator));
    QCOMPARE(model.setting(QStringLiteral("Title")), QStringLiteral("Vide"));
    QCOMPARE(model.setting(QStringLiteral("Author")), QString());
    QCOMPARE(model.setting(QStringLiteral("LastUpdate")), QString());

    // No submenu.bmp: plain colour, nothing in the menu background pictures.
    const int submenu = indexOf("submenu.bmp");
    QCOMPARE(result.menuBackground, MenuBackgroundMode::PlainColour);
    QVERIFY(model.sourcePicture(submenu).isNull());
    const QRgb plain = model.canvas(submenu).background();
    // The whole 170x170 canvas is the plain background colour, and its 65x65 preview copy is plain
    // as well.
    QCOMPARE(model.canvas(submenu).image(), solid(QSize(170, 170), plain));
    QCOMPARE(result.latestCopy(u"ImgsubmenuA", kMainScene)->picture, solid(QSize(65, 65), plain));

    // No qbmenub.bmp: the default bar in both canvases, and a ticked swap box is cleared.
    const QImage bar = decoded(defaultFolder() + QStringLiteral("qbmenu.bmp"));
    // With the variant bar missing, both bar canvases show the default qbmenu.bmp, and the swap
    // state is cleared.
    QCOMPARE(model.canvas(indexOf("qbmenu.bmp")).image(), bar);
    QCOMPARE(model.canvas(indexOf("qbmenub.bmp")).image(), bar);
    QCOMPARE(result.menuBarSwap, (MenuBarSwap{false, false}));
    QCOMPARE(model.menuBarSwap(), (MenuBarSwap{false, false}));

    QCOMPARE(model.canvas(indexOf("logo.bmp")).image(), decoded(defaultFolder() + QStringLiteral("logo.bmp")));
    QCOMPARE(model.startupSound(), defaultFolder() + QStringLiteral("startup.mp3"));
    QCOMPARE(model.shutdownSound(), defaultFolder() + QStringLiteral("shutdown.mp3"));
}

// Lagon lacks c_text.bmp, ico/wav.bmp, wait.bmp, qbmenub.bmp, submenu.bmp and shutdown.mp3.
void TstLoadSkin::missingFilesShowTheDefaultPictures()
{
    // The missing pictures are listed below; shutdown.mp3, the one missing sound, is checked after
    // the loop.
    const QString lagon = collectionSkin(QStringLiteral("Lagon"));
    SkinModel model;
    const LoadSkinResult result = load(model, lagon);
    QVERIFY(result.ok());

    const QStringList missing = {QStringLiteral("c_text.bmp"), QStringLiteral("ico/wav.bmp"), QStringLiteral("wait.bmp"),
                                 QStringLiteral("qbmenub.bmp"), QStringLiteral("submenu.bmp")};
    for (int i = 0; i < SkinModel::componentCount(); ++i) {
        const skin::ComponentInfo &info = skin::kComponents[std::size_t(i)];
        const QString file = name(info.file);
        const bool isMissing = missing.contains(file);
        QVERIFY2(model.indicator(name(info.indicator)) == (isMissing ? State::DefaultUsed : State::Found), qPrintable(file));
        // Components with no default file have no fallback picture to compare, so only their
        // indicator is checked.
        if (info.defaultFile.empty())
            continue;
        // Missing files must show the default folder's picture under its default name, and the
        // others Lagon's own file.
        const QString from = isMissing ? defaultFolder() + name(info.defaultFile) : lagon + file;
        QVERIFY2(model.canvas(i).image() == expectedCanvas(i, decoded(from)), qPrintable(file));
    }
    // The default text window reaches the scenes too.
    QCOMPARE(result.latestCopy(u"imgc_textA", kPhotoScene)->picture, decoded(defaultFolder() + QStringLiteral("c_text.bmp")));
    QCOMPARE(model.indicator(QStringLiteral("Rstartup")), State::Found);
    QCOMPARE(model.indicator(QStringLiteral("Rshutdown")), State::DefaultUsed);
    QCOMPARE(model.shutdownSound(), defaultFolder() + QStringLiteral("shutdown.mp3"));
    QCOMPARE(model.indicator(QStringLiteral("RPreview")), State::DefaultUsed);
}

void TstLoadSkin::upperCaseNamesLoadAsFound()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("AURORE")) + QLatin1Char('/');
    // Every name is upper-cased, so finding the files shows that the lookup ignores case.
    copySkin(collectionSkin(QStringLiteral("Aurore")), folder, [](const QString &n) { return n.toUpper(); });
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("ICO/BMP.BMP")));

    SkinModel model;
    const LoadSkinResult result = load(model, folder);
    QVERIFY(result.ok());
    for (const QString &indicator : SkinModel::indicatorNames())
        QVERIFY2(model.indicator(indicator) == State::Found, qPrintable(indicator));
    // The model keeps paths exactly as they are spelt on disk, e.g. "ICO/WAV.BMP" and
    // "STARTUP.MP3".
    QCOMPARE(model.canvas(indexOf("ico/wav.bmp")).image(), decoded(folder + QStringLiteral("ICO/WAV.BMP")));
    QCOMPARE(model.startupSound(), folder + QStringLiteral("STARTUP.MP3"));
    QCOMPARE(result.menuBackground, MenuBackgroundMode::Picture);
}

void TstLoadSkin::logoIsCutOrPadded_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("300x200 is cut") << QSize(300, 200);
    QTest::newRow("100x100 leaves the background") << QSize(100, 100);
    QTest::newRow("256x192 fits") << QSize(256, 192);
}

void TstLoadSkin::logoIsCutOrPadded()
{
    QFETCH(QSize, size);
    QTemporaryDir temp;
    // Each row covers one case: larger than the 256x192 canvas, smaller than it, and exactly its
    // size.
    const QImage logo = gradient(size.width(), size.height());
    writeBmp(temp.filePath(QStringLiteral("logo.bmp")), logo);

    SkinModel model;
    load(model, temp.path() + QLatin1Char('/'));
    const int index = indexOf("logo.bmp");
    const QImage &canvas = model.canvas(index).image();
    QCOMPARE(canvas.size(), QSize(256, 192));
    QCOMPARE(model.indicator(QStringLiteral("Rlogo")), State::Found);
    QCOMPARE(model.sourcePicture(index).size(), size);
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Inside the picture, the pixel must be the logo's own; outside it, the logo canvas
            // background is kBlack. For 300x200, columns 256 to 299 and rows 192 to 199 are simply
            // dropped.
            const QRgb want = (x < size.width() && y < size.height()) ? logo.pixel(x, y) : skin::kBlack;
            // One QFAIL at the first wrong pixel, instead of 256 * 192 = 49,152 separate
            // comparisons.
            if (canvas.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TstLoadSkin::offsetsRestartOnlyForFoundComponents()
{
    QTemporaryDir temp;
    const QString folder = temp.path() + QLatin1Char('/');
    const QImage desktop = gradient(256, 192);
    writeBmp(folder + QStringLiteral("desktop.bmp"), desktop);

    SkinModel model;
    const int logo = indexOf("logo.bmp");
    const int desk = indexOf("desktop.bmp");
    // Both components hold a picture with an offset before the load, so the test can see which
    // offsets it resets.
    model.setComponentPicture(logo, gradient(50, 50), QPoint(10, 20));
    model.setComponentPicture(desk, gradient(50, 50), QPoint(30, 40));
    load(model, folder);

    // Taken from the defaults: drawn at (0, 0), the move pad's offset kept.
    const QImage defaultLogo = decoded(defaultFolder() + QStringLiteral("logo.bmp"));
    QCOMPARE(model.canvas(logo).image(), defaultLogo);
    QCOMPARE(model.sourcePicture(logo), defaultLogo);
    // logo.bmp is absent from the folder, so its picture came from the default folder, and its
    // offset stays (10, 20).
    QCOMPARE(model.placementOffset(logo), QPoint(10, 20));
    // Found in the skin: back to (0, 0).
    QCOMPARE(model.canvas(desk).image(), desktop);
    // desktop.bmp was found in the skin, so its offset goes back to zero.
    QCOMPARE(model.placementOffset(desk), QPoint());
}

void TstLoadSkin::aLoadShowsTheBarsAsOnDisk()
{
    QTemporaryDir temp;
    const QString folder = temp.path() + QLatin1Char('/');
    // Two distinct solid colours, so a swapped bar would show in the comparisons.
    const QImage main = solid(QSize(256, 24), qRgb(200, 0, 0));
    const QImage variant = solid(QSize(256, 24), qRgb(0, 0, 200));
    writeBmp(folder + QStringLiteral("qbmenu.bmp"), main);
    // The variant bar is written in upper case, so it must also be found regardless of case.
    writeBmp(folder + QStringLiteral("QBMENUB.bmp"), variant);
    const int bar = indexOf("qbmenu.bmp");
    const int barB = indexOf("qbmenub.bmp");

    // Whatever the box said for the skin before, the load neither ticks it nor swaps: saving
    // what was opened must write the bars back as they were.
    for (const bool ticked : {false, true}) {
        SkinModel model;
        // The first field is set before the load, and the second takes both values across the
        // loop.
        model.setMenuBarSwap({true, ticked});
        const LoadSkinResult result = load(model, folder, options());
        QCOMPARE(model.menuBarSwap(), (MenuBarSwap{true, false}));
        QCOMPARE(result.menuBarSwap, (MenuBarSwap{true, false}));
        QCOMPARE(model.indicator(QStringLiteral("Rqbmenub")), State::Found);
        QCOMPARE(model.canvas(bar).image(), main);
        QCOMPARE(model.canvas(barB).image(), variant);
        QCOMPARE(model.sourcePicture(bar), main);
        QCOMPARE(model.sourcePicture(barB), variant);
        // The editor and photo scenes get the main bar, not the variant.
        QCOMPARE(result.latestCopy(u"imgQBMenuA", kEditorScene)->picture, main);
        QCOMPARE(result.latestCopy(u"imgQBMenuA", kPhotoScene)->picture, main);
    }
}

void TstLoadSkin::undecodablePictureStandsAsideAlone_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("neighbour"); // a valid file of the same group, from the skin
    QTest::addColumn<int>("group");
    // group is the number the loader reports in LoadFailure for the step that reads that file.
    QTest::newRow("screen") << QStringLiteral("logo.bmp") << QStringLiteral("desktop.bmp") << 3;
    QTest::newRow("menu background") << QStringLiteral("submenu.bmp") << QStringLiteral("c_text.bmp") << 3;
    QTest::newRow("icon") << QStringLiteral("ico/nds.bmp") << QStringLiteral("ico/wav.bmp") << 4;
    QTest::newRow("command") << QStringLiteral("titlea.bmp") << QStringLiteral("uncheck.bmp") << 5;
}

// A skin whose one picture is broken must not take the previous skin's picture for it,
// nor leave the rest of its group to the previous skin.
void TstLoadSkin::undecodablePictureStandsAsideAlone()
{
    QFETCH(QString, broken);
    QFETCH(QString, neighbour);
    QFETCH(int, group);
    QTemporaryDir temp;
    const QString folder = temp.path() + QLatin1Char('/');
    // The file starts like a BMP but cannot be decoded, so it counts as present yet unreadable.
    writeBytes(folder + broken, QByteArray("BM this is no picture at all"));
    const int own = indexOf(neighbour.toLatin1().constData());
    const skin::ComponentInfo &ownInfo = skin::kComponents[std::size_t(own)];
    const QImage ownPicture = gradient(ownInfo.width, ownInfo.height);
    writeBmp(folder + neighbour, ownPicture);

    SkinModel model;
    // Aurore is loaded first so any of its pictures left behind by the second load would show up.
    QVERIFY(load(model, collectionSkin(QStringLiteral("Aurore"))).ok());
    const LoadSkinResult result = load(model, folder);

    // Exactly one failure, with the same file and reason also kept in the model's loadProblems.
    QCOMPARE(result.failures.size(), std::size_t(1));
    QCOMPARE(result.failures.front().group, group);
    QCOMPARE(result.failures.front().file, broken);
    QCOMPARE(result.failures.front().reason, QStringLiteral("cannot be read as a picture"));
    QCOMPARE(model.loadProblems(), (QList<SkinModel::LoadProblem>{{broken, QStringLiteral("cannot be read as a picture")}}));

    const int index = indexOf(broken.toLatin1().constData());
    const skin::ComponentInfo &info = skin::kComponents[std::size_t(index)];
    // The broken file is neither Found nor DefaultUsed.
    QCOMPARE(model.indicator(name(info.indicator)), State::NotDealt);
    // A broken menu background is treated like a missing one; any other broken file shows its
    // default picture.
    if (info.kind == skin::ComponentKind::MenuBackground) {
        // As when the file is missing: plain colour, nothing of Aurore's picture.
        QCOMPARE(result.menuBackground, MenuBackgroundMode::PlainColour);
        QVERIFY(model.sourcePicture(index).isNull());
    } else {
        QCOMPARE(model.sourcePicture(index), decoded(defaultFolder() + name(info.defaultFile)));
    }
    QCOMPARE(model.indicator(name(ownInfo.indicator)), State::Found);
    QCOMPARE(model.canvas(own).image(), expectedCanvas(own, ownPicture));
    // The folder holds only the broken file and its neighbour, so every other file falls back to
    // the defaults.
    for (const QString &indicator : fileIndicators()) {
        if (indicator != name(info.indicator) && indicator != name(ownInfo.indicator))
            QVERIFY2(model.indicator(indicator) == State::DefaultUsed, qPrintable(indicator));
    }

    // A later load of a sound skin forgets the problem.
    QVERIFY(load(model, collectionSkin(QStringLiteral("Aurore"))).ok());
    QVERIFY(model.loadProblems().isEmpty());
}

void TstLoadSkin::missingDefaultFolderIsReportedNotFatal()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("skin")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    // The skin has ico/bmp.bmp alone, and the default folder does not exist.
    writeBmp(folder + QStringLiteral("ico/bmp.bmp"), solid(QSize(32, 32), qRgb(1, 2, 3)));

    SkinModel model;
    QVERIFY(load(model, collectionSkin(QStringLiteral("Aurore"))).ok());
    LoadSkinOptions opts = options();
    opts.defaultFolder = temp.filePath(QStringLiteral("no such folder")) + QLatin1Char('/');
    const LoadSkinResult result = load(model, folder, opts);

    // Every picture found nowhere is named, and emptied rather than left to Aurore.
    QStringList failed;
    for (const LoadFailure &failure : result.failures)
        failed << failure.file;
    for (const skin::ComponentInfo &info : skin::kComponents) {
        const QString file = name(info.file);
        // Every other picture fails to load: ico/bmp.bmp was found, and a missing submenu.bmp
        // falls back to a plain colour without needing a file.
        const bool expectFailure = file != QLatin1String("ico/bmp.bmp") && file != QLatin1String("submenu.bmp");
        QVERIFY2(failed.contains(file) == expectFailure, qPrintable(file));
        if (expectFailure) {
            QVERIFY2(model.indicator(name(info.indicator)) == State::NotDealt, qPrintable(file));
            // A failed picture is left empty rather than keeping Aurore's.
            QVERIFY2(model.sourcePicture(indexOf(info.file)).isNull(), qPrintable(file));
        }
    }
    QCOMPARE(model.indicator(QStringLiteral("Rbmp")), State::Found);
    QCOMPARE(model.indicator(QStringLiteral("Rsubmenu")), State::DefaultUsed);
    QCOMPARE(model.indicator(QStringLiteral("Rskin")), State::DefaultUsed);
    QCOMPARE(model.indicator(QStringLiteral("Rstartup")), State::DefaultUsed);
    QCOMPARE(model.startupSound(), opts.defaultFolder + QStringLiteral("startup.mp3")); // not Aurore's
}

// What a skin.ini does not say about the skin must not be the previous skin's: its Title
// would make the next collection save write over that skin.
void TstLoadSkin::openingResetsTheSkinInformation()
{
    QTemporaryDir temp;
    const QString folder = temp.filePath(QStringLiteral("Lagune")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    // This skin.ini gives only Author, so Title must come from the folder name and LastUpdate must
    // be cleared.
    writeBytes(folder + QStringLiteral("skin.ini"), QByteArray("[SkinInfo]\r\nAuthor=Moi\r\n"));

    SkinModel model;
    QVERIFY(load(model, collectionSkin(QStringLiteral("Aurore"))).ok());
    // Aurore sets LastUpdate, so clearing it on the next load can be observed.
    QVERIFY(!model.setting(QStringLiteral("LastUpdate")).isEmpty());
    load(model, folder);
    QCOMPARE(model.setting(QStringLiteral("Title")), QStringLiteral("Lagune"));
    QCOMPARE(model.setting(QStringLiteral("Author")), QStringLiteral("Moi"));
    QCOMPARE(model.setting(QStringLiteral("LastUpdate")), QString());
    QCOMPARE(model.indicator(QStringLiteral("Rskin")), State::Found);
}

void TstLoadSkin::hooksFireInTheLoadOrder()
{
    QTemporaryDir temp;
    const QString folder = temp.path() + QLatin1Char('/');
    // Only a preview picture (named with an upper-case extension) and submenu.bmp are present.
    writeBmp(folder + QStringLiteral("preview.BMP"), solid(QSize(8, 8), qRgb(9, 9, 9)));
    writeBmp(folder + QStringLiteral("submenu.bmp"), gradient(170, 170));

    SkinModel model;
    QStringList events;
    LoadSkinHooks hooks;
    hooks.showThumbnail = [&](const SkinThumbnail &) {
        // The thumbnail hook checks that RPreview is already Found at the moment the thumbnail is
        // shown.
        events << QStringLiteral("thumbnail:") + (model.indicator(QStringLiteral("RPreview")) == State::Found ? "green" : "?");
    };
    hooks.menuBackgroundMode = [&](MenuBackgroundMode mode) {
        events << QStringLiteral("mode:") + (mode == MenuBackgroundMode::Picture ? "picture" : "colour");
    };
    hooks.previewCopy = [&](const PreviewCopy &copy) {
        // Back-to-back copies of the same element collapse into one event, so the list records the
        // order of elements, not how often each was sent; imgcheckA2 appears twice because other
        // elements come in between.
        if (events.isEmpty() || events.last() != copy.element)
            events << copy.element;
    };
    hooks.composeFileWindow = [&] {
        // Every icon and command is in place; the sounds come after.
        events << QStringLiteral("compose:") + (model.indicator(QStringLiteral("Rwait")) == State::DefaultUsed ? "after commands" : "?")
                      + (model.startupSound().isEmpty() ? ", before sounds" : "");
        // The throw checks that a compositor failure is caught and recorded instead of ending the
        // load.
        throw std::runtime_error("compositor failed");
    };
    const LoadSkinResult result = load(model, folder, options(), hooks);

    // The thumbnail comes first, then the screen pictures, the menu background mode, the submenu,
    // the commands, and the compose step last.
    const QStringList expected = {
        QStringLiteral("thumbnail:green"), QStringLiteral("Imglogo"), QStringLiteral("imgQBMenuA"),
        QStringLiteral("imgC_FileA"), QStringLiteral("imgDesktopA"), QStringLiteral("imgInfos"),
        QStringLiteral("ImgMediaBarreTemp"), QStringLiteral("imgInfosA"), QStringLiteral("imgclient"),
        QStringLiteral("ImgMediaBarre"), QStringLiteral("imgC_TextA"), QStringLiteral("imgc_textA"),
        QStringLiteral("mode:picture"), QStringLiteral("ImgsubmenuTemp2"), QStringLiteral("ImgsubmenuA"),
        QStringLiteral("ImgADDA"), QStringLiteral("imgcheckA"), QStringLiteral("imgcheckA2"), QStringLiteral("ImgCOPY"),
        QStringLiteral("ImgDefaultA"), QStringLiteral("ImgDefaultA2"), QStringLiteral("ImgDELA"), QStringLiteral("ImgSaveA"),
        QStringLiteral("imgcheckA2"), QStringLiteral("compose:after commands, before sounds")};
    QCOMPARE(events, expected);
    QCOMPARE(model.indicator(QStringLiteral("RPreview")), State::Found);

    // A failing compositor is one group's failure: the sounds are still picked.
    QCOMPARE(result.failures.size(), std::size_t(1));
    // The thrown error is recorded as the one failure, in group 6.
    QCOMPARE(result.failures.front().group, 6);
    // Rstartup became DefaultUsed after the throw, so the sounds step still ran.
    QCOMPARE(model.indicator(QStringLiteral("Rstartup")), State::DefaultUsed);
    QVERIFY(!model.startupSound().isEmpty());
}

void TstLoadSkin::thumbnailChoice_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("fileAndDesktop");
    QTest::addColumn<QString>("logo");    // file shown by ImgPreviewLogo, "" = cleared
    QTest::addColumn<QString>("preview"); // file shown by ImgPreview
    QTest::addColumn<int>("height");

    const QStringList all = {"logo.bmp", "c_file.bmp", "desktop.bmp", "Preview.jpg", "Preview.bmp"};
    const QStringList screens = {"logo.bmp", "c_file.bmp", "desktop.bmp"};
    // When own previews are wanted, Preview.jpg is chosen over Preview.bmp, with height 261 in
    // logo mode and 224 in file-and-desktop mode. Without one, the second picture is c_file.bmp in
    // logo mode or desktop.bmp in file-and-desktop mode, with height 135.
    QTest::newRow("logo+own jpg first") << all << true << true << false << "logo.bmp" << "Preview.jpg" << 261;
    QTest::newRow("logo+own bmp") << QStringList{"logo.bmp", "PREVIEW.BMP"} << true << true << false << "logo.bmp"
                                  << "PREVIEW.BMP" << 261;
    QTest::newRow("logo+own, none: c_file") << screens << true << true << false << "logo.bmp" << "c_file.bmp" << 135;
    QTest::newRow("logo, own not wanted") << all << true << false << false << "logo.bmp" << "c_file.bmp" << 135;
    QTest::newRow("file+own bmp") << QStringList{"c_file.bmp", "Preview.bmp"} << true << true << true << "c_file.bmp"
                                  << "Preview.bmp" << 224;
    QTest::newRow("file+own, none: desktop") << screens << true << true << true << "c_file.bmp" << "desktop.bmp" << 135;
    QTest::newRow("file, own not wanted") << all << true << false << true << "c_file.bmp" << "desktop.bmp" << 135;
    // An empty folder clears both pictures but keeps the thumbnail visible, with height 135.
    QTest::newRow("empty folder clears both") << QStringList{} << true << true << false << "" << "" << 135;
}

void TstLoadSkin::thumbnailChoice()
{
    QFETCH(QStringList, files);
    QFETCH(bool, show);
    QFETCH(bool, own);
    QFETCH(bool, fileAndDesktop);
    QFETCH(QString, logo);
    QFETCH(QString, preview);
    QFETCH(int, height);

    QTemporaryDir temp;
    const QString folder = temp.path() + QLatin1Char('/');
    for (const QString &file : files)
        writeBytes(folder + file, "x"); // only existence counts here

    // The braces fill the options in order: show, own preview, file and desktop.
    const SkinThumbnail thumbnail = ChooseSkinThumbnail(folder, {show, own, fileAndDesktop});
    QVERIFY(thumbnail.visible);
    QCOMPARE(thumbnail.logoPicture, logo.isEmpty() ? QString() : folder + logo);
    QCOMPARE(thumbnail.previewPicture, preview.isEmpty() ? QString() : folder + preview);
    // The preview area is always at (264, 208) and 179 wide; only its height depends on the
    // choice.
    QCOMPARE(thumbnail.previewGeometry(), QRect(264, 208, 179, height));

    // Unticked "Afficher la Preview" hides both, whatever the folder holds.
    QVERIFY(!ChooseSkinThumbnail(folder, {false, own, fileAndDesktop}).visible);
}

// An unset source or default folder holds nothing; the working folder's files must not
// stand in for them.
void TstLoadSkin::unsetFoldersNeverMeanTheWorkingFolder()
{
    QTemporaryDir temp;
    const QString work = temp.path() + QLatin1Char('/');
    writeBmp(work + QStringLiteral("logo.bmp"), solid(QSize(256, 192), qRgb(1, 2, 3)));
    writeBmp(work + QStringLiteral("c_file.bmp"), solid(QSize(256, 192), qRgb(1, 2, 3)));
    writeBytes(work + QStringLiteral("skin.ini"), QByteArray("[SkinInfo]\r\nTitle=Working folder\r\n"));
    const QString before = QDir::currentPath();
    // The working folder holds a logo, a c_file and a skin.ini, so resolving an empty path against
    // it would find them.
    QVERIFY(QDir::setCurrent(work));

    const SkinThumbnail thumbnail = ChooseSkinThumbnail(QString(), ThumbnailOptions{});
    SkinModel model;
    model.setSourceFolder(QString());
    model.setIniPath(QString());
    LoadSkinOptions opts = options();
    // The default folder is emptied as well, so neither folder is set.
    opts.defaultFolder.clear();
    const LoadSkinResult result = LoadSkinComponents(model, opts);
    // The working folder is restored before any check, since a failing QVERIFY returns at once and
    // would otherwise leave it changed.
    QVERIFY(QDir::setCurrent(before));

    QVERIFY(thumbnail.logoPicture.isEmpty());
    QVERIFY(thumbnail.previewPicture.isEmpty());
    QVERIFY(!result.ini.opened);
    QVERIFY(model.setting(QStringLiteral("Title")) != QLatin1String("Working folder"));
    QVERIFY(model.sourcePicture(indexOf("logo.bmp")).isNull());
}

void TstLoadSkin::thumbnailOptionsFollowTheOptionsFile()
{
    // A path that holds no options file, so thumbnailOptionsOf sees the AppState defaults.
    AppState state{AppPaths(QStringLiteral("/nowhere/"))};
    const ThumbnailOptions start = thumbnailOptionsOf(state);
    // By default the preview is shown, the skin's own preview is preferred, and file-and-desktop
    // mode is off.
    QVERIFY(start.show && start.ownPreview && !start.fileAndDesktop);

    // "0" turns the option off.
    state.OptPreview01 = QStringLiteral("0");
    state.OptPreview02 = QStringLiteral("0");
    state.OptPreview03 = QStringLiteral("yes"); // any text but "0" chooses
    const ThumbnailOptions changed = thumbnailOptionsOf(state);
    QVERIFY(!changed.show && !changed.ownPreview && changed.fileAndDesktop);
}

QTEST_GUILESS_MAIN(TstLoadSkin)
#include "tst_loadskin.moc"
