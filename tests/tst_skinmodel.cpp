/*
 * Tests SkinModel: each canvas is built from the component table, and the setters for settings,
 * rectangles, indicators and document state fire their change signals only when a value really
 * changes. Pictures are cut or padded to the canvas, placed at an offset and redrawn from a kept
 * source picture; reloading compares pixels. QSignalSpy counts are the main evidence throughout,
 * so every step's announcement is counted.
 */
#include "skin/SkinModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QString name(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A picture whose every pixel differs from its neighbours, so a shifted or cut copy shows.
QImage gradient(int w, int h)
{
    // Colours repeat every 256 pixels along each axis, so pixels are unique only inside a 256 by
    // 256 block, which is larger than the logo canvas.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return image;
}

} // namespace

class TstSkinModel : public QObject
{
    Q_OBJECT

private slots:
    void canvasesFollowTheComponentTable();
    void settingsAnnounceRealChangesOnly();
    void documentStateAnnouncesRealChangesOnly();
    void picturesAreCutOrPaddedAndPlaced();
    void reloadingAnnouncesRealChangesOnly();
    void progressBarWidthSwitch();
};

void TstSkinModel::canvasesFollowTheComponentTable()
{
    SkinModel model;
    QCOMPARE(SkinModel::componentCount(), int(skin::kComponents.size()));
    for (int i = 0; i < SkinModel::componentCount(); ++i) {
        const skin::ComponentInfo &info = skin::kComponents[std::size_t(i)];
        const Canvas &canvas = model.canvas(i);
        // Each canvas takes its size from the table, and its bottom-right pixel shows the
        // background for the component's kind, so the whole canvas starts filled.
        QCOMPARE(canvas.size(), QSize(info.width, info.height));
        QCOMPARE(canvas.image().pixel(info.width - 1, info.height - 1), skin::canvasBackground(info.kind));
        // Every component indicator starts out as NotDealt.
        QCOMPARE(model.indicator(name(info.indicator)), SkinModel::ReportState::NotDealt);
    }
    QCOMPARE(model.canvas(skin::componentIndex("submenu.bmp")).background(), skin::kWhite);
    QCOMPARE(model.canvas(skin::componentIndex("logo.bmp")).background(), skin::kBlack);
    QCOMPARE(model.canvas(skin::componentIndex("ico/nds.bmp")).background(), skin::kKeyGreen);
    // An index outside the table gives a canvas with a null image rather than failing.
    QVERIFY(model.canvas(-1).image().isNull());
    QVERIFY(model.canvas(SkinModel::componentCount()).image().isNull());

    // One indicator per component plus the other indicators.
    QCOMPARE(SkinModel::indicatorNames().size(), qsizetype(skin::kComponents.size() + skin::kOtherIndicators.size()));
    for (std::string_view other : skin::kOtherIndicators)
        QVERIFY(SkinModel::indicatorNames().contains(name(other)));

    // Found is green (0, C0, 0), DefaultUsed is orange (FF, 80, 00), and NotDealt is black.
    QCOMPARE(SkinModel::reportRgb(SkinModel::ReportState::Found), qRgb(0x00, 0xC0, 0x00));
    QCOMPARE(SkinModel::reportRgb(SkinModel::ReportState::DefaultUsed), qRgb(0xFF, 0x80, 0x00));
    QCOMPARE(SkinModel::reportRgb(SkinModel::ReportState::NotDealt), qRgb(0, 0, 0));
}

void TstSkinModel::settingsAnnounceRealChangesOnly()
{
    SkinModel model;
    QSignalSpy settings(&model, &SkinModel::settingChanged);
    QSignalSpy rects(&model, &SkinModel::windowRectChanged);
    QSignalSpy indicators(&model, &SkinModel::indicatorChanged);

    // Every key of the tables is a setting, and nothing else is.
    QCOMPARE(SkinModel::settingNames().size(), qsizetype(skin::kInfoKeys.size() + skin::kSettingKeys.size() + 1));
    for (const skin::SettingKey &key : skin::kSettingKeys)
        QVERIFY(model.setSetting(name(key.name), QStringLiteral("-1")));
    QCOMPARE(settings.size(), qsizetype(skin::kSettingKeys.size()));
    settings.clear();

    // The call returns true because the key is known, even though the value did not change and
    // nothing is announced.
    QVERIFY(model.setSetting("FileSelectCursor", "-1"));
    QCOMPARE(settings.size(), 0);
    QVERIFY(model.setSetting("FileSelectCursor", "FF0000"));
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.takeFirst().at(0).toString(), QStringLiteral("FileSelectCursor"));
    QCOMPARE(model.setting("FileSelectCursor"), QStringLiteral("FF0000"));

    // Keys are case-sensitive, and an unknown key returns false.
    QVERIFY(!model.setSetting("fileselectcursor", "00FF00")); // keys keep their case
    QVERIFY(!model.setSetting("Nonsense", "x"));
    QCOMPARE(settings.size(), 0);
    QVERIFY(model.setSetting("menu_background", "a\r\nb"));
    QVERIFY(model.setSetting("Title", "Blue"));
    QCOMPARE(settings.size(), 2);

    const WindowRect rect{"1", "2", "3", "4"};
    // The repeated rectangle and the index one past the end announce nothing, so only the first
    // call counts.
    model.setWindowRect(3, rect);
    model.setWindowRect(3, rect);
    model.setWindowRect(SkinModel::windowRectCount(), rect);
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first().at(0).toInt(), 3);
    QCOMPARE(model.windowRect(3), rect);

    QVERIFY(model.setIndicator("Rskin", SkinModel::ReportState::Found));
    // setIndicator returns true for a known indicator even when its state stays the same.
    QVERIFY(model.setIndicator("Rskin", SkinModel::ReportState::Found));
    QVERIFY(!model.setIndicator("Rnothing", SkinModel::ReportState::Found));
    QCOMPARE(indicators.size(), 1);
    // By component: the same indicator as its name, announced by that name.
    const int last = SkinModel::componentCount() - 1;
    model.setComponentIndicator(last, SkinModel::ReportState::DefaultUsed);
    model.setComponentIndicator(last, SkinModel::ReportState::DefaultUsed);
    // Both indices are out of range and are ignored silently.
    model.setComponentIndicator(last + 1, SkinModel::ReportState::Found);
    model.setComponentIndicator(-1, SkinModel::ReportState::Found);
    QCOMPARE(indicators.size(), 2);
    QCOMPARE(indicators.last().at(0).toString(), name(skin::kComponents.back().indicator));
    QCOMPARE(model.indicator(name(skin::kComponents.back().indicator)), SkinModel::ReportState::DefaultUsed);
    QCOMPARE(model.indicator(name(skin::kOtherIndicators.front())), SkinModel::ReportState::NotDealt);
}

void TstSkinModel::documentStateAnnouncesRealChangesOnly()
{
    SkinModel model;
    QSignalSpy folder(&model, &SkinModel::sourceFolderChanged);
    model.setSourceFolder("/data/Collection/Blue");
    QCOMPARE(model.sourceFolder(), QStringLiteral("/data/Collection/Blue/"));
    // A trailing slash is added to the folder, so both spellings name the same folder and the
    // second call announces nothing.
    model.setSourceFolder("/data/Collection/Blue/");
    QCOMPARE(folder.size(), 1);

    QSignalSpy button(&model, &SkinModel::urlButtonChanged);
    model.setUrlButton(SkinModel::UrlButtonColour::Grey, false); // the starting state
    QCOMPARE(button.size(), 0);
    model.setUrlButton(SkinModel::UrlButtonColour::Cyan, true);
    model.setUrlButton(SkinModel::UrlButtonColour::Cyan, true);
    QCOMPARE(button.size(), 1);

    QSignalSpy check(&model, &SkinModel::checkUrlChanged);
    model.setCheckUrl(false);
    model.setCheckUrl(true);
    // One announcement for two calls, so checkUrl starts out false.
    QCOMPARE(check.size(), 1);

    // The older layout has no commented form: choosing it unticks the comment option.
    QSignalSpy options(&model, &SkinModel::saveOptionsChanged);
    model.setCommentIni(true);
    model.setSaveLayout(SkinModel::SaveLayout::Sp3);
    QVERIFY(!model.commentIni());
    model.setSaveLayout(SkinModel::SaveLayout::Sp4);
    QVERIFY(!model.commentIni());
    model.setSaveLayout(SkinModel::SaveLayout::Sp4);
    // Three announcements over the four calls; the repeated Sp4 changes nothing.
    QCOMPARE(options.size(), 3);
}

void TstSkinModel::picturesAreCutOrPaddedAndPlaced()
{
    SkinModel model;
    const int logo = skin::componentIndex("logo.bmp");
    QSignalSpy changed(&model, &SkinModel::componentChanged);

    const QImage big = gradient(300, 200);
    model.setComponentPicture(logo, big);
    // The logo canvas is 256 by 192, and a larger picture is cut to its top-left part while the
    // source is kept whole.
    QCOMPARE(model.canvas(logo).image().size(), QSize(256, 192));
    QCOMPARE(model.canvas(logo).image(), big.copy(0, 0, 256, 192));
    QCOMPARE(model.sourcePicture(logo), big);
    QCOMPARE(changed.size(), 1);
    model.setComponentPicture(logo, big);
    // Setting the same picture again announces nothing.
    QCOMPARE(changed.size(), 1);

    const QImage small = gradient(100, 100);
    model.setComponentPicture(logo, small);
    QCOMPARE(model.canvas(logo).image().pixel(99, 99), small.pixel(99, 99));
    // A smaller picture is padded with the logo's black background from column 100 onwards.
    QCOMPARE(model.canvas(logo).image().pixel(100, 0), skin::kBlack);

    // Moving redraws the source from the new offset; the source itself stays whole.
    model.setPlacementOffset(logo, QPoint(-10, 20));
    QCOMPARE(model.placementOffset(logo), QPoint(-10, 20));
    // Canvas pixel (x, y) shows source pixel (x - dx, y - dy); with offset (-10, 20), canvas (0,
    // 20) shows source (10, 0).
    QCOMPARE(model.canvas(logo).image().pixel(0, 20), small.pixel(10, 0));
    QCOMPARE(model.canvas(logo).image().pixel(0, 19), skin::kBlack);
    QCOMPARE(model.sourcePicture(logo), small);
    // Two more announcements: one for the new picture and one for the move.
    QCOMPARE(changed.size(), 3);
    model.setPlacementOffset(logo, QPoint(-10, 20));
    QCOMPARE(changed.size(), 3);

    model.clearComponent(logo);
    QVERIFY(model.sourcePicture(logo).isNull());
    // Clearing drops the source and refills the canvas with its background.
    QCOMPARE(model.canvas(logo).image().pixel(0, 20), skin::kBlack);
    QCOMPARE(changed.size(), 4);

    const int submenu = skin::componentIndex("submenu.bmp");
    model.setComponentBackground(submenu, qRgb(1, 2, 3));
    QCOMPARE(model.canvas(submenu).image().pixel(5, 5), qRgb(1, 2, 3));
    model.editCanvas(submenu, [](Canvas &canvas) { canvas.draw(gradient(4, 4), QPoint(0, 0)); });
    QCOMPARE(model.canvas(submenu).image().pixel(3, 3), gradient(4, 4).pixel(3, 3));
    model.editCanvas(submenu, [](Canvas &) {});
    // Two more announcements from the three submenu calls since the clear.
    QCOMPARE(changed.size(), 6);
}

// A reload decodes every picture anew: equal pixels announce nothing, any difference does,
// and so does a canvas drawn on since its picture was loaded.
void TstSkinModel::reloadingAnnouncesRealChangesOnly()
{
    SkinModel model;
    const int logo = skin::componentIndex("logo.bmp");
    QSignalSpy changed(&model, &SkinModel::componentChanged);
    model.setComponentPicture(logo, gradient(256, 192));
    QCOMPARE(changed.size(), 1);
    // A new QImage with equal pixels announces nothing, so the model compares pixels and not
    // objects.
    model.setComponentPicture(logo, gradient(256, 192));
    QCOMPARE(changed.size(), 1);

    QImage touched = gradient(256, 192);
    touched.setPixel(255, 191, qRgb(1, 2, 3));
    model.setComponentPicture(logo, touched);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(model.canvas(logo).image().pixel(255, 191), qRgb(1, 2, 3));

    model.editCanvas(logo, [](Canvas &canvas) { canvas.drawable().setPixel(0, 0, qRgb(9, 9, 9)); });
    // Drawing on the canvas announces a change, but the source picture keeps its own pixels.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(model.sourcePicture(logo), touched); // drawing never reaches the source
    model.setComponentPicture(logo, touched);
    // Reloading the same picture announces because the canvas differs from the picture after the
    // drawing, and the canvas is redrawn from the picture.
    QCOMPARE(changed.size(), 4);
    QCOMPARE(model.canvas(logo).image(), touched);
}

void TstSkinModel::progressBarWidthSwitch()
{
    SkinModel model;
    const int a = skin::componentIndex("prgbara.bmp");
    const int d = skin::componentIndex("prgbard.bmp");
    const QImage bar = gradient(256, 16);
    model.setComponentPicture(a, bar);
    model.setComponentPicture(d, bar);
    QSignalSpy width(&model, &SkinModel::progressBarWidthChanged);

    // A width that is neither the small nor the large one is refused.
    QVERIFY(!model.setProgressBarWidth(100));
    QVERIFY(model.setProgressBarWidth(skin::kProgressSmallWidth));
    for (int i : {a, d}) {
        // At the small width, both bar canvases become 16 by 16 cuts from the top-left of the
        // source.
        QCOMPARE(model.canvas(i).image().size(), QSize(16, 16));
        QCOMPARE(model.canvas(i).image(), bar.copy(0, 0, 16, 16));
    }
    // Back to the large size: the whole picture again, not the 16-pixel cut.
    QVERIFY(model.setProgressBarWidth(skin::kProgressLargeWidth));
    // The large width redraws from the kept source, so the full picture returns.
    for (int i : {a, d})
        QCOMPARE(model.canvas(i).image(), bar);
    QVERIFY(model.setProgressBarWidth(skin::kProgressLargeWidth));
    // The repeated large width returns true but announces nothing.
    QCOMPARE(width.size(), 2);
    // Other components keep their size through the width switch.
    QCOMPARE(model.canvas(skin::componentIndex("titlea.bmp")).size(), QSize(256, 16));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstSkinModel)
#include "tst_skinmodel.moc"
