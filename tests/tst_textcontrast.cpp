#include "preview/SceneTables.h"
#include "preview/TextContrast.h"
#include "skin/SkinModel.h"

#include <QtTest>

using namespace preview;

namespace {

QString str(std::string_view v)
{
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

// Whether `key` colours the element `name` ("TClienttext(3)" is member 3 of "TClienttext").
bool keyColours(std::string_view key, std::string_view name)
{
    for (const tables::KeyTarget &t : tables::kKeyTargets) {
        if (t.key != key)
            continue;
        if (t.first < 0 && t.element == name)
            return true;
        for (int i = t.first; t.first >= 0 && i <= t.last; ++i) {
            if (str(name) == QStringLiteral("%1(%2)").arg(str(t.element)).arg(i))
                return true;
        }
    }
    return false;
}

// The pictures whose ground is a colour key, as the key descriptions name them.
const QHash<QString, QString> kGroundPictures = {
    {"imgtitleaA", "TitleA_BG"}, {"imgtitledA", "TitleD_BG"},  {"imgInfosA", "ClientBG"},
    {"imgC_TextA", "TextViewBG"}, {"ImgsubmenuA", "ClientBG"},
};

// Empty when the text of the pair is drawn in front of its ground in some window; else why not.
QString drawnOver(const TextPair &p)
{
    const int ti = tables::elementIndex(p.textElement), gi = tables::elementIndex(p.groundElement);
    if (ti < 0 || gi < 0)
        return "no such element";
    const ElementDef &text = tables::kElements[std::size_t(ti)];
    const ElementDef &ground = tables::kElements[std::size_t(gi)];
    if (text.kind != ElementKind::Text || !keyColours(p.text, p.textElement))
        return "the text key colours no such text";
    const bool filled = ground.kind == ElementKind::FilledRect && keyColours(p.ground, p.groundElement);
    if (!filled && kGroundPictures.value(str(p.groundElement)) != str(p.ground))
        return "the ground element does not show the ground key";
    if (text.screen != ground.screen || !(text.windows & ground.windows))
        return "not in the same window";
    if (gi < ti) // rows run front to back
        return "the ground is in front of the text";
    if (!QRect(ground.x, ground.y, ground.w, ground.h).contains(text.x, text.y))
        return "the text starts outside its ground";
    return {};
}

} // namespace

class TstTextContrast : public QObject
{
    Q_OBJECT
private slots:
    void ratioOnTheHandheldsColours_data()
    {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QRgb(0xFF000000) << QRgb(0xFFFFFFFF) << 21.0;
        QTest::newRow("either order") << QRgb(0xFFFFFFFF) << QRgb(0xFF000000) << 21.0;
        QTest::newRow("same colour") << QRgb(0xFF7292C8) << QRgb(0xFF7292C8) << 1.0;
        // The three low bits of each channel are lost on the handheld.
        QTest::newRow("under 5 bits") << QRgb(0xFF070707) << QRgb(0xFF000000) << 1.0;
        // 77 is shown as 73: 4.74, where the 24-bit colours would give 4.48.
        QTest::newRow("grey 777777") << QRgb(0xFF777777) << QRgb(0xFFFFFFFF) << 4.742;
        QTest::newRow("green weighs most") << QRgb(0xFF00FF00) << QRgb(0xFF000000) << 15.3;
    }
    void ratioOnTheHandheldsColours()
    {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
    }

    // Each pair's text is drawn over its ground in the scenes; a pair that is not fails.
    void pairsAgainstTheScenes()
    {
        for (const TextPair &p : kTextPairs)
            QVERIFY2(drawnOver(p).isEmpty(), qPrintable(str(p.text) + " on " + str(p.ground) + ": " + drawnOver(p)));
        const TextPair wrong[] = {
            {"ClientText", "TitleD_BG", "TClienttext(0)", "imgtitledA"},              // elsewhere on the screen
            {"ClientText", "ClientBG", "TTitleA_Text", "imgInfosA"},                  // not the key's text
            {"MWC_MenuSubText", "MWC_MenuSelectBG", "TMWC_MenuSubText(0)", "TMWC_MenuSelectBG"},
            {"TextViewText", "ClientBG", "TTextViewText", "imgC_TextA"},             // picture of another key
            {"MWC_MenuSubSelectText", "MWC_MenuLetfBG", "TMWC_MenuSubSelectText", "TMWC_MenuLetfBG"},
        };
        for (const TextPair &p : wrong)
            QVERIFY2(!drawnOver(p).isEmpty(), qPrintable(str(p.text) + " on " + str(p.ground)));
        // The pairs the shell's windows are known for are all in the table.
        const QStringList named = {"TitleA_Text/TitleA_BG", "TitleD_Text/TitleD_BG", "ClientText/ClientBG",
                                   "TextViewText/TextViewBG", "MWC_MenuSelectText/MWC_MenuSelectBG",
                                   "MWC_MenuSubSelectText/MWC_MenuSubSelectBG"};
        QStringList table;
        for (const TextPair &p : kTextPairs)
            table << str(p.text) + '/' + str(p.ground);
        for (const QString &pair : named)
            QVERIFY2(table.contains(pair), qPrintable(pair));
    }

    // The skin's texts are read as the preview reads them; defaults stand for "-1" and markers.
    void unreadablePairsOfASkin()
    {
        SkinModel model;
        for (const TextPair &p : kTextPairs) {
            model.setSetting(str(p.text), "000000");
            model.setSetting(str(p.ground), "FFFFFF");
        }
        model.setSetting("FileSelectBG", "000000");
        model.setSetting("FileSelectCursor", "FFFFFF");
        model.setSetting("FileSelectPlay", "FFFFFF");
        QVERIFY(unreadablePairs(model).empty());

        model.setSetting("ClientText", "D0D0D0");           // light grey on white
        model.setSetting("MWC_MenuSubSelectText", "-1");    // default FFFFFF on white
        model.setSetting("MWC_MenuSubSelectBG", "F8F8F8");
        model.setSetting("TitleD_Text", "#FFFFFF");         // a "#" text on black: readable
        model.setSetting("TitleD_BG", "000000");
        model.setSetting("MWC_MenuSelectText", ";MWC_MenuSelectText"); // default 000000 ...
        model.setSetting("MWC_MenuSelectBG", "101010");                // ... on near black
        QStringList lines;
        for (const PairContrast &c : unreadablePairs(model))
            lines << contrastText(c);
        QCOMPARE(lines, (QStringList{"ClientText on ClientBG 1.4:1", "MWC_MenuSelectText on MWC_MenuSelectBG 1.1:1",
                                     "MWC_MenuSubSelectText on MWC_MenuSubSelectBG 1.0:1"}));
    }

    // The ratio is cut, never rounded up past the limit.
    void ratioTextIsCut()
    {
        const TextPair &pair = kTextPairs.front();
        QCOMPARE(contrastText({&pair, 2.97}), QStringLiteral("TitleA_Text on TitleA_BG 2.9:1"));
        QCOMPARE(contrastText({&pair, 21.0}), QStringLiteral("TitleA_Text on TitleA_BG 21.0:1"));
    }
};

QTEST_APPLESS_MAIN(TstTextContrast)
#include "tst_textcontrast.moc"
