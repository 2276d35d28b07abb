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
