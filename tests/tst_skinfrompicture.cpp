#include "editors/ComponentEditing.h"
#include "editors/EditSession.h"
#include "editors/SkinFromPicture.h"
#include "i18n/InterfaceTexts.h"
#include "library/LoadSkinComponents.h"
#include "platform/WebAddresses.h"
#include "preview/PreviewScenes.h"
#include "preview/TextContrast.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/SessionFixture.h"
#include "support/TestData.h"
#include "support/ThreePictures.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace editors;

namespace {

using sessionfixture::defaults;
using sessionfixture::loadOptions;
using sessionfixture::Session;

int index(const char *file) { return skin::componentIndex(file); }

QImage testPicture(const QString &kind) { return testdata::threePictures(kind); }

// The default skin, as a new skin starts.
void loadDefaults(SkinModel &model)
{
    model.setSourceFolder(defaults());
    model.setIniPath(defaults() + QStringLiteral("skin.ini"));
    QVERIFY(library::LoadSkinComponents(model, loadOptions()).ok());
}

int countKeyGreen(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xFF000000u) == skin::kKeyGreen;
    return n;
}

} // namespace

class TstSkinFromPicture : public QObject
{
    Q_OBJECT
private slots:
    void everyPairReadsAndThePicturesFollow_data();
    void everyPairReadsAndThePicturesFollow();
    void samePictureSameSkin();
    void paletteInOkLab();
    void oneStepBackToTheSkinThatWasOpen();
};

void TstSkinFromPicture::everyPairReadsAndThePicturesFollow_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : testdata::kThreePictures)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TstSkinFromPicture::everyPairReadsAndThePicturesFollow()
{
    QFETCH(QString, kind);
    const QImage picture = testPicture(kind);
    SkinModel model;
    loadDefaults(model);
    const int greenBefore = countKeyGreen(model.canvas(index("prgbara.bmp")).image());
    const QImage titleBarBefore = model.canvas(index("titlea.bmp")).image();
    const QImage iconBefore = model.canvas(index("ico/nds.bmp")).image();
    makeSkinFromPicture(model, picture, QStringLiteral("Nuit"));

    for (const preview::PairContrast &pair : preview::pairContrasts(model))
        QVERIFY2(pair.ratio >= kFromPictureRatio, qPrintable(preview::contrastText(pair)));
    QCOMPARE(model.setting("Title"), QString("Nuit"));

    // The desktop is the picture as "Importer (ajusté)" fits it; the logo the same picture.
    const QImage fitted = coverScaled(picture, {256, 192});
    QCOMPARE(model.canvas(index("desktop.bmp")).image(), fitted.copy(0, 0, 256, 192));
    QCOMPARE(model.canvas(index("logo.bmp")).image().copy(0, 0, 256, 100), fitted.copy(0, 0, 256, 100));
    QVERIFY(model.canvas(index("logo.bmp")).image() != fitted.copy(0, 0, 256, 192)); // the title is on it
    // The file window is darkened: no channel above 40%.
    const QImage file = model.canvas(index("c_file.bmp")).image();
    for (int y = 0; y < file.height(); y += 7)
        for (int x = 0; x < file.width(); x += 7)
            QVERIFY(qMax(qRed(file.pixel(x, y)), qMax(qGreen(file.pixel(x, y)), qBlue(file.pixel(x, y)))) <= 102);
    // The theme's pictures are recoloured, the shell's transparent green kept; icons stay.
    QVERIFY(model.canvas(index("titlea.bmp")).image() != titleBarBefore);
    QCOMPARE(countKeyGreen(model.canvas(index("prgbara.bmp")).image()), greenBefore);
    QCOMPARE(model.canvas(index("ico/nds.bmp")).image(), iconBefore);
}

void TstSkinFromPicture::samePictureSameSkin()
{
    SkinModel a, b, c;
    for (SkinModel *m : {&a, &b, &c})
        loadDefaults(*m);
    makeSkinFromPicture(a, testPicture("saturated"), "S");
    makeSkinFromPicture(b, testPicture("saturated"), "S");
    makeSkinFromPicture(c, testPicture("bright"), "S");
    QVERIFY(a.document() == b.document());
    QVERIFY(a.setting("DesktopBG") != c.setting("DesktopBG"));
}

void TstSkinFromPicture::paletteInOkLab()
{
    // Round trips through OKLab, and a colour out of gamut loses chroma, not lightness.
    for (const QRgb c : {0xFF000000u, 0xFFFFFFFFu, 0xFF7C5CE0u, 0xFF00FF00u, 0xFF123456u})
        QCOMPARE(fromOkLab(toOkLab(c)), QRgb(c));
    const OkLab vivid{0.7, 0.4, 0.0};
    const OkLab shown = toOkLab(fromOkLab(vivid));
    QVERIFY(std::abs(shown.L - 0.7) < 0.01 && shown.a < 0.4 && shown.a > 0.1);

    // Two colours, three parts to one: both found, the larger first; the vivid one the accent.
    QImage twoColours(400, 100, QImage::Format_RGB32);
    twoColours.fill(qRgb(40, 40, 48));
    QPainter(&twoColours).fillRect(300, 0, 100, 100, QColor(230, 40, 30));
    const PicturePalette palette = paletteOf(twoColours);
    QVERIFY(palette.dominant.size() >= 2);
    QVERIFY(std::abs(qRed(palette.dominant[0]) - 40) <= 2);
    QVERIFY(qRed(palette.accent) > 200 && qGreen(palette.accent) < 80);

    // A grey picture still gets an accent with some colour.
    QImage grey(64, 48, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const OkLab accent = toOkLab(paletteOf(grey).accent);
    QVERIFY(std::hypot(accent.a, accent.b) > 0.05);
}

// The skin made from a picture is one step over the skin that was open: undo gives it back
// whole; a file that is no picture changes nothing and records nothing.
void TstSkinFromPicture::oneStepBackToTheSkinThatWasOpen()
{
    QTemporaryDir temp;
    const QString path = temp.filePath("Plage.png");
    QVERIFY(testPicture("bright").save(path));
    QVERIFY(testdata::writeBytes(temp.filePath("broken.jpg"), "not a picture"));

    Session s;
    const QString aurore = testdata::collectionSkin(QStringLiteral("Aurore"));
    s.session.open(aurore, aurore + QStringLiteral("skin.ini"));
    s.session.setSetting(QStringLiteral("ClientText"), QStringLiteral("123456"));
    const SkinModel::Document before = s.model.document();
    const int steps = s.session.history().count();

    QVERIFY(!s.session.newSkinFromPicture(temp.filePath("broken.jpg"), "X").ok());
    QCOMPARE(s.session.history().count(), steps);
    QVERIFY(s.model.document() == before);

    const EditReport made = s.session.newSkinFromPicture(path, "Plage");
    QVERIFY(made.ok());
    QCOMPARE(s.session.history().count(), steps + 1);
    QCOMPARE(s.model.setting("Title"), QString("Plage"));
    QCOMPARE(s.model.sourceFolder(), defaults()); // a new skin, as "Nouveau" starts one
    QVERIFY(made.changed(index("desktop.bmp")));
    QVERIFY(preview::unreadablePairs(s.model).empty());
    // The scenes follow: the desktop element shows the new picture.
    const QImage shown = s.scenes.scene(preview::SceneWindow::Editor).find(QStringLiteral("imgDesktopA"))->picture;
    QCOMPARE(shown.copy(0, 0, 256, 192).convertToFormat(QImage::Format_RGB32), s.model.canvas(index("desktop.bmp")).image());

    QVERIFY(s.session.undo().ok());
    QVERIFY(s.model.document() == before);
    QCOMPARE(s.model.setting("ClientText"), QString("123456"));
}

QTEST_MAIN(TstSkinFromPicture)
#include "tst_skinfrompicture.moc"
