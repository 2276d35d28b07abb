// Opening a zipped skin, beside the floor of unpacking the same zip with libarchive alone
// (no checks, no limits) and loading the folder, measured in the same run. Aim: within 1.3x.
//
// BM_OpenZippedToFloor is the figure to read: each iteration times an open and the floor one
// after the other (which goes first alternates); its `ratio` counter is the open's total
// time over the floor's. Both remove what they unpacked, inside the time.
#include "BenchSupport.h"
#include "archive/UnpackedArchive.h"
#include "archive/ZipWriter.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

namespace {

QString g_data;
QString g_zip;

library::LoadSkinOptions options() { return bench::loadOptions(g_data + QStringLiteral("Defaut/")); }

// The floor's unpacking: every entry written as it comes.
bool unpackPlainly(const QString &zip, const QString &into)
{
    struct archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    bool ok = archive_read_open_filename(a, QFile::encodeName(zip).constData(), 64 * 1024) == ARCHIVE_OK;
    struct archive_entry *entry = nullptr;
    char block[64 * 1024];
    while (ok && archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        const QString path = into + QString::fromUtf8(archive_entry_pathname_utf8(entry));
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            QDir().mkpath(path);
            continue;
        }
        QFile file(path);
        ok = file.open(QIODevice::WriteOnly);
        for (la_ssize_t got; ok && (got = archive_read_data(a, block, sizeof block)) > 0;)
            ok = file.write(block, got) == got;
    }
    archive_read_free(a);
    return ok;
}

void BM_OpenZippedToFloor(benchmark::State &state)
{
    const library::LoadSkinOptions opts = options();
    bench::timeAgainstFloor(
        state, "open_us", "the zip did not open",
        [&] {
            SkinModel model;
            const skinarchive::UnpackedArchive unpacked = skinarchive::unpackArchive(g_zip);
            QString why;
            const skinarchive::ArchiveSkin *skin = unpacked.find(QString(), &why);
            if (!skin)
                return false;
            benchmark::DoNotOptimize(bench::loadSkin(model, skin->folder, opts));
            return true;
        },
        [&] {
            SkinModel model;
            QTemporaryDir dir;
            const QString root = dir.path() + QLatin1Char('/');
            if (!unpackPlainly(g_zip, root))
                return false;
            benchmark::DoNotOptimize(bench::loadSkin(model, root + QStringLiteral("Aurore/"), opts));
            dir.remove();
            return true;
        });
}

} // namespace

BENCHMARK(BM_OpenZippedToFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    // The bundled skin, zipped once as pack zips it.
    const QString skin = g_data + QStringLiteral("Collection/Aurore/");
    std::vector<skinarchive::ZipFile> files;
    QDirIterator it(skin, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.push_back({QStringLiteral("Aurore/") + QDir(skin).relativeFilePath(path), file.readAll()});
    }
    QTemporaryDir dir;
    g_zip = dir.filePath(QStringLiteral("Aurore.zip"));
    QFile zip(g_zip);
    if (!zip.open(QIODevice::WriteOnly) || zip.write(skinarchive::zipBytes(std::move(files))) < 0)
        return 1;
    zip.close();
    return bench::runBenchmarks(argc, argv);
}
