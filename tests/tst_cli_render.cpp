#include "support/CliRun.h"
#include "support/TestData.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString collection(const QString &name) { return testdata::binDir() + "/DATA/Collection/" + name; }
} // namespace

class TstCliRender : public QObject
{
    Q_OBJECT
private slots:
    void windowsHaveTheirSizes_data();
    void windowsHaveTheirSizes();
    void eachSkinShowsItsOwnPictures();
    void handheldColours();
    void failures_data();
    void failures();
};

void TstCliRender::windowsHaveTheirSizes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default is main") << "" << QSize(273, 401);
    QTest::newRow("main") << "main" << QSize(273, 401);
    QTest::newRow("editor") << "editor" << QSize(256, 384);
    QTest::newRow("photo") << "photo" << QSize(540, 563);
}

void TstCliRender::windowsHaveTheirSizes()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QStringList args{"render", collection("Aurore"), dir.filePath("out.png")};
    if (!window.isEmpty())
        args << "--window" << window;
    QCOMPARE(testdata::runCli(args).code, 0);
    QCOMPARE(QImage(dir.filePath("out.png")).size(), size);
}

void TstCliRender::eachSkinShowsItsOwnPictures()
{
    QTemporaryDir dir;
    QCOMPARE(testdata::runCli({"render", collection("Aurore"), dir.filePath("a.png"), "--window", "editor"}).code, 0);
    QCOMPARE(testdata::runCli({"render", collection("Lagon"), dir.filePath("l.png"), "--window", "editor"}).code, 0);
    const QImage aurore(dir.filePath("a.png"));
    const QImage lagon(dir.filePath("l.png"));
    // The bottom screen's lower-left corner shows each skin's own desktop.bmp there.
    const QImage aDesk(collection("Aurore") + "/desktop.bmp");
    const QImage lDesk(collection("Lagon") + "/desktop.bmp");
    QCOMPARE(aurore.pixel(2, 192 + 170), aDesk.pixel(2, 170));
    QCOMPARE(lagon.pixel(2, 192 + 170), lDesk.pixel(2, 170));
    QVERIFY(aDesk.pixel(2, 170) != lDesk.pixel(2, 170));
}

// --ds: the screens in 15-bit colour, the grey around them as it was.
void TstCliRender::handheldColours()
{
    QTemporaryDir dir;
    QCOMPARE(testdata::runCli({"render", collection("Aurore"), dir.filePath("plain.png")}).code, 0);
    QCOMPARE(testdata::runCli({"render", collection("Aurore"), dir.filePath("ds.png"), "--ds"}).code, 0);
    const QImage plain = QImage(dir.filePath("plain.png")).convertToFormat(QImage::Format_RGB32);
    const QImage ds = QImage(dir.filePath("ds.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ds.size(), plain.size());
    const QRect screens[] = {QRect(8, 8, 256, 192), QRect(8, 200, 256, 192)};
    auto fiveBit = [](int c) { return c == ((c >> 3) << 3 | (c >> 5)); };
    int changed = 0;
    for (int y = 0; y < ds.height(); ++y) {
        for (int x = 0; x < ds.width(); ++x) {
            const QRgb p = ds.pixel(x, y);
            if (!screens[0].contains(x, y) && !screens[1].contains(x, y)) {
                QCOMPARE(p, plain.pixel(x, y));
                continue;
            }
            QVERIFY2(fiveBit(qRed(p)) && fiveBit(qGreen(p)) && fiveBit(qBlue(p)), qPrintable(QString("%1,%2").arg(x).arg(y)));
            changed += p != plain.pixel(x, y) ? 1 : 0;
        }
    }
    QVERIFY(changed > 1000);
}

void TstCliRender::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("missing folder") << QStringList{"render", "/nonexistent/skin", "OUT.png"};
    QTest::newRow("bad window") << QStringList{"render", collection("Aurore"), "OUT.png", "--window", "side"};
    QTest::newRow("unknown picture type") << QStringList{"render", collection("Aurore"), "OUT.xyz"};
    QTest::newRow("unwritable") << QStringList{"render", collection("Aurore"), "/nonexistent/dir/out.png"};
    QTest::newRow("missing OUT") << QStringList{"render", collection("Aurore")};
}

void TstCliRender::failures()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    for (QString &a : args)
        a.replace("OUT", dir.filePath("out"));
    const testdata::CliRun r = testdata::runCli(args);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(!QFile::exists(dir.filePath("out.png")));
}

QTEST_GUILESS_MAIN(TstCliRender)
#include "tst_cli_render.moc"
