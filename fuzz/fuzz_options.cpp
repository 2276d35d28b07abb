// The options file is outside input: any bytes must read without a crash, in linear
// time, and the state they give must survive a write and a second read.
#include "app/OptionsFile.h"
#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool sameOptions(const AppState &a, const AppState &b)
{
    return a.Language == b.Language && a.CollectionFolder == b.CollectionFolder && a.CalibrageY == b.CalibrageY
        && a.CalibrageX == b.CalibrageX && a.OptPreview01 == b.OptPreview01 && a.OptPreview02 == b.OptPreview02
        && a.OptPreview03 == b.OptPreview03 && a.OptPreview04 == b.OptPreview04 && a.OptDiag == b.OptDiag
        && a.QBmenub == b.QBmenub && a.IconName == b.IconName && a.IconDirectory == b.IconDirectory
        && a.Icon == b.Icon && a.MyURL == b.MyURL && a.Forum == b.Forum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A program folder that does not exist: "Palomir" and missing folders land here.
    static const AppPaths paths(QStringLiteral("/nonexistent-palomir/"));
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    AppState first(paths);
    const QList<OptionKey> keys = ReadOptionsLines(first, paths, textfile::splitLines(bytes));
    if (keys.size() > qsizetype(kOptionKeyNames.size()))
        __builtin_trap();

    const QByteArray written = textfile::encodeLines(OptionsFileLines(first, paths));
    AppState second(paths);
    if (ReadOptionsLines(second, paths, textfile::splitLines(written)).size() != qsizetype(kOptionKeyNames.size()))
        __builtin_trap();
    if (!sameOptions(first, second))
        __builtin_trap();
    return 0;
}
