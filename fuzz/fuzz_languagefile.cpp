// Language files are outside input: any bytes must parse without a crash, in linear time.
#include "i18n/LanguageFile.h"
#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LanguageFileContent content = languagefile::parse(textfile::splitLines(bytes));
    if (content.captions.size() != 143)
        __builtin_trap();
    InterfaceTexts texts;
    languagefile::applyMessages(texts, content);
    return 0;
}
