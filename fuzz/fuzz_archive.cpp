// Skin archives come from anywhere: any bytes must give entries within the limits, every
// path of them relative and inside the archive, or a refusal with a reason; never a crash.
#include "archive/ArchiveReader.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // Small limits, so that a run spends its time on the parsers rather than on inflating.
    skinarchive::Limits limits;
    limits.maxBytes = 4 * 1024 * 1024;
    limits.maxEntries = 200;
    const skinarchive::Contents contents = skinarchive::readArchiveBytes(bytes, limits);
    if (!contents.ok()) {
        if (!contents.entries.empty())
            __builtin_trap();
        return 0;
    }
    if (contents.entries.size() > size_t(limits.maxEntries))
        __builtin_trap();
    qint64 total = 0;
    for (const skinarchive::Entry &entry : contents.entries) {
        total += entry.data.size();
        const QString &p = entry.path;
        if (p.isEmpty() || p.startsWith(QLatin1Char('/')) || p.contains(QLatin1Char('\\'))
            || (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter()))
            __builtin_trap();
        for (const QString &part : p.split(QLatin1Char('/')))
            if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
                __builtin_trap();
        if (entry.folder && !entry.data.isEmpty())
            __builtin_trap();
    }
    if (total > limits.maxBytes)
        __builtin_trap();
    return 0;
}
