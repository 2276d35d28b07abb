/*
 * Tests the colour-key editor page and its helpers against a SkinModel and the preview scenes
 * built over it. Most tests make a fresh model, construct PreviewScenes before any edit, change
 * the model through the editors functions, and then expect the stored setting, the swatch, element
 * colours in every scene, rendered pixels and the saved ini lines to reflect the change. Other
 * tests cover how the mixer reads channel text and rounds half to even, which pixels the picker
 * may read from the picture viewer, and how the window-rectangle boxes are stored and written
 * under their section.
 */
#include "editors/ColourEditor.h"
#include "editors/ColourKeyRows.h"
#include "editors/WindowRectEditor.h"
#include "i18n/InterfaceTexts.h"
#include "preview/KeyColour.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"
#include "preview/SceneTables.h"
#include "skin/SkinComponents.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <QtTest>

#include <limits>

using namespace preview;

namespace {

QString latin1(std::string_view text)
{
    // The explicit length is needed because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The opaque ARGB form of kBeforeText; each typed-text case sets this colour first, so an ignored
// text is seen as "kept kBefore".
constexpr QRgb kBefore = 0xFF123456;
const QString kBeforeText = QStringLiteral("123456");

// The first element a key colours, "" for keys that colour none.
QString firstTarget(const QString &key)
{
    // A negative `first` means the element name alone; otherwise the name is indexed as "name(n)",
    // the form the scenes' find is called with below.
    for (const tables::KeyTarget &t : tables::kKeyTargets) {
        if (latin1(t.key) == key)
            return t.first < 0 ? latin1(t.element) : QStringLiteral("%1(%2)").arg(latin1(t.element)).arg(t.first);
    }
    // An empty result makes typedKeyText skip the per-element scene checks for that key.
    return {};
}

QStringList iniLines(const SkinModel &model)
{
    return SkinIniLines(model, SkinIniLayout::Sp4, InterfaceTexts::builtIn(), QString(), QString());
}

QImage gradient(int w, int h)
{
    // The pixel at (x, y) is (x % 256, y % 256, 7), so a sampled colour gives back its own
    // coordinates; the picker test relies on this.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
    return image;
}

} // namespace

class TstColourEditor : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheDesign();
    void typedKeyText_data();
    void typedKeyText();
    void icoSelectFocusOut();
    void mixerDropsItsColourIntoEveryRow();
    void mixerBox_data();
    void mixerBox();
    void halfToEvenStaysDefined();
    void pickerReadsOnlyThePictureShown_data();
    void pickerReadsOnlyThePictureShown();
    void viewerTakesACopy();
    void modifierWritesTheSection_data();
    void modifierWritesTheSection();
    void defaultFillsTheBoxesOnly();
};

void TstColourEditor::rowsFollowTheDesign()
{
    // Rows of a page are 20 px apart or more and start 57 px below the top; page 1 labels
    // drop the MWC_ prefix, the others keep it.
    int rows[3] = {0, 0, 0};
    int lastY[3] = {0, 0, 0};
    for (const editors::ColourKeyRow &row : editors::kColourKeyRows) {
        QVERIFY(row.page >= 0 && row.page < 3);
        // The first row of a page must sit at 57 and each later row at least 20 below the previous
        // row of the same page, so rows of a page must be listed in rising y.
        if (rows[row.page]++ == 0)
            QCOMPARE(row.y, 57);
        else
            QVERIFY2(row.y - lastY[row.page] >= 20, row.key.data());
        lastY[row.page] = row.y;
        // Every row needs a default colour, which the default case of typedKeyText reads.
        QVERIFY(defaultKeyColour(latin1(row.key)).has_value());
    }
    // Pages hold 9, 18 and 5 rows, 32 in all.
    QCOMPARE(rows[0], 9);
    QCOMPARE(rows[1], 18);
    QCOMPARE(rows[2], 5);
    QCOMPARE(latin1(editors::shownKeyName(*editors::colourKeyRow("MWC_MenuLetfBG"))), QStringLiteral("MenuLetfBG"));
    QCOMPARE(latin1(editors::shownKeyName(*editors::colourKeyRow("MWC_ICOSelect"))), QStringLiteral("MWC_ICOSelect"));
    // "Title" has no colour row; setColourKey also refuses it further down.
    QVERIFY(!editors::colourKeyRow("Title"));
}

void TstColourEditor::typedKeyText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    for (const editors::ColourKeyRow &row : editors::kColourKeyRows) {
        const QString key = latin1(row.key);
        // Six texts per row: plain hex, hex with "#", "-1", empty, ";" followed by the key, and
        // non-hex letters.
        for (const QString &text : {QStringLiteral("FF0000"), QStringLiteral("#FF0000"), QStringLiteral("-1"), QString(),
                                    QLatin1Char(';') + key, QStringLiteral("ZZZZZZ")})
            QTest::addRow("%s %s", row.key.data(), qPrintable(text)) << key << text;
    }
}

// Every row, every kind of text: what the swatch, the scenes and the saved file get.
void TstColourEditor::typedKeyText()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    SkinModel model;
    PreviewScenes scenes(model);
    // A known colour is set first so that cases which ignore the new text have something to keep.
    QVERIFY(editors::setColourKey(model, key, kBeforeText));
    QCOMPARE(scenes.swatch(key), kBefore);

    QVERIFY(editors::setColourKey(model, key, text));
    QCOMPARE(model.setting(key), text); // stored as typed, "#" included

    // For menu-group keys, ";KEY" counts as the default case and is saved as that line in place of
    // "KEY=".
    const bool menuKey = skin::kSettingKeys[std::size_t(skin::settingKeyIndex(key.toStdString()))].group
                         == skin::KeyGroup::Menu;
    // Empty, "-1", or ";KEY" on a menu key: the swatch shows the key's default colour.
    const bool defaultCase = text.isEmpty() || text == QLatin1String("-1") || (menuKey && text.startsWith(QLatin1Char(';')));
    // Both "FF0000" and "#FF0000" read as red.
    const bool red = text.endsWith(QLatin1String("FF0000"));
    // Anything else, e.g. "ZZZZZZ" or ";FrameDark" on a key outside the menu group, leaves the
    // swatch at kBefore.
    const QRgb expected = defaultCase ? *defaultKeyColour(key) : red ? qRgb(255, 0, 0) : kBefore;
    QCOMPARE(scenes.swatch(key), expected);

    const Scene &editor = scenes.scene(SceneWindow::Editor);
    // ClientBG and ScrollBar colour a cropped picture and a canvas background rather than an
    // element from the target table.
    if (key == QLatin1String("ClientBG")) {
        // The default case leaves the menu background as it was.
        const Element *crop = editor.find(QStringLiteral("ImgsubmenuA"));
        QVERIFY(crop);
        // ORing in 0xFF000000 makes the alpha opaque so that the pixel compares with a qRgb value
        // whatever the image format.
        QCOMPARE(crop->picture.pixel(0, 0) | 0xFF000000u, defaultCase ? kBefore : expected);
    } else if (key == QLatin1String("ScrollBar")) {
        QCOMPARE(model.canvas(skin::componentIndex("sb_bg.bmp")).background(), expected);
    } else if (const QString target = firstTarget(key); !target.isEmpty()) {
        // Every window scene that contains the target element must carry the new colour, not just
        // the editor scene.
        for (int w = 0; w < kSceneWindowCount; ++w) {
            if (const Element *e = scenes.scene(SceneWindow(w)).find(target))
                QCOMPARE(e->colour, expected);
        }
        // And on screen: a filled element shows the colour where nothing covers it.
        const Element *e = editor.find(target);
        // Only a visible filled rectangle is rendered and scanned; the area is moved into screen
        // coordinates by its screen's origin.
        if (e && e->visible && e->kind() == ElementKind::FilledRect) {
            const QImage render = renderScene(editor);
            const QRect area = e->rect.translated(editor.screenOrigin(e->screen));
            bool shown = false;
            // The scan stops at the first pixel that matches, since other elements may cover parts
            // of the rectangle.
            for (int y = area.top(); y <= area.bottom() && !shown; ++y)
                for (int x = area.left(); x <= area.right() && !shown; ++x)
                    shown = (render.pixel(x, y) | 0xFF000000u) == expected;
            QVERIFY2(shown, qPrintable(target));
        }
        if (key == QLatin1String("TextViewText")) {
            // TextViewText is only checked to render a non-null sample.
            const QImage sample = renderTextView(editor);
            QVERIFY(!sample.isNull());
        }
    }

    // Saved exactly as typed.
    const QStringList lines = iniLines(model);
    // The ";KEY" line replaces the key's assignment: the file must hold that line and no "KEY="
    // line.
    if (menuKey && text == QLatin1Char(';') + key) {
        QVERIFY(lines.contains(text));
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(key + QLatin1Char('=')), qPrintable(line));
    } else if (key != QLatin1String("MWC_ICOSelect") || !text.isEmpty()) {
        QVERIFY2(lines.contains(key + QLatin1Char('=') + text), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // Keys are matched with their case: "desktopbg" is refused, while "DesktopBG" is accepted in
    // mixerDropsItsColourIntoEveryRow.
    QVERIFY(!editors::setColourKey(model, QStringLiteral("Title"), QStringLiteral("x")));
    QVERIFY(!editors::setColourKey(model, QStringLiteral("desktopbg"), QStringLiteral("x")));
}

void TstColourEditor::icoSelectFocusOut()
{
    SkinModel model;
    PreviewScenes scenes(model);
    const QString ico = QStringLiteral("MWC_ICOSelect");
    editors::setColourKey(model, ico, QStringLiteral("FF0000"));
    // leaveColourKey returns true only when it changed the key.
    QVERIFY(!editors::leaveColourKey(model, ico)); // not empty: stays
    QCOMPARE(model.setting(ico), QStringLiteral("FF0000"));
    editors::setColourKey(model, ico, QString());
    QVERIFY(editors::leaveColourKey(model, ico));
    // An empty MWC_ICOSelect becomes "000000" on leave, and every scene's TMWC_ICOSelect turns
    // black.
    QCOMPARE(model.setting(ico), QStringLiteral("000000"));
    for (int w = 0; w < kSceneWindowCount; ++w)
        QCOMPARE(scenes.scene(SceneWindow(w)).find(QStringLiteral("TMWC_ICOSelect"))->colour, qRgb(0, 0, 0));

    // No other key has the rule.
    editors::setColourKey(model, QStringLiteral("FrameDark"), QStringLiteral("FF0000"));
    editors::setColourKey(model, QStringLiteral("FrameDark"), QString());
    QVERIFY(!editors::leaveColourKey(model, QStringLiteral("FrameDark")));
    QCOMPARE(model.setting(QStringLiteral("FrameDark")), QString());
    // FrameDark stays empty, and its swatch shows its default 0x7292C8.
    QCOMPARE(scenes.swatch(QStringLiteral("FrameDark")), qRgb(0x72, 0x92, 0xC8));
}

void TstColourEditor::mixerDropsItsColourIntoEveryRow()
{
    editors::ColourMixer mixer;
    // The mixer starts at black.
    QCOMPARE(mixer.hexRgb(), QStringLiteral("000000"));
    QVERIFY(mixer.setChannel(0, 255));
    // Channels are 0 to 2 and values 0 to 255; 256 and channel 3 are refused.
    QVERIFY(!mixer.setChannel(1, 256));
    QVERIFY(!mixer.setChannel(3, 1));
    QCOMPARE(mixer.hexRgb(), QStringLiteral("FF0000"));
    QCOMPARE(mixer.colour(), qRgb(255, 0, 0));
    QVERIFY(mixer.setChannel(2, 10));
    // Channel 2 is blue: 10 appears as the last pair, "0A".
    QCOMPARE(mixer.hexRgb(), QStringLiteral("FF000A"));
    // Blue is reset so the mixer holds pure red, "FF0000", for every row below.
    mixer.setChannel(2, 0);

    SkinModel model;
    PreviewScenes scenes(model);
    for (const editors::ColourKeyRow &row : editors::kColourKeyRows) {
        const QString key = latin1(row.key);
        // The drop stores the mixer's hex text as the setting, and the swatch follows.
        QVERIFY(editors::dropMixerColour(model, key, mixer.hexRgb()));
        QCOMPARE(model.setting(key), QStringLiteral("FF0000"));
        QCOMPARE(scenes.swatch(key), qRgb(255, 0, 0));
    }
    // Unchecked: whatever the mixer box holds.
    QVERIFY(editors::dropMixerColour(model, QStringLiteral("DesktopBG"), QStringLiteral("hello")));
    QCOMPARE(model.setting(QStringLiteral("DesktopBG")), QStringLiteral("hello"));
}

void TstColourEditor::mixerBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slider"); // -1: the slider stays

    // Numbers are clamped to 0..255 and rounded half to even: 12.5 gives 12, 13.5 gives 14, and
    // 255.5 rounds to 256, then clamps to 255.
    QTest::newRow("300") << "300" << 255;
    QTest::newRow("256") << "256" << 255;
    QTest::newRow("-4") << "-4" << 0;
    QTest::newRow("-0.2") << "-0.2" << 0;
    QTest::newRow("-") << "-" << 0;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("spaces") << " 12 " << 12;
    QTest::newRow("only spaces") << "   " << 0;
    QTest::newRow("12.5") << "12.5" << 12;
    QTest::newRow("13.5") << "13.5" << 14;
    QTest::newRow("12.6") << "12.6" << 13;
    QTest::newRow("0.5") << "0.5" << 0;
    QTest::newRow("254.5") << "254.5" << 254;
    QTest::newRow("255.4") << "255.4" << 255;
    QTest::newRow("255.5") << "255.5" << 255;
    // Only empty text leaves the slider alone; spaces alone, signs, letters, NaN, infinities,
    // overflow like 1e400, a decimal comma and "0x10" all give 0, while "1e2" reads as 100.
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("nan") << "nan" << 0;
    QTest::newRow("-nan") << "-nan" << 0;
    QTest::newRow("inf") << "inf" << 0;
    QTest::newRow("-inf") << "-inf" << 0;
    QTest::newRow("1e400") << "1e400" << 0;
    QTest::newRow("French comma") << "12,5" << 0;
    QTest::newRow("exponent") << "1e2" << 100;
    QTest::newRow("hex") << "0x10" << 0;
}

void TstColourEditor::mixerBox()
{
    QFETCH(QString, text);
    QFETCH(int, slider);
    // value_or(-1) maps "no value" onto the -1 of the slider column.
    QCOMPARE(editors::channelOfText(text).value_or(-1), slider);
}

void TstColourEditor::halfToEvenStaysDefined()
{
    using editors::roundHalfToEven;
    // Halves go to the even neighbour on both sides of zero: -0.5 gives 0 and -1.5 gives -2.
    QCOMPARE(roundHalfToEven(-0.5).value_or(99), 0);
    QCOMPARE(roundHalfToEven(-1.5).value_or(99), -2);
    QCOMPARE(roundHalfToEven(2.5).value_or(99), 2);
    // Just above a half rounds up.
    QCOMPARE(roundHalfToEven(2.500001).value_or(99), 3);
    // NaN, infinity and ±1e300 lie outside int, and the test expects no value for them rather than
    // a converted number.
    QVERIFY(!roundHalfToEven(std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(!roundHalfToEven(std::numeric_limits<double>::infinity()));
    QVERIFY(!roundHalfToEven(1e300));
    QVERIFY(!roundHalfToEven(-1e300));
}

void TstColourEditor::pickerReadsOnlyThePictureShown_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("on the bar") << QPointF(10.2, 3.6) << true << QPoint(10, 4);
    // Each coordinate is rounded half to even: (12.5, 13.5) becomes (12, 14).
    QTest::newRow("half to even") << QPointF(12.5, 13.5) << true << QPoint(12, 14);
    QTest::newRow("last column") << QPointF(255.4, 0) << true << QPoint(255, 0);
    // 255.7 rounds to 256, one past the last column of a 256-wide picture.
    QTest::newRow("x 255.7") << QPointF(255.7, 5) << false << QPoint();
    // Row 100 is inside the 192-high viewer but below the 24-high picture, so it is not read.
    QTest::newRow("row 100, under the bar") << QPointF(40, 100) << false << QPoint();
    // 23.6 rounds to 24, one past the last row.
    QTest::newRow("row 23.6") << QPointF(40, 23.6) << false << QPoint();
    // -0.6 rounds to -1 and is refused, while -0.4 rounds to 0 and is read.
    QTest::newRow("left of it") << QPointF(-0.6, 2) << false << QPoint();
    QTest::newRow("just left, rounds in") << QPointF(-0.4, 2) << true << QPoint(0, 2);
    QTest::newRow("far away") << QPointF(1e300, -1e300) << false << QPoint();
    QTest::newRow("nan") << QPointF(std::numeric_limits<double>::quiet_NaN(), 1) << false << QPoint();
}

// qbmenu.bmp is 256x24 in a 256x192 viewer.
void TstColourEditor::pickerReadsOnlyThePictureShown()
{
    QFETCH(QPointF, at);
    QFETCH(bool, read);
    QFETCH(QPoint, pixel);
    SkinModel model;
    const int qbmenu = skin::componentIndex("qbmenu.bmp");
    model.setComponentPicture(qbmenu, gradient(256, 24));
    const QImage shown = editors::viewerPicture(model, QStringLiteral("qbmenu.bmp"));
    // The viewer returns the picture at its own size, not the viewer's.
    QCOMPARE(shown.size(), QSize(256, 24));
    const std::optional<QRgb> sample = editors::pickerSample(shown, at);
    QCOMPARE(sample.has_value(), read);
    if (read) {
        QCOMPARE(*sample, qRgb(pixel.x(), pixel.y(), 7));
        // The read colour as hex is x, y and 07 in two upper-case digits each, e.g. (10, 4) gives
        // "0A0407".
        QCOMPARE(ColorToHexRgb(RgbToColor({quint8(qRed(*sample)), quint8(qGreen(*sample)), quint8(qBlue(*sample))})),
                 QStringLiteral("%1%2").arg(pixel.x(), 2, 16, QLatin1Char('0')).arg(pixel.y(), 2, 16, QLatin1Char('0')).toUpper()
                     + QStringLiteral("07"));
    }
}

void TstColourEditor::viewerTakesACopy()
{
    SkinModel model;
    const int logo = skin::componentIndex("logo.bmp");
    model.setComponentPicture(logo, gradient(256, 192));
    const QImage shown = editors::viewerPicture(model, QStringLiteral("logo.bmp"));
    // The component is cleared after the viewer picture was taken, yet the taken copy still shows
    // the gradient.
    model.clearComponent(logo);
    QCOMPARE(shown.pixel(200, 100), qRgb(200, 100, 7)); // later changes show only at the next choice
    // Entry names are matched with their case, so "LOGO.BMP" gives nothing, and "submenu.bmp" also
    // gives a null picture.
    QVERIFY(editors::viewerPicture(model, QStringLiteral("LOGO.BMP")).isNull());
    QVERIFY(editors::viewerPicture(model, QStringLiteral("submenu.bmp")).isNull());
    for (std::string_view entry : editors::kViewerEntries)
        QVERIFY(!editors::viewerPicture(model, latin1(entry)).isNull());
}

void TstColourEditor::modifierWritesTheSection_data()
{
    QTest::addColumn<int>("section");
    // One data row per rectangle section, tagged with the section's name.
    for (int i = 0; i < int(skin::kWindowRectSections.size()); ++i)
        QTest::newRow(skin::kWindowRectSections[std::size_t(i)].name.data()) << i;
}

// "Modifier" stores the boxes as typed; the written file carries them under the section.
void TstColourEditor::modifierWritesTheSection()
{
    QFETCH(int, section);
    const QString entry = editors::windowRectEntries().at(section);
    // The entry text maps back to the same section index.
    QCOMPARE(editors::windowRectSection(entry), section);

    SkinModel model;
    const WindowRect before = model.windowRect(section);
    // Another case names nothing and stores nothing.
    QVERIFY(!editors::storeWindowRect(model, entry.toLower(), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
    // mid(1, size - 2) drops the first and last characters, i.e. the brackets; that name is
    // refused too.
    QVERIFY(!editors::storeWindowRect(model, entry.mid(1, entry.size() - 2), {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
    for (int i = 0; i < SkinModel::windowRectCount(); ++i)
        QCOMPARE(model.windowRect(i), i == section ? before : model.windowRect(i));

    // The boxes are stored as typed, with no check: a leading space, a negative number, letters
    // and empty text.
    const WindowRect typed{QStringLiteral(" 12"), QStringLiteral("-4"), QStringLiteral("abc"), QString()};
    QVERIFY(editors::storeWindowRect(model, entry, typed));
    QCOMPARE(model.windowRect(section), typed);

    const QStringList lines = iniLines(model);
    const qsizetype at = lines.indexOf(entry);
    QVERIFY(at >= 0);
    // The four lines after the section header are x, y, w and h in that order, each with the text
    // as typed after "=".
    QCOMPARE(lines.mid(at + 1, 4), (QStringList{QStringLiteral("x= 12"), QStringLiteral("y=-4"), QStringLiteral("w=abc"), QStringLiteral("h=")}));

    // "Défaut" then "Modifier", as `--rect SECTION=default` does.
    QVERIFY(editors::storeWindowRect(model, entry, editors::defaultWindowRect(entry)));
    const QStringList again = iniLines(model);
    // The DateTime section defaults to 0, 178, 268, 0; every other section to -1 in all four
    // boxes.
    const QStringList expected = entry.contains(QLatin1String("DateTime"))
                                     ? QStringList{QStringLiteral("x=0"), QStringLiteral("y=178"), QStringLiteral("w=268"), QStringLiteral("h=0")}
                                     : QStringList{QStringLiteral("x=-1"), QStringLiteral("y=-1"), QStringLiteral("w=-1"), QStringLiteral("h=-1")};
    QCOMPARE(again.mid(again.indexOf(entry) + 1, 4), expected);
}

void TstColourEditor::defaultFillsTheBoxesOnly()
{
    const WindowRect unknown = editors::defaultWindowRect(QStringLiteral("Sélectionnez une fenêtre"));
    // A name that is not a section fills all four boxes with "?".
    QCOMPARE(unknown, (WindowRect{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")}));
    // A lower-case DateTime header counts as unknown, so names are matched with their case.
    QCOMPARE(editors::defaultWindowRect(QStringLiteral("[overridewindowrect_datetime]")), unknown);
    QCOMPARE(editors::defaultWindowRect(QStringLiteral("[OverrideWindowRect_Help]")),
             (WindowRect{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")}));
    // Ten entries, About first and DateTime last.
    QCOMPARE(editors::windowRectEntries().size(), 10);
    QCOMPARE(editors::windowRectEntries().first(), QStringLiteral("[OverrideWindowRect_About]"));
    QCOMPARE(editors::windowRectEntries().last(), QStringLiteral("[OverrideWindowRect_DateTime]"));
}

QTEST_GUILESS_MAIN(TstColourEditor)
#include "tst_coloureditor.moc"
