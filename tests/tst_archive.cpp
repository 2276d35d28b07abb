/*
 * Tests how skinarchive reads zip, 7z, tar, gzip tar and xz tar archives from memory or from a
 * file, how it refuses unsafe content with a readable reason, and how it unpacks into a private
 * temporary copy. makearchive builds each archive in memory from a list of items. initTestCase
 * points TMPDIR at m_tmp, so every unpacked copy lands there, and tmpEntries then shows whether a
 * refusal or a released copy left anything behind. UnpackedArchive shares its copy among the
 * values that hold it, and the folder goes only when the last holder does.
 */
#include "archive/ArchiveReader.h"
#include "archive/UnpackedArchive.h"

#include "support/MakeArchive.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace makearchive;

class TestArchive : public QObject
{
    Q_OBJECT

    // The temporary folder of this process: unpacked copies land here and nowhere else.
    QTemporaryDir m_tmp;
    // Archives written to disk for readArchive and unpackArchive go here, apart from m_tmp, so
    // that they never show up in tmpEntries.
    QTemporaryDir m_work;

    QString writeArchive(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_work.filePath(name);
        QFile::remove(path);
        testdata::writeBytes(path, bytes);
        return path;
    }
    // System and hidden entries are listed too, so that stray pipes or dot-files also count as
    // leftovers.
    QStringList tmpEntries() const { return QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid() && m_work.isValid());
        // On Unix QDir::tempPath follows TMPDIR; the comparison confirms that the redirect took
        // effect before any test unpacks, using the canonical form that tempPath returns.
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QCOMPARE(QDir::tempPath(), QDir(m_tmp.path()).canonicalPath());
    }

    void everyFormatReadsTheSameEntries_data()
    {
        QTest::addColumn<QByteArray>("format");
        for (const char *f : {"zip", "7zip", "tar", "tar.gz", "tar.xz"})
            QTest::newRow(f) << QByteArray(f);
    }
    void everyFormatReadsTheSameEntries()
    {
        QFETCH(QByteArray, format);
        const QByteArray picture(150000, '\x11'); // plain pictures compress very well
        // The items mix a folder, a 150000-byte file and a file whose path uses "./" and
        // backslashes.
        const QByteArray bytes = make(format, {folder("Aurore/"), file("Aurore/skin.ini", "TitleSkin=Aurore\r\n"),
                                               file("Aurore/desktop.bmp", picture), file("./Aurore\\ico\\bmp.bmp", "BM")});
        skinarchive::Contents read = skinarchive::readArchiveBytes(bytes);
        QVERIFY2(read.ok(), qPrintable(read.error));
        // entries is a std::vector, hence the size_t count.
        QCOMPARE(read.entries.size(), size_t(4));
        // Some formats store folders last.
        std::sort(read.entries.begin(), read.entries.end(), [](const auto &a, const auto &b) { return a.path < b.path; });
        // Sorted by path, the order is "Aurore", "Aurore/desktop.bmp", "Aurore/ico/bmp.bmp",
        // "Aurore/skin.ini"; the folder has lost its trailing slash.
        QVERIFY(read.entries[0].folder);
        QCOMPARE(read.entries[0].path, QStringLiteral("Aurore"));
        QCOMPARE(read.entries[1].data, picture);
        QCOMPARE(read.entries[2].path, QStringLiteral("Aurore/ico/bmp.bmp")); // Windows separators and "./" cleaned
        QCOMPARE(read.entries[3].data, QByteArray("TitleSkin=Aurore\r\n"));
        // From a file as from memory.
        const skinarchive::Contents fromFile = skinarchive::readArchive(writeArchive(QStringLiteral("a.") + format, bytes));
        QVERIFY2(fromFile.ok(), qPrintable(fromFile.error));
        QCOMPARE(fromFile.entries.size(), size_t(4));
    }

    // Each hostile archive is refused whole, with its reason, and nothing is unpacked.
    void hostileArchivesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const Item skin = file("Skin/skin.ini", "x");
        // "Skin/../../evil" climbs two levels from Skin, which ends one level above the archive's
        // root.
        QTest::newRow("traversal") << make("zip", {skin, file("Skin/../../evil", "x")}) << "leaves the archive";
        QTest::newRow("traversal, Windows") << make("zip", {skin, file("..\\evil", "x")}) << "leaves the archive";
        QTest::newRow("absolute") << make("tar", {skin, file("/tmp/evil", "x")}) << "absolute path";
        QTest::newRow("drive") << make("zip", {skin, file("C:\\evil", "x")}) << "absolute path";
        // Braced items give the path, the data, the entry kind and the link target.
        QTest::newRow("link") << make("zip", {skin, {"Skin/ico", {}, Kind::Link, "/etc"}}) << "a link";
        QTest::newRow("hard link") << make("tar", {skin, {"Skin/desktop.bmp", {}, Kind::HardLink, "/etc/passwd"}})
                                   << "a hard link";
        QTest::newRow("fifo") << make("tar", {skin, {"Skin/logo.bmp", {}, Kind::Fifo}}) << "a FIFO";
        QTest::newRow("device") << make("tar", {skin, {"Skin/logo.bmp", {}, Kind::Device}}) << "a device";
        // The third argument to make is a password, which yields encrypted entries.
        QTest::newRow("encrypted") << make("zip", {skin, file("Skin/desktop.bmp", "BM")}, "secret") << "encrypted";
        std::vector<Item> many{skin};
        // One skin file plus 2000 more makes 2001 entries, one over the limit.
        for (int i = 0; i < 2000; ++i)
            many.push_back(file("Skin/f" + QByteArray::number(i), {}));
        QTest::newRow("2,001 entries") << make("tar", many) << "more than 2000 entries";
        // 40 << 20 is 40 MiB of zeros, which compresses to far less than one two-hundredth of that
        // size.
        QTest::newRow("bomb") << make("zip", {skin, file("Skin/desktop.bmp", QByteArray(40 << 20, '\0'))})
                              << "more than 200 times its size";
        // 65 << 20 is 65 MiB, just over the 64 MiB cap on unpacked size.
        QTest::newRow("declared too big") << make("tar.gz", {skin, file("Skin/desktop.bmp", QByteArray(65 << 20, '\0'))})
                                          << "more than 64 MiB unpacked";
        QByteArray cut = make("zip", {skin, file("Skin/desktop.bmp", QByteArray(5000, 'a'))});
        // Dropping the second half leaves a truncated archive.
        cut.chop(cut.size() / 2);
        QTest::newRow("damaged") << cut << "damaged";
        QTest::newRow("no archive") << QByteArray("BM not an archive at all") << "not a skin archive";
    }
    void hostileArchivesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const skinarchive::Contents read = skinarchive::readArchiveBytes(bytes);
        // The reason is matched as a substring, so the message may also name the entry or other
        // detail.
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
        QVERIFY(read.entries.empty());
        // Whatever its real format, the file is named .zip; unpacking it must fail with the same
        // message as reading the bytes.
        const skinarchive::UnpackedArchive unpacked = skinarchive::unpackArchive(writeArchive(QStringLiteral("hostile.zip"), bytes));
        QCOMPARE(unpacked.error, read.error);
        QVERIFY(!unpacked.copy);
        // The temporary folder is empty, so nothing was unpacked, not even partly.
        QCOMPARE(tmpEntries(), QStringList());
        // The traversal and absolute-path rows aim at /tmp/evil; this confirms that no such file
        // appeared.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/evil")));
    }

    // The size cap counts what is inflated, also when no size is declared ahead.
    void sizeCapCountsInflatedBytes()
    {
        // 3 << 20 bytes of seeded noise barely compress, so the ratio cap cannot fire; the cap of
        // 2 << 20, which is 2 MiB, is crossed only by counting the bytes as they inflate.
        QByteArray noise(3 << 20, '\0');
        QRandomGenerator gen(7);
        // fillRange writes 32-bit words, hence size / 4.
        gen.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        const QByteArray bytes = make("zip", {file("Skin/desktop.bmp", noise)});
        skinarchive::Limits limits;
        limits.maxBytes = 2 << 20;
        // The default limits accept the same archive, so the refusal below comes from the lowered
        // cap alone.
        QVERIFY(skinarchive::readArchiveBytes(bytes).ok());
        QVERIFY(skinarchive::readArchiveBytes(bytes, limits).error.contains(QStringLiteral("more than 2 MiB unpacked")));
    }

    void aFifoNamedLikeAnArchiveIsNotRead()
    {
        const QString fifo = m_work.filePath(QStringLiteral("pipe.zip"));
        // A named pipe with an archive suffix must be refused; opening a FIFO for reading with no
        // writer would otherwise wait.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!skinarchive::readArchive(fifo).ok());
    }

    void skinsAreFoundAtAnyDepth()
    {
        // An archive with no skin marker yields no skin folders.
        const std::vector<QString> none = skinarchive::skinFolders(skinarchive::readArchiveBytes(make("zip", {file("readme.txt", "x")})).entries);
        QVERIFY(none.empty());
        // A skin is marked by skin.ini or desktop.bmp in any case; an empty folder and a nested
        // archive mark none, and a skin.ini at the top gives an empty folder name, listed first.
        const skinarchive::Contents read = skinarchive::readArchiveBytes(make(
            "zip", {file("skin.ini", "x"), file("Pack/Deep/Aurore/DESKTOP.BMP", "BM"), file("Pack/Lagon/Skin.Ini", "x"),
                    file("Pack/Lagon/ico/bmp.bmp", "BM"), folder("Pack/Empty/"), file("Pack/inner.zip", "PK")}));
        QCOMPARE(skinarchive::skinFolders(read.entries),
                 (std::vector<QString>{QString(), QStringLiteral("Pack/Deep/Aurore/"), QStringLiteral("Pack/Lagon/")}));
    }

    void unpackedCopyIsPrivateAndGoesWithItsLastHolder()
    {
        // Two skins share the name Aurore under A and B; Lagon counts as the third skin, and
        // skins[2] below refers to it.
        const QString zip = writeArchive(QStringLiteral("Two Skins.tar.gz"),
                                         make("tar.gz", {file("A/Aurore/skin.ini", "TitleSkin=A"), file("B/Aurore/skin.ini", "TitleSkin=B"),
                                                         file("Lagon/logo.bmp", "BM"), file("Lagon/nested.zip", make("zip", {file("X/skin.ini", "x")}))}));
        {
            skinarchive::UnpackedArchive unpacked = skinarchive::unpackArchive(zip);
            QVERIFY2(unpacked.ok(), qPrintable(unpacked.error));
            QCOMPARE(unpacked.skins.size(), size_t(3));
            // The copy's root path, which must lie under the redirected temporary folder.
            const QString root = unpacked.copy->path();
            QVERIFY(root.startsWith(QDir::tempPath()));
            // Neither group nor others may read the root, and others may not write to it.
            QCOMPARE(QFileInfo(root).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
            // A nested archive stays a file; it is never opened in turn.
            QVERIFY(QFileInfo(unpacked.skins[2].folder + QStringLiteral("nested.zip")).isFile());
            QVERIFY(!QFileInfo::exists(unpacked.skins[2].folder + QStringLiteral("X")));

            QString why;
            // A skin's folder is the root, then the archive's base name without ".tar.gz", then
            // the skin's inner path.
            QCOMPARE(unpacked.find(QStringLiteral("Lagon"), &why)->folder, root + QStringLiteral("/Two Skins/Lagon/"));
            // find accepts an inner path with or without its trailing slash.
            QCOMPARE(unpacked.find(QStringLiteral("B/Aurore"), &why)->inner, QStringLiteral("B/Aurore/"));
            QCOMPARE(testdata::readAll(unpacked.find(QStringLiteral("A/Aurore/"), &why)->folder + QStringLiteral("skin.ini")),
                     QByteArray("TitleSkin=A"));
            // A bare name shared by two skins is ambiguous, and why names the candidates.
            QVERIFY(!unpacked.find(QStringLiteral("Aurore"), &why));
            QVERIFY2(why.contains(QStringLiteral("several skins named \"Aurore\"")) && why.contains(QStringLiteral("B/Aurore")),
                     qPrintable(why));
            // An empty name fits only when the archive holds a single skin; here why gives the
            // count and the names.
            QVERIFY(!unpacked.find(QString(), &why));
            QVERIFY2(why.contains(QStringLiteral("3 skins")) && why.contains(QStringLiteral("Lagon")), qPrintable(why));
            QVERIFY(!unpacked.find(QStringLiteral("Nope"), &why));

            // The copy outlives unpacked as long as held still refers to it.
            const skinarchive::UnpackedArchive held = unpacked;
            unpacked = {};
            QVERIFY(QFileInfo(root).isDir());
        }
        // Once both holders leave the scope, the unpacked folder is deleted.
        QCOMPARE(tmpEntries(), QStringList());
    }

    void aSkinAtTheTopIsNamedAfterTheArchive()
    {
        const skinarchive::UnpackedArchive unpacked =
            skinarchive::unpackArchive(writeArchive(QStringLiteral("Aurore.tar.xz"), make("tar.xz", {file("skin.ini", "x")})));
        QVERIFY2(unpacked.ok(), qPrintable(unpacked.error));
        QString why;
        // An empty name finds the single top-level skin, which takes its name from
        // "Aurore.tar.xz".
        const skinarchive::ArchiveSkin *skin = unpacked.find(QString(), &why);
        QVERIFY(skin);
        QCOMPARE(skin->name, QStringLiteral("Aurore"));
        QCOMPARE(skin->inner, QString());
        QCOMPARE(QDir(skin->folder).dirName(), QStringLiteral("Aurore"));
    }

    void refusalsOfTheUnpackedCopy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no skin") << make("zip", {file("readme.txt", "x"), file("inner.zip", "PK")}) << "holds no skin";
        // A tar may store one path twice; unpacking refuses to let the second entry overwrite the
        // first.
        QTest::newRow("twice") << make("tar", {file("S/skin.ini", "a"), file("S/skin.ini", "b")}) << "cannot unpack \"S/skin.ini\"";
        // "S" arrives as a file, but "S/skin.ini" needs S to be a folder.
        QTest::newRow("file in the way") << make("tar", {file("S", "a"), file("S/skin.ini", "b")}) << "a file stands in its way";
    }
    void refusalsOfTheUnpackedCopy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const skinarchive::UnpackedArchive unpacked = skinarchive::unpackArchive(writeArchive(QStringLiteral("x.tar"), bytes));
        QVERIFY2(unpacked.error.contains(reason), qPrintable(unpacked.error));
        QVERIFY(unpacked.skins.empty());
        // Even a refusal that comes partway through unpacking leaves the temporary folder empty.
        QCOMPARE(tmpEntries(), QStringList());
    }

    void suffixes()
    {
        // Suffixes match in any case, and ".tgz" counts as a compressed tar; a bare ".gz" or ".xz"
        // does not count.
        for (const char *name : {"a.zip", "A.7Z", "b.rar", "c.tar", "d.tar.gz", "e.TGZ", "f.tar.xz"})
            QVERIFY2(skinarchive::hasArchiveSuffix(QString::fromLatin1(name)), name);
        for (const char *name : {"skin.ini", "a.gz", "zip", "a.xz"})
            QVERIFY2(!skinarchive::hasArchiveSuffix(QString::fromLatin1(name)), name);
        // The folder and the whole compound suffix are stripped in any case; ".zip" has no base,
        // so it is kept whole.
        QCOMPARE(skinarchive::archiveBaseName(QStringLiteral("/x/My Skin.Tar.GZ")), QStringLiteral("My Skin"));
        QCOMPARE(skinarchive::archiveBaseName(QStringLiteral(".zip")), QStringLiteral(".zip"));
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
