/*
 * Tests the command-line tool on skins packed as zip or tar.gz archives: each case runs the tool
 * as a separate process and compares the result with the same command run on the skin's folder.
 * Archives are built in memory by make() from a folder's items under a chosen inner prefix, then
 * written to m_work. run() points TMPDIR at m_tmp for the length of one call, so that noCopyLeft()
 * can later confirm the tool removed every unpacked copy. Cases cover checking, saving, editing
 * and rendering an archive, choosing among several skins, refusing entries that climb out with
 * "..", producing the same bytes from the same skin, and refusing to pack a skin with an
 * unreadable file.
 */
#include "archive/UnpackedArchive.h"
#include "support/CliRun.h"
#include "support/MakeArchive.h"
#include "support/TestData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace makearchive;

namespace {

QString skin(const QString &name) { return testdata::binDir() + "/DATA/Collection/" + name; }

// Every file under `folder`, by relative path.
QMap<QString, QByteArray> files(const QString &folder)
{
    // Keys are paths relative to `folder`, so two trees in different places compare equal when
    // they hold the same files with the same bytes; QMap sorts its keys, so the order the iterator
    // visits files does not matter.
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), testdata::readAll(path));
    }
    return out;
}

} // namespace

class TestCliArchive : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QTemporaryDir m_tmp; // the runs' temporary folder: unpacked copies must not stay there

    QString writeArchive(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_work.filePath(name);
        testdata::writeBytes(path, bytes);
        return path;
    }
    testdata::CliRun run(const QStringList &args)
    {
        // Set only around the call, so the process started by runCli can inherit it while the test
        // process's own temporary files stay where they were.
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        const testdata::CliRun result = testdata::runCli(args);
        qunsetenv("TMPDIR");
        return result;
    }
    // An empty listing, with "." and ".." excluded, means no file or folder of any run was left
    // behind in m_tmp.
    void noCopyLeft() { QCOMPARE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()); }

private slots:
    // Every later case writes into one of these two folders, so both must have been created.
    void initTestCase() { QVERIFY(m_work.isValid() && m_tmp.isValid()); }

    // An archive checks, saves and edits as its folder does; the archive is never written.
    void anArchivedSkinWorksAsItsFolder()
    {
        // The inner prefix puts the skin two levels deep, so the tool must find it inside the
        // archive instead of at the archive's root.
        const QString zip = writeArchive("Aurore.zip", make("zip", folderItems(skin("Aurore"), "Downloads/Aurore/")));
        // Kept so the end of the case can prove that no command rewrote the archive.
        const QByteArray zipBytes = testdata::readAll(zip);

        // A folder outside the collection, as the unpacked copy is.
        QVERIFY(testdata::copyTree(skin("Aurore"), m_work.filePath("Aurore/")));
        const testdata::CliRun folder = run({"check", m_work.filePath("Aurore")});
        const testdata::CliRun packed = run({"check", zip});
        QCOMPARE(packed.code, folder.code);
        // An archive check prints exactly the folder check's output, preceded by one header line
        // naming the archive in native separators and the skin's inner folder.
        QCOMPARE(packed.out, "archive: " + QDir::toNativeSeparators(zip) + " (skin Downloads/Aurore/)\n" + folder.out);

        const testdata::CliRun json = run({"check", "--json", zip});
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(object.value("archive").toString(), QDir::toNativeSeparators(zip));
        QCOMPARE(object.value("folder").toString(), QStringLiteral("Downloads/Aurore/"));
        // A folder check reports no archive; toString() gives an empty string whether the key is
        // missing or empty.
        QCOMPARE(QJsonDocument::fromJson(run({"check", "--json", skin("Aurore")}).out.toUtf8()).object().value("archive").toString(),
                 QString());

        const QString out = m_work.filePath("out");
        QDir().mkpath(out);
        // The folder save is the reference tree that the archive save must match file for file and
        // byte for byte.
        QCOMPARE(run({"save", skin("Aurore"), out, "FromFolder"}).code, 0);
        const testdata::CliRun saved = run({"save", zip, out, "FromZip"});
        QVERIFY2(saved.code == 0, qPrintable(saved.err));
        QCOMPARE(files(out + "/FromZip"), files(out + "/FromFolder"));

        const testdata::CliRun edited = run({"edit", zip, "--set", "Title=Edited", "--out", out, "Edited"});
        QVERIFY2(edited.code == 0, qPrintable(edited.err));
        QVERIFY(testdata::readAll(out + "/Edited/SKIN.INI").contains("Edited"));
        const testdata::CliRun rendered = run({"render", zip, m_work.filePath("r.png")});
        QVERIFY2(rendered.code == 0, qPrintable(rendered.err));
        // If the folder render fails, the expected size comes from a null image, so the comparison
        // cannot pass by accident.
        QCOMPARE(QImage(m_work.filePath("r.png")).size(), QImage(run({"render", skin("Aurore"), m_work.filePath("f.png")}).code == 0
                                                                     ? m_work.filePath("f.png") : QString()).size());

        QCOMPARE(testdata::readAll(zip), zipBytes);
        noCopyLeft();
    }

    void severalSkinsNeedAChoice()
    {
        // Two skins side by side under Pack/ in one tar.gz, so no single skin can be chosen
        // without help.
        std::vector<Item> items = folderItems(skin("Aurore"), "Pack/Aurore/");
        for (const Item &item : folderItems(skin("Lagon"), "Pack/Lagon/"))
            items.push_back(item);
        const QString tgz = writeArchive("Pack.tar.gz", make("tar.gz", items));

        const testdata::CliRun none = run({"check", tgz});
        QCOMPARE(none.code, 1);
        // Without --skin the run exits 1 and lists the candidates by their inner paths, without
        // trailing slashes.
        QVERIFY2(none.err.contains("2 skins; choose one: Pack/Aurore, Pack/Lagon (--skin NAME)"), qPrintable(none.err));
        // --skin accepts the bare name here, and the inner path "Pack/Aurore" a few lines below.
        const testdata::CliRun lagon = run({"check", "--skin", "Lagon", tgz});
        QVERIFY(testdata::copyTree(skin("Lagon"), m_work.filePath("Lagon/")));
        QCOMPARE(lagon.out, "archive: " + QDir::toNativeSeparators(tgz) + " (skin Pack/Lagon/)\n" + run({"check", m_work.filePath("Lagon")}).out);
        QCOMPARE(run({"render", "--skin", "Pack/Aurore", tgz, m_work.filePath("a.png")}).code, 0);
        const testdata::CliRun unknown = run({"save", "--skin", "Nope", tgz, m_work.path(), "X"});
        QCOMPARE(unknown.code, 1);
        QVERIFY2(unknown.err.contains("no skin \"Nope\""), qPrintable(unknown.err));
        // --skin is refused when the argument is a folder, even one that holds the named skin.
        const testdata::CliRun onFolder = run({"check", "--skin", "Lagon", skin("Lagon")});
        QCOMPARE(onFolder.code, 1);
        QVERIFY(onFolder.err.contains("is a folder"));
        noCopyLeft();
    }

    void hostileArchiveIsRefusedNamingIt()
    {
        // The second entry climbs three levels above the archive root.
        const QString zip = writeArchive("evil.zip", make("zip", {file("Skin/skin.ini", "x"), file("Skin/../../../escaped", "x")}));
        const testdata::CliRun checked = run({"check", zip});
        QCOMPARE(checked.code, 1);
        QCOMPARE(checked.out, QString());
        QCOMPARE(checked.err, "palomir-skin: cannot open " + QDir::toNativeSeparators(zip)
                                  + ": the entry \"Skin/../../../escaped\" has a path that leaves the archive (\"..\")\n");
        // Nothing named "escaped" appears beside the archive, so the bad entry was not extracted
        // there.
        QVERIFY(QDir(m_work.path()).entryList({"escaped"}, QDir::AllEntries).isEmpty());
        noCopyLeft();
        // The missing-path message shows the path as given, without conversion to native
        // separators.
        QCOMPARE(run({"check", m_work.filePath("missing.zip")}).err,
                 "palomir-skin: no such skin folder or archive: " + m_work.filePath("missing.zip") + "\n");
    }

    // pack: the same skin gives the same bytes, and the zip opens again as the saved folder.
    void packIsDeterministicAndOpensAgain()
    {
        const QString out = m_work.filePath("pack");
        QDir().mkpath(out);
        QVERIFY(testdata::copyTree(skin("Aurore"), out + "/Copy/"));
        // The collection skin and a copy named Copy elsewhere must pack to identical zips, so the
        // output does not depend on the folder's place or name.
        const testdata::CliRun packed = run({"pack", "--verbose", skin("Aurore"), out + "/a.zip"});
        QVERIFY2(packed.code == 0, qPrintable(packed.err));
        // --verbose prints only the path of the written zip.
        QCOMPARE(packed.out, QDir::toNativeSeparators(out + "/a.zip") + "\n");
        QCOMPARE(run({"pack", out + "/Copy", out + "/b.zip"}).code, 0);
        QCOMPARE(testdata::readAll(out + "/b.zip"), testdata::readAll(out + "/a.zip"));

        // Title/ holds what a save writes; preview.png is the photo workshop's picture.
        QCOMPARE(run({"save", skin("Aurore"), out, "Saved"}).code, 0);
        // Unpacked in-process; unpacked.copy must stay alive while the copied files below are
        // still being read.
        const skinarchive::UnpackedArchive unpacked = skinarchive::unpackArchive(out + "/a.zip");
        QVERIFY2(unpacked.ok(), qPrintable(unpacked.error));
        QCOMPARE(unpacked.skins.size(), size_t(1));
        const QString title = unpacked.skins[0].name;
        // The single skin sits in the zip under a top folder named after its own name.
        QCOMPARE(unpacked.skins[0].inner, title + "/");
        QCOMPARE(files(unpacked.skins[0].folder), files(out + "/Saved"));
        QCOMPARE(QImage(unpacked.copy->path() + "/a/preview.png").size(), QSize(540, 563));
        // Opened again, it saves as the folder does.
        QCOMPARE(run({"save", out + "/a.zip", out, "Again"}).code, 0);
        // Saving the packed zip gives the same tree as saving the folder, so packing loses nothing
        // that a save writes.
        QCOMPARE(files(out + "/Again"), files(out + "/Saved"));
    }

    void packRefusesASkinThatDidNotLoadWhole()
    {
        const QString broken = m_work.filePath("Broken/");
        QVERIFY(testdata::copyTree(skin("Aurore"), broken));
        // The bytes begin with "BM" but hold no picture, so the file is present yet cannot be
        // decoded.
        QVERIFY(testdata::writeBytes(broken + "desktop.bmp", "BM not a picture"));
        const testdata::CliRun packed = run({"pack", broken, m_work.filePath("broken.zip")});
        QCOMPARE(packed.code, 1);
        // The error names the folder as given, trailing slash included, and lists the unreadable
        // file relative to it.
        QVERIFY2(packed.err.contains("cannot pack " + broken + ": files could not be read (desktop.bmp)"), qPrintable(packed.err));
        // A refused pack leaves no partial zip behind.
        QVERIFY(!QFileInfo::exists(m_work.filePath("broken.zip")));
    }
};

QTEST_GUILESS_MAIN(TestCliArchive)
#include "tst_cli_archive.moc"
