#include "support/CliRun.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using testdata::runCli;

namespace {

// A night scene, a pale portrait, bands of pure colour: each saved as the user would have it.
QString writePicture(const QString &kind, const QString &path)
{
    QImage image;
    if (kind == "dark") {
        image = QImage(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(6 + x / 50, 8 + y / 40, 26 + (x + y) / 50));
        QPainter(&image).fillRect(500, 380, 40, 30, QColor(255, 190, 80));
    } else if (kind == "bright") {
        image = QImage(300, 420, QImage::Format_RGB32);
        image.fill(qRgb(246, 242, 232));
        QPainter(&image).fillRect(0, 260, 300, 160, QColor(252, 216, 224));
    } else {
        image = QImage(480, 270, QImage::Format_RGB32);
        const QRgb bands[] = {qRgb(255, 0, 0), qRgb(0, 210, 0), qRgb(0, 0, 255), qRgb(255, 0, 255)};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, bands[x * 4 / image.width()]);
    }
    if (!image.save(path, kind == "saturated" ? "PNG" : "JPG", 90))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), testdata::readAll(path));
    }
    return files;
}

} // namespace

class TstCliFromPicture : public QObject
{
    Q_OBJECT
private slots:
    void madeSkinPassesCheck_data();
    void madeSkinPassesCheck();
    void samePictureSameFiles();
    void badArguments();
};

void TstCliFromPicture::madeSkinPassesCheck_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dark") << "dark";
    QTest::newRow("bright") << "bright";
    QTest::newRow("saturated") << "saturated";
}

// Each picture gives a whole skin that check passes with no finding at all.
void TstCliFromPicture::madeSkinPassesCheck()
{
    QFETCH(QString, kind);
    QTemporaryDir temp;
    const QString picture = writePicture(kind, temp.filePath("photo." + QString(kind == "saturated" ? "png" : "jpg")));
    const testdata::CliRun made = runCli({"new", "--from-picture", picture, "--out", temp.path(), "Ma Photo"});
    QCOMPARE(made.err, QString());
    QCOMPARE(made.code, 0);
    QCOMPARE(made.out, QString());

    const testdata::CliRun checked = runCli({"check", "--json", temp.filePath("Ma Photo")});
    QCOMPARE(checked.code, 0);
    const QJsonObject object = QJsonDocument::fromJson(checked.out.toUtf8()).object();
    // The menus are drawn on the ClientBG colour, as the default skin's: no submenu.bmp. Nor
    // has the default skin an address or a preview to pass on.
    const QStringList fromDefaults = {"submenu.bmp", "URL", "Preview"};
    for (const QJsonValue row : object["report"].toArray()) {
        const QString file = row["file"].toString();
        QCOMPARE(row["state"].toString(), QString(fromDefaults.contains(file) ? "default" : "found"));
    }
    QCOMPARE(object["missing"].toArray(), QJsonArray{"submenu.bmp"});
    QCOMPARE(object["shell"].toArray(), QJsonArray());
    QCOMPARE(object["contrast"].toArray(), QJsonArray());
    QVERIFY(testdata::readAll(temp.filePath("Ma Photo/SKIN.INI")).contains("Title=Ma Photo\r\n"));
}

void TstCliFromPicture::samePictureSameFiles()
{
    QTemporaryDir temp;
    const QString picture = writePicture("dark", temp.filePath("nuit.jpg"));
    for (const char *parent : {"a", "b"}) {
        QVERIFY(QDir(temp.path()).mkdir(parent));
        QCOMPARE(runCli({"new", "--from-picture", picture, "--out", temp.filePath(parent), "Nuit"}).code, 0);
    }
    const QMap<QString, QByteArray> a = filesOf(temp.filePath("a/Nuit")), b = filesOf(temp.filePath("b/Nuit"));
    QVERIFY(a.size() > 40);
    QCOMPARE(a.keys(), b.keys());
    for (auto it = a.begin(); it != a.end(); ++it)
        QVERIFY2(it.value() == b.value(it.key()), qPrintable(it.key()));
}

// A picture that cannot be read, or a missing part of the command line: one line, nothing written.
void TstCliFromPicture::badArguments()
{
    QTemporaryDir temp;
    QVERIFY(testdata::writeBytes(temp.filePath("broken.jpg"), "not a picture"));
    const testdata::CliRun broken = runCli({"new", "--from-picture", temp.filePath("broken.jpg"), "--out", temp.path(), "X"});
    QCOMPARE(broken.code, 1);
    QVERIFY2(broken.err.startsWith("palomir-skin: ") && broken.err.count('\n') == 1, qPrintable(broken.err));
    QVERIFY(!QFileInfo::exists(temp.filePath("X")));

    const QString picture = writePicture("bright", temp.filePath("ok.jpg"));
    for (const QStringList &args : {QStringList{"new", "--out", temp.path(), "X"}, QStringList{"new", "--from-picture", picture, "X"},
                                    QStringList{"new", "--from-picture", picture, "--out", temp.path()}}) {
        const testdata::CliRun r = runCli(args);
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.startsWith("palomir-skin: "));
    }
    QVERIFY(!QFileInfo::exists(temp.filePath("X")));
}

QTEST_GUILESS_MAIN(TstCliFromPicture)
#include "tst_cli_frompicture.moc"
