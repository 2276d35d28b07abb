// Language files are outside input: any bytes must parse without a crash, in linear time.
#include "i18n/LanguageFile.h"
#include "i18n/TextTable.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Every caption key gets a text, given by the file or empty.
const qsizetype kCaptionKeys = std::count_if(i18n::kTextKeys.begin(), i18n::kTextKeys.end(), [](const i18n::TextKey &k) {
    return k.kind == i18n::KeyKind::Caption;
});

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LanguageFileContent content = languagefile::parse(textfile::splitLines(bytes));
    if (content.captions.size() != kCaptionKeys)
        __builtin_trap();
    InterfaceTexts texts;
    languagefile::applyMessages(texts, content);
    return 0;
}
