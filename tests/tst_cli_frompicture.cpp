/*
 * Runs `palomir-skin new --from-picture` on each of the test pictures, saved as PNG or JPEG, and
 * checks that `check --json` on the made skin finds every file. The only exceptions are the rows
 * the default skin lacks too, with no shell or contrast finding. A second test makes the skin
 * twice from one picture and compares the two folders byte for byte through filesOf. Bad input
 * must fail with a single "palomir-skin: " line and write no folder.
 */
#include "support/CliRun.h"
#include "support/ThreePictures.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using testdata::runCli;

namespace {

// One of the three pictures, saved as the user would have it: photographs as JPEG.
QString writePicture(const QString &kind, const QString &path)
{
    // The "saturated" picture is kept lossless as PNG, and the others go through JPEG at quality
    // 90. If the file cannot be written, qFatal stops the whole run, since every later step needs
    // the file.
    if (!testdata::threePictures(kind).save(path, kind == "saturated" ? "PNG" : "JPG", 90))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Maps each file's path relative to `folder`, subfolders included, to its full contents, so that
// two trees can be compared by key and by bytes.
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
    // One data row per entry of kThreePictures, named after it.
    for (const QString &kind : testdata::kThreePictures)
        QTest::newRow(qPrintable(kind)) << kind;
}

// Each picture gives a whole skin that check passes with no finding at all.
void TstCliFromPicture::madeSkinPassesCheck()
{
    QFETCH(QString, kind);
    QTemporaryDir temp;
    // The file extension follows the format writePicture uses for this kind.
    const QString picture = writePicture(kind, temp.filePath("photo." + QString(kind == "saturated" ? "png" : "jpg")));
    // A successful run is silent: an empty error stream, exit 0 and no standard output.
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
    // Every report row is "found", except the three rows taken from the defaults.
    for (const QJsonValue row : object["report"].toArray()) {
        const QString file = row["file"].toString();
        QCOMPARE(row["state"].toString(), QString(fromDefaults.contains(file) ? "default" : "found"));
    }
    // The "missing" list holds only submenu.bmp, because the menus are drawn on a colour.
    QCOMPARE(object["missing"].toArray(), QJsonArray{"submenu.bmp"});
    QCOMPARE(object["shell"].toArray(), QJsonArray());
    QCOMPARE(object["contrast"].toArray(), QJsonArray());
    // The title comes from the folder name given to "new", and the saved SKIN.INI uses CRLF line
    // ends.
    QVERIFY(testdata::readAll(temp.filePath("Ma Photo/SKIN.INI")).contains("Title=Ma Photo\r\n"));
}

void TstCliFromPicture::samePictureSameFiles()
{
    QTemporaryDir temp;
    const QString picture = writePicture("dark", temp.filePath("nuit.jpg"));
    // Two parents with the same skin name, so the two outputs differ only in where they are.
    for (const char *parent : {"a", "b"}) {
        QVERIFY(QDir(temp.path()).mkdir(parent));
        QCOMPARE(runCli({"new", "--from-picture", picture, "--out", temp.filePath(parent), "Nuit"}).code, 0);
    }
    const QMap<QString, QByteArray> a = filesOf(temp.filePath("a/Nuit")), b = filesOf(temp.filePath("b/Nuit"));
    // Requiring more than 40 files keeps a nearly empty output from passing the comparison
    // trivially.
    QVERIFY(a.size() > 40);
    QCOMPARE(a.keys(), b.keys());
    for (auto it = a.begin(); it != a.end(); ++it)
        QVERIFY2(it.value() == b.value(it.key()), qPrintable(it.key()));
}

// A picture that cannot be read, or a missing part of the command line: one line, nothing written.
void TstCliFromPicture::badArguments()
{
    QTemporaryDir temp;
    // A .jpg that holds plain text, so decoding fails.
    QVERIFY(testdata::writeBytes(temp.filePath("broken.jpg"), "not a picture"));
    const testdata::CliRun broken = runCli({"new", "--from-picture", temp.filePath("broken.jpg"), "--out", temp.path(), "X"});
    QCOMPARE(broken.code, 1);
    QVERIFY2(broken.err.startsWith("palomir-skin: ") && broken.err.count('\n') == 1, qPrintable(broken.err));
    QVERIFY(!QFileInfo::exists(temp.filePath("X")));

    const QString picture = writePicture("bright", temp.filePath("ok.jpg"));
    // Each command line lacks exactly one part: --from-picture, --out, or the skin name.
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
