/*
 * Tests loading, importing and exporting command and icon pictures, and switching the progress bar
 * size, against a model that holds the default skin from the test data. Each test writes its
 * pictures into a QTemporaryDir with saveBmp, loads the default skin into a fresh SkinModel with
 * loadDefault, then calls the editors functions and checks the returned component indices, the
 * indicator states, canvas pixels and written files. A file missing from a chosen folder is
 * expected to take the default skin's picture and mark its indicator DefaultUsed, while a file
 * that is present marks it Found. Importing a picture with alpha is expected to key full
 * transparency green and blend partial alpha over the element's ground colour.
 */
#include "editors/CommandsIcons.h"
#include "editors/ImportGround.h"
#include "library/LoadSkinComponents.h"
#include "platform/Bmp.h"
#include "platform/Picture.h"
#include "platform/WebAddresses.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace editors;
using State = SkinModel::ReportState;

namespace {

QString defaultFolder()
{
    // The trailing slash lets file names be appended directly.
    return testdata::sourceData() + QStringLiteral("/Defaut/");
}

int component(const char *file)
{
    return skin::componentIndex(file);
}

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void saveBmp(const QImage &image, const QString &path)
{
    // mkpath lets pictures go into subfolders such as "ICO/"; a failed QVERIFY here returns from
    // this helper only, and the test records the failure and goes on.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(bmp::save24(image, path).ok);
}

// The default skin, as the program holds it after start-up.
void loadDefault(SkinModel &model, const QString &folder = defaultFolder())
{
    // The model gets its folder and ini path before the components are loaded.
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    library::LoadSkinOptions options;
    // The default folder is always the test data's default skin, even when another folder is
    // loaded, so missing files fall back to it.
    options.defaultFolder = defaultFolder();
    options.programPage = webaddress::programPage();
    library::LoadSkinComponents(model, options, {});
}

QImage defaultPicture(const char *file)
{
    return picture::load(defaultFolder() + QString::fromLatin1(file)).image;
}

} // namespace

class TstCommandsIcons : public QObject
{
    Q_OBJECT

private slots:
    void commandsFromAFolderReportEachFile();
    void chosenFileNamesItsOwnFolder_data();
    void chosenFileNamesItsOwnFolder();
    void oneElementByItsExactName_data();
    void oneElementByItsExactName();
    void exportWritesTheCanvas_data();
    void exportWritesTheCanvas();
    void progressBarWidthKeepsThePictures();
    void smallBarsLoadSmall();
    void iconsFromAFolderOrItsIcoFolder();
    void transparencyBecomesTheKeyGreen_data();
    void transparencyBecomesTheKeyGreen();
    void everyKeyedElementHasAGround();
    void iconPickReportsOnlyForPth();
};

void TstCommandsIcons::commandsFromAFolderReportEachFile()
{
    QTemporaryDir dir;
    // Only two of the command pictures are written; all others must come from the default skin.
    const QString folder = dir.path() + QStringLiteral("/skin/");
    saveBmp(filled(QSize(24, 15), qRgb(10, 20, 30)), folder + QStringLiteral("ADD.bmp"));
    saveBmp(filled(QSize(256, 16), qRgb(40, 50, 60)), folder + QStringLiteral("TITLEA.BMP"));
    SkinModel model;
    loadDefault(model);

    // loadCommands returns the indices of the components it changed: 24, of which the test expects
    // 2 Found and 22 DefaultUsed.
    const std::vector<int> changed = loadCommands(model, folder, defaultFolder());
    QCOMPARE(int(changed.size()), 24);
    int green = 0, orange = 0;
    for (int index : changed) {
        const State state = model.indicator(QString::fromLatin1(skin::kComponents[std::size_t(index)].indicator));
        green += state == State::Found;
        orange += state == State::DefaultUsed;
    }
    QCOMPARE(green, 2);
    QCOMPARE(orange, 22);
    // The upper-case TITLEA.BMP counts as found under the indicator Rtitlea.
    QCOMPARE(model.indicator(QStringLiteral("Rtitlea")), State::Found);
    QCOMPARE(model.canvas(component("ADD.bmp")).image().pixel(3, 3), qRgb(10, 20, 30));
    // COPY.bmp is absent from the folder, so its canvas equals the default picture.
    QCOMPARE(model.canvas(component("COPY.bmp")).image(), defaultPicture("COPY.bmp"));
}

void TstCommandsIcons::chosenFileNamesItsOwnFolder_data()
{
    QTest::addColumn<QString>("folder"); // below the temporary folder
    QTest::addColumn<QString>("file");
    // A folder with the same name as the file must not be cut from the path.
    QTest::newRow("folder named as the file") << QStringLiteral("x/abc/abc/") << QStringLiteral("abc");
    QTest::newRow("one-letter file") << QStringLiteral("home/u/skins/") << QStringLiteral("s");
    QTest::newRow("a command file") << QStringLiteral("skin/") << QStringLiteral("ADD.bmp");
}

void TstCommandsIcons::chosenFileNamesItsOwnFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString skin = dir.path() + QLatin1Char('/') + folder;
    saveBmp(filled(QSize(24, 15), qRgb(200, 0, 0)), skin + QStringLiteral("ADD.bmp"));
    // A placeholder file is written unless the chosen file is the ADD.bmp saved above.
    if (!QFileInfo::exists(skin + file))
        QVERIFY(testdata::writeBytes(skin + file, "x"));
    SkinModel model;
    loadDefault(model);

    // folderOfFile keeps the trailing slash, so it can be passed straight to loadCommands.
    QCOMPARE(folderOfFile(skin + file), skin);
    loadCommands(model, folderOfFile(skin + file), defaultFolder());
    QCOMPARE(model.indicator(QStringLiteral("RADD")), State::Found);
    QCOMPARE(model.canvas(component("ADD.bmp")).image().pixel(0, 0), qRgb(200, 0, 0));
}

void TstCommandsIcons::oneElementByItsExactName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::newRow("ADD") << int(ElementKind::Command) << QStringLiteral("ADD") << int(ElementError::None);
    // Names are matched exactly: "add" is unknown, an empty name gives NoName, an icon name is
    // unknown among commands, and "NDS" is unknown among icons.
    QTest::newRow("add") << int(ElementKind::Command) << QStringLiteral("add") << int(ElementError::UnknownName);
    QTest::newRow("empty") << int(ElementKind::Command) << QString() << int(ElementError::NoName);
    QTest::newRow("an icon in the commands") << int(ElementKind::Command) << QStringLiteral("nds")
                                             << int(ElementError::UnknownName);
    QTest::newRow("nds") << int(ElementKind::Icon) << QStringLiteral("nds") << int(ElementError::None);
    QTest::newRow("NDS") << int(ElementKind::Icon) << QStringLiteral("NDS") << int(ElementError::UnknownName);
}

void TstCommandsIcons::oneElementByItsExactName()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/picture.bmp");
    saveBmp(filled(QSize(8, 8), qRgb(1, 2, 3)), file);
    SkinModel model;
    loadDefault(model);
    // Every canvas is recorded so that only the named element may differ after the import.
    QList<QImage> canvases;
    for (int i = 0; i < SkinModel::componentCount(); ++i)
        canvases << model.canvas(i).image();

    const ElementImport result = importElement(model, ElementKind(kind), name, file, defaultFolder());
    QCOMPARE(int(result.error), error);
    for (int i = 0; i < SkinModel::componentCount(); ++i) {
        // On any error no canvas changes; on success only the element the name resolves to.
        const bool imported = error == int(ElementError::None) && i == elementIndex(ElementKind(kind), name);
        QCOMPARE(model.canvas(i).image() == canvases[i], !imported);
    }
    if (error == int(ElementError::None))
        QCOMPARE(model.canvas(result.changed.front()).image().pixel(0, 0), qRgb(1, 2, 3));
}

void TstCommandsIcons::exportWritesTheCanvas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ADD") << QStringLiteral("ADD") << false << true << QSize(24, 15);
    QTest::newRow("progress bar") << QStringLiteral("prgbara") << false << true << QSize(256, 16);
    // The same name exports 256x16 with the large bar and 16x16 after switching to the small one.
    QTest::newRow("small progress bar") << QStringLiteral("prgbara") << true << true << QSize(16, 16);
    QTest::newRow("empty") << QString() << false << false << QSize();
    QTest::newRow("unknown") << QStringLiteral("add") << false << false << QSize();
}

void TstCommandsIcons::exportWritesTheCanvas()
{
    QFETCH(QString, name);
    QFETCH(bool, small);
    QFETCH(bool, written);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/out.bmp");
    SkinModel model;
    loadDefault(model);
    if (small)
        setProgressBarSize(model, ProgressBarSize::Small);

    const ElementExport result = exportElement(model, ElementKind::Command, name, file);
    // A file counts as written only with no error and a successful write.
    QCOMPARE(result.error == ElementError::None && result.written.ok, written);
    QCOMPARE(QFileInfo::exists(file), written);
    if (!written)
        return;
    const QByteArray bytes = testdata::readAll(file);
    // Byte 28 of a BMP file is the bits-per-pixel field of its info header, after the 14-byte file
    // header.
    QCOMPARE(quint8(bytes[28]), quint8(24)); // bits per pixel
    const QImage saved = picture::load(file).image;
    QCOMPARE(saved.size(), size);
    // The saved picture must equal the canvas as it stands, small bar included.
    QCOMPARE(saved, model.canvas(elementIndex(ElementKind::Command, name)).image());

    // A folder that does not exist: the write fails and says so.
    const ElementExport failed = exportElement(model, ElementKind::Command, name, dir.path() + "/none/out.bmp");
    QVERIFY(!failed.written.ok);
}

void TstCommandsIcons::progressBarWidthKeepsThePictures()
{
    SkinModel model;
    loadDefault(model);
    const int bar = component("prgbara.bmp");
    const QImage wide = model.canvas(bar).image();
    QCOMPARE(wide.width(), 256);

    // Switching to small reports two changed components, and the bar's canvas becomes the top-left
    // 16x16 of the wide picture.
    QCOMPARE(int(setProgressBarSize(model, ProgressBarSize::Small).size()), 2);
    QCOMPARE(model.canvas(bar).image(), wide.copy(0, 0, 16, 16));
    // Asking for the size already set changes nothing.
    QVERIFY(setProgressBarSize(model, ProgressBarSize::Small).empty());
    setProgressBarSize(model, ProgressBarSize::Large);
    // Going back to large restores the full wide picture, so it is kept while the bar is small.
    QCOMPARE(model.canvas(bar).image(), wide);
}

void TstCommandsIcons::smallBarsLoadSmall()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/small/");
    QVERIFY(testdata::copyTree(defaultFolder(), folder));
    // Both bars are replaced by 16x16 pictures in a copy of the default skin, so loading that copy
    // picks the small width.
    saveBmp(filled(QSize(16, 16), qRgb(0, 0, 200)), folder + QStringLiteral("prgbara.bmp"));
    saveBmp(filled(QSize(16, 16), qRgb(0, 200, 0)), folder + QStringLiteral("prgbard.bmp"));
    SkinModel model;
    loadDefault(model, folder);
    QCOMPARE(model.progressBarWidth(), skin::kProgressSmallWidth);
    QCOMPARE(model.canvas(component("prgbara.bmp")).image(), filled(QSize(16, 16), qRgb(0, 0, 200)));

    // The default skin's wide bars bring the large size back.
    loadDefault(model);
    QCOMPARE(model.progressBarWidth(), skin::kProgressLargeWidth);
}

void TstCommandsIcons::iconsFromAFolderOrItsIcoFolder()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/skin/");
    // Only nds.bmp is placed in the ICO folder; skin.ini gives a file at the skin's root.
    saveBmp(filled(QSize(32, 32), qRgb(9, 9, 9)), root + QStringLiteral("ICO/nds.bmp"));
    QVERIFY(testdata::writeBytes(root + QStringLiteral("skin.ini"), "Title=x\r\n"));
    SkinModel model;
    loadDefault(model);

    // A file at the skin's root: its ico folder is read.
    QCOMPARE(iconFolderOfFile(root + QStringLiteral("skin.ini")), root + QStringLiteral("ICO/"));
    // A file inside the ico folder: that folder.
    QCOMPARE(iconFolderOfFile(root + QStringLiteral("ICO/nds.bmp")), root + QStringLiteral("ICO/"));

    // Ten icon components change: nds from the folder, the rest from the default skin, as gba
    // shows.
    QCOMPARE(int(loadIcons(model, iconFolderOfFile(root + QStringLiteral("skin.ini")), defaultFolder()).size()), 10);
    QCOMPARE(model.canvas(component("ico/nds.bmp")).image().pixel(5, 5), qRgb(9, 9, 9));
    QCOMPARE(model.canvas(component("ico/gba.bmp")).image(), defaultPicture("ico/gba.bmp"));
}

// Fully transparent pixels become the key green; a soft edge is blended over the colour
// the element stands on in the shell (its window's background key), never keyed or made opaque.
void TstCommandsIcons::transparencyBecomesTheKeyGreen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("groundKey");
    QTest::newRow("icon, file window") << int(ElementKind::Icon) << "nds" << "ico/nds.bmp" << "FileSelectBG";
    QTest::newRow("close button, title bar") << int(ElementKind::Command) << "closebtn" << "closebtn.bmp" << "TitleA_BG";
    QTest::newRow("button, client window") << int(ElementKind::Command) << "ok" << "ok.bmp" << "ClientBG";
}

void TstCommandsIcons::transparencyBecomesTheKeyGreen()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, groundKey);
    QTemporaryDir dir;
    QImage png(12, 12, QImage::Format_ARGB32);
    // Opaque except a fully transparent 4x4 corner and two white pixels with partial alpha.
    png.fill(qRgba(200, 100, 50, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            png.setPixel(x, y, qRgba(0, 0, 0, 0));
    png.setPixel(10, 10, qRgba(255, 255, 255, 102)); // 40% opaque
    png.setPixel(11, 10, qRgba(255, 255, 255, 204)); // 80% opaque
    const QString path = dir.path() + QStringLiteral("/soft.png");
    QVERIFY(png.save(path));
    SkinModel model;
    loadDefault(model);
    // Setting the ground key to "0000C8" makes groundOf give blue 200.
    QVERIFY(model.setSetting(groundKey, QStringLiteral("0000C8"))); // blue 200 as the shell reads it
    QCOMPARE(editors::groundOf(model, component(file.toLatin1())), qRgb(0, 0, 200));

    const ElementImport imported = importElement(model, ElementKind(kind), name, path, defaultFolder());
    QCOMPARE(int(imported.error), int(ElementError::None));
    // Only the two pixels with partial alpha count as blended; the transparent corner is keyed
    // instead.
    QCOMPARE(imported.blended, 2);
    const QImage canvas = model.canvas(component(file.toLatin1())).image();
    QCOMPARE(canvas.pixel(0, 0), skin::kKeyGreen);
    // 40% white over (0, 0, 200): red and green 255*0.4 = 102, blue 102 + 200*0.6 = 222.
    QCOMPARE(canvas.pixel(10, 10), qRgb(102, 102, 222));
    // 80% white: red and green 204, blue 204 + 200*0.2 = 244.
    QCOMPARE(canvas.pixel(11, 10), qRgb(204, 204, 244));
    // Opaque pixels keep their colour.
    QCOMPARE(canvas.pixel(6, 6), qRgb(200, 100, 50));
}

// Every command, icon and the menu background stands on a colour key the document has.
void TstCommandsIcons::everyKeyedElementHasAGround()
{
    for (int i = 0; i < int(skin::kComponents.size()); ++i) {
        const skin::ComponentKind kind = skin::kComponents[std::size_t(i)].kind;
        const QString key = editors::groundKeyOf(i);
        // Screens and the menu bar have no ground key; every other component's key must be a known
        // setting name.
        if (kind == skin::ComponentKind::Screen || kind == skin::ComponentKind::MenuBar) {
            QVERIFY2(key.isEmpty(), qPrintable(key));
            continue;
        }
        QVERIFY2(SkinModel::settingNames().contains(key), qPrintable(QString::number(i) + " " + key));
    }
}

// Only pth reports, in its indicator; a skin that lacks the icon changes nothing.
void TstCommandsIcons::iconPickReportsOnlyForPth()
{
    QTemporaryDir dir;
    const QString skin = dir.path() + QStringLiteral("/other/");
    saveBmp(filled(QSize(32, 32), qRgb(7, 7, 7)), skin + QStringLiteral("ico/pth.bmp"));
    QVERIFY(QDir().mkpath(skin));
    SkinModel model;
    loadDefault(model);
    // Rbmp is set to NotDealt so the failed pick below can be seen to leave indicators alone.
    model.setIndicator(QStringLiteral("Rbmp"), State::NotDealt);

    // A successful pick returns the one changed index and marks Rpth Found.
    QCOMPARE(int(pickIcon(model, QStringLiteral("pth"), skin).size()), 1);
    QCOMPARE(model.indicator(QStringLiteral("Rpth")), State::Found);
    QCOMPARE(model.canvas(component("ico/pth.bmp")).image().pixel(1, 1), qRgb(7, 7, 7));
    // A skin without the icon changes nothing, indicators included, and names the file.
    const SkinModel::Document before = model.document();
    QString missing;
    // A failed pick returns nothing and writes the missing file's name relative to the skin
    // folder.
    QVERIFY(pickIcon(model, QStringLiteral("bmp"), skin, &missing).empty());
    QCOMPARE(missing, QStringLiteral("ico/bmp.bmp"));
    missing.clear();
    // A folder that does not exist fails the same way and names the file too.
    QVERIFY(pickIcon(model, QStringLiteral("pth"), dir.path() + QStringLiteral("/none/"), &missing).empty());
    QCOMPARE(missing, QStringLiteral("ico/pth.bmp"));
    QVERIFY(model.document() == before);
}

QTEST_GUILESS_MAIN(TstCommandsIcons)
#include "tst_commandsicons.moc"
