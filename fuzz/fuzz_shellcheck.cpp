// The shell check reads skin.ini files from anywhere: any bytes must give findings without a
// crash, in linear time, each naming a line the file has, and the texts must build.
#include "i18n/InterfaceTexts.h"
#include "skin/ShellCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const InterfaceTexts texts = InterfaceTexts::builtIn();
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    for (const library::ShellFinding &f : library::checkSkinIniForShell(bytes)) {
        if (f.fault != library::ShellFault::MoreFindings && (f.args.isEmpty() || f.args.first().toLongLong() < 1
                                                             || f.args.first().toLongLong() > lines))
            __builtin_trap();
        if (library::shellFindingLine(f, texts).isEmpty())
            __builtin_trap();
    }
    return 0;
}
