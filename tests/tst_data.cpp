// The DATA folder shipped beside the program: the default skin the editor falls back on,
// the sample collection, the console pictures, the game icons and the options file.
#include "support/TestData.h"

#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

using testdata::readAll;

using testdata::le16;
using testdata::le32;

// Builds a path inside the test data folder from a path relative to it.
QString data(const QString &relative)
{
    return testdata::sourceData() + QLatin1Char('/') + relative;
}

QString str(std::string_view s)
{
    // Uses the view's size because a string_view need not end in a null character.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// What the Lagon sample leaves out, so that the editor's fallback to the default shows.
const QStringList kLagonLacks = {QStringLiteral("c_text.bmp"), QStringLiteral("ico/wav.bmp"),
                                 QStringLiteral("wait.bmp"), QStringLiteral("shutdown.mp3")};

// Which components each bundled skin holds.
bool holds(const QString &skin, std::string_view file)
{
    // Neither Defaut nor Lagon holds qbmenub.bmp or submenu.bmp; Lagon also lacks everything in
    // kLagonLacks. Any other skin name counts as complete.
    if (skin == QLatin1String("Defaut"))
        return file != "qbmenub.bmp" && file != "submenu.bmp";
    if (skin == QLatin1String("Collection/Lagon"))
        return !kLagonLacks.contains(str(file)) && file != "qbmenub.bmp" && file != "submenu.bmp";
    return true; // Aurore is complete
}

const QStringList kSkins = {QStringLiteral("Defaut"), QStringLiteral("Collection/Aurore"),
                            QStringLiteral("Collection/Lagon")};

// Counts colours close to the key but not equal to it. Example: (10, F0, 08) counts; (00, FF, 00)
// is the key itself and does not.
bool nearKeyGreen(QRgb c)
{
    return (c & 0xFFFFFF) != 0x00FF00 && qRed(c) < 64 && qGreen(c) > 192 && qBlue(c) < 64;
}

} // namespace

class TstData : public QObject
{
    Q_OBJECT
private slots:
    void componentBitmaps_data();
    void componentBitmaps();
    void keyedPicturesHaveNoNearKeyColours();
    void otherFiles_data();
    void otherFiles();
    void consolePictures();
    void gameIcons();
    void skinIniFiles_data();
    void skinIniFiles();
    void optionsFile();
};

void TstData::componentBitmaps_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // One row per bundled skin and held component, named by its relative path and carrying the
    // component's expected width and height.
    for (const QString &skin : kSkins) {
        for (const skin::ComponentInfo &c : skin::kComponents) {
            if (holds(skin, c.file)) {
                const QString path = skin + QLatin1Char('/') + str(c.file);
                QTest::newRow(qPrintable(path)) << path << c.width << c.height;
            }
        }
    }
}

// What the shell accepts: 40-byte header, 24 bits, uncompressed, bottom-up, exact canvas size;
// the file name is looked up exactly, case included (DEFAUlT.bmp).
void TstData::componentBitmaps()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray b = readAll(data(path));
    // The file and info headers together take 14 + 40 = 54 bytes, so anything shorter cannot hold
    // a pixel.
    QVERIFY2(b.size() > 54, qPrintable(path + QStringLiteral(" missing or too short")));
    QCOMPARE(b.left(2), QByteArray("BM"));
    // The header's file size must match the real byte count, and pixels must start at byte 54, so
    // no palette lies between header and pixels.
    QCOMPARE(le32(b, 2), quint32(b.size()));
    QCOMPARE(le32(b, 10), 54u);
    QCOMPARE(le32(b, 14), 40u);
    QCOMPARE(qint32(le32(b, 18)), width);
    // Offset 26 is planes (1), 28 bits per pixel (24) and 30 compression (0, none).
    QCOMPARE(qint32(le32(b, 22)), height); // positive: bottom-up
    QCOMPARE(le16(b, 26), quint16(1));
    QCOMPARE(le16(b, 28), quint16(24));
    QCOMPARE(le32(b, 30), 0u);
    // Each row is padded to a multiple of 4 bytes: a width of 118 gives 354 bytes, padded to 356.
    QCOMPARE(b.size(), 54 + ((width * 3 + 3) & ~3) * height);
}

// Antialiasing against the key leaves colours the shell's 15-bit conversion may turn
// transparent; icons must stand on the key itself.
void TstData::keyedPicturesHaveNoNearKeyColours()
{
    for (const QString &skin : kSkins) {
        for (const skin::ComponentInfo &c : skin::kComponents) {
            // Only icon and command pictures are drawn against the key, so only they are scanned.
            const bool keyed = c.kind == skin::ComponentKind::Icon || c.kind == skin::ComponentKind::Command;
            if (!keyed || !holds(skin, c.file))
                continue;
            const QString path = skin + QLatin1Char('/') + str(c.file);
            const QImage img(data(path));
            QVERIFY2(!img.isNull(), qPrintable(path));
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    QVERIFY2(!nearKeyGreen(img.pixel(x, y)),
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(path).arg(x).arg(y)));
            // Each icon's top-left pixel must be the exact key, ignoring alpha.
            if (c.kind == skin::ComponentKind::Icon)
                QCOMPARE(img.pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
        }
    }
}

void TstData::otherFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("present");
    for (const QString &skin : kSkins) {
        for (const QString &file : {QStringLiteral("skin.ini"), QStringLiteral("startup.mp3"), QStringLiteral("shutdown.mp3")}) {
            const QString path = skin + QLatin1Char('/') + file;
            // skin.ini and both sounds are expected in each skin, except the ones kLagonLacks
            // names for Lagon.
            QTest::newRow(qPrintable(path)) << path << !(skin.endsWith(QLatin1String("Lagon")) && kLagonLacks.contains(file));
        }
    }
    // Every file Lagon leaves out is checked absent on its own row, including c_text.bmp, which
    // holds() also skips.
    for (const QString &file : kLagonLacks)
        QTest::newRow(qPrintable(QStringLiteral("Lagon lacks ") + file)) << QStringLiteral("Collection/Lagon/") + file << false;
    QTest::newRow("Aurore preview") << QStringLiteral("Collection/Aurore/Preview.jpg") << true;
    QTest::newRow("default console") << QStringLiteral("Defaut/DS Lite Black.jpg") << true;
}

void TstData::otherFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, present);
    QCOMPARE(QFile::exists(data(path)), present);
    if (present && path.endsWith(QLatin1String(".mp3"))) {
        const QByteArray b = readAll(data(path));
        // an MPEG audio frame (sync bits) or an ID3 tag, and more than a blip
        QVERIFY(b.startsWith("ID3") || (quint8(b[0]) == 0xFF && (quint8(b[1]) & 0xE0) == 0xE0));
        // Over 8000 bytes, so a sound of only a few frames fails.
        QVERIFY(b.size() > 8000);
    }
}

// The photo workshop lays the two screens over these pictures without checking them.
void TstData::consolePictures()
{
    // The default console picture plus every JPEG in the colours folder; at least five in all.
    QStringList paths = {data(QStringLiteral("Defaut/DS Lite Black.jpg"))};
    const QDir colours(data(QStringLiteral("DS Colors")));
    for (const QString &name : colours.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        paths << colours.filePath(name);
    QVERIFY(paths.size() >= 5);
    for (const QString &path : paths) {
        const QImage img(path);
        QCOMPARE(img.size(), QSize(540, 563));
        for (const QPoint screen : {QPoint(143, 40), QPoint(143, 327)}) {
            const QRect opening(screen, QSize(256, 192));
            // Samples every third pixel two pixels inside each 256 x 192 opening; each must be
            // near black, with gray below 24.
            for (int y = opening.top() + 2; y <= opening.bottom() - 2; y += 3)
                for (int x = opening.left() + 2; x <= opening.right() - 2; x += 3)
                    QVERIFY2(qGray(img.pixel(x, y)) < 24, qPrintable(QStringLiteral("%1 at %2,%3").arg(path).arg(x).arg(y)));
            // the console around the opening is drawn, not left black
            QVERIFY(qGray(img.pixel(opening.center().x(), opening.top() - 30)) >= 24
                    || qGray(img.pixel(opening.left() - 30, opening.center().y())) >= 24);
        }
    }
}

void TstData::gameIcons()
{
    const QDir icons(data(QStringLiteral("DS Icons")));
    const QStringList names = icons.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    // At least three icons, each exactly 32 x 32.
    QVERIFY(names.size() >= 3);
    for (const QString &name : names)
        QCOMPARE(QImage(icons.filePath(name)).size(), QSize(32, 32));
}

void TstData::skinIniFiles_data()
{
    QTest::addColumn<QString>("path");
    // The one ;URL line each skin.ini must hold, or an empty string where it must hold none.
    QTest::addColumn<QString>("urlLine");
    QTest::newRow("default") << QStringLiteral("Defaut/skin.ini") << QString();
    QTest::newRow("Aurore") << QStringLiteral("Collection/Aurore/skin.ini") << QStringLiteral(";URL>https://www.example.org/aurore");
    QTest::newRow("Lagon") << QStringLiteral("Collection/Lagon/skin.ini") << QString();
}

void TstData::skinIniFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, urlLine);
    const QByteArray bytes = readAll(data(path));
    QVERIFY(!bytes.isEmpty());
    // Every line feed and every carriage return must belong to a CRLF pair, so splitting on CRLF
    // finds every line.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The file opens with an empty line followed by [SkinInfo].
    QCOMPARE(lines.mid(0, 2), QStringList({QString(), QStringLiteral("[SkinInfo]")}));
    // The title is the folder holding skin.ini: Defaut/skin.ini gives Title=Defaut,
    // Collection/Aurore/skin.ini gives Title=Aurore.
    QVERIFY(lines.contains(QStringLiteral("Title=") + path.section(QLatin1Char('/'), -2, -2)));
    const QRegularExpression hex(QStringLiteral("^[0-9A-F]{6}$"));
    // Each setting key must appear, and its first occurrence must hold exactly six uppercase hex
    // digits.
    for (const skin::SettingKey &key : skin::kSettingKeys) {
        const QString prefix = str(key.name) + QLatin1Char('=');
        const auto found = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(prefix); });
        QVERIFY2(found != lines.cend(), qPrintable(prefix));
        QVERIFY2(hex.match(found->mid(prefix.size())).hasMatch(), qPrintable(*found));
    }
    QVERIFY(lines.contains(str(skin::kMenuBackgroundLine)));
    // Exactly ten OverrideWindowRect_ sections.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\[OverrideWindowRect_"))).size(), 10);
    QVERIFY(lines.contains(QStringLiteral(";PLM=Palomir 2.10B")));
    QVERIFY(lines.contains(QStringLiteral(";Palomir QBX1 By Orvande")));
    QVERIFY(lines.contains(QStringLiteral(";https://forum.palomir.example.org/")));
    const QStringList urls = lines.filter(QRegularExpression(QStringLiteral("^;URL")));
    // Lists every line that starts with ;URL, so an extra or missing URL line fails.
    QCOMPARE(urls, urlLine.isEmpty() ? QStringList() : QStringList{urlLine});
}

void TstData::optionsFile()
{
    // Compared byte for byte, so line order, CRLF endings and the final CRLF all count.
    QCOMPARE(readAll(data(QStringLiteral("Options.ini"))),
             QByteArray("Language=\r\nMyCollectionFolder=Palomir\r\nCalibrageY=-29\r\nCalibrageX=-3\r\n"
                        "OptPreview01=1\r\nOptPreview02=1\r\nOptPreview03=0\r\nOptPreview04=1\r\nOptDiag=1\r\n"
                        "QBmenub=1\r\nIconName=\r\nIconDirectory=\r\nIcon=0\r\n"
                        "MyURL>https://www.example.org/\r\nForum=0\r\n"));
}

QTEST_MAIN(TstData)
#include "tst_data.moc"
