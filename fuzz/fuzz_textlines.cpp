// Every text file is cut into lines here: any bytes must split without a crash, and the
// same way as the plain rule "CR LF, CR and LF alone each end a line".
#include "platform/TextFile.h"
#include "platform/Windows1252.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = textfile::splitLines(bytes);

    QString text = win1252::decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList expected = text.split(QLatin1Char('\n'));
    // A final line end closes the last line rather than opening an empty one.
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    if (lines != expected)
        __builtin_trap();

    // Written back, the lines read the same.
    if (textfile::splitLines(textfile::encodeLines(lines)) != lines)
        __builtin_trap();
    return 0;
}
