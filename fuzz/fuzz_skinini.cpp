// skin.ini files come from anywhere: any bytes must read without a crash, in linear time,
// and what they give must come back through a write and a second read unchanged, but for
// each character below 0x20, which the writer turns into a space (the shell would end the
// line there) and which a second reading may then trim, and for an icon-cursor colour that
// is left empty by that, which a second reading gives its fallback. The write stays in memory: the
// writer's own line list is read back, each line checked to stay one line (fuzz_textlines
// covers turning lines into bytes and back), so that a run reaches depth.
#include "i18n/InterfaceTexts.h"
#include "platform/TextFile.h"
#include "platform/WebAddresses.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <cstddef>
#include <cstdint>

namespace {

void clearSettings(SkinModel &model)
{
    for (const QString &name : SkinModel::settingNames())
        model.setSetting(name, QString());
    for (int r = 0; r < SkinModel::windowRectCount(); ++r)
        model.setWindowRect(r, {});
}

// A value as it reads back: its characters below 0x20 written as spaces, and spaces
// around it trimmed by the reading.
QString asReadBack(QString value)
{
    for (QChar &c : value) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return textfile::trimSpaces(value).toString();
}

// The reader gives the icon cursor its fallback colour when the value is empty.
QString settingReadBack(const SkinModel &model, const QString &name)
{
    static const QString ico = QString::fromLatin1(skin::kIcoSelectKey.data(), qsizetype(skin::kIcoSelectKey.size()));
    QString value = asReadBack(model.setting(name));
    if (value.isEmpty() && name == ico)
        value = QString::fromLatin1(skin::kIcoSelectFallback.data(), qsizetype(skin::kIcoSelectFallback.size()));
    return value;
}

bool sameSettings(const SkinModel &a, const SkinModel &b)
{
    for (const QString &name : SkinModel::settingNames()) {
        if (settingReadBack(a, name) != settingReadBack(b, name))
            return false;
    }
    for (int r = 0; r < SkinModel::windowRectCount(); ++r) {
        const WindowRect ra = a.windowRect(r);
        const WindowRect rb = b.windowRect(r);
        for (std::size_t f = 0; f < 4; ++f) {
            if (asReadBack(ra.field(f)) != asReadBack(rb.field(f)))
                return false;
        }
    }
    return true;
}

// A line break inside a written line would add a line of its own to the file.
bool staysOneLineEach(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Models are costly to build (every canvas); two are kept and cleared between inputs.
    static SkinModel first;
    static SkinModel second;
    static const InterfaceTexts texts = InterfaceTexts::builtIn();
    const QString page = webaddress::programPage();

    clearSettings(first);
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ReadSkinIniLines(first, textfile::splitLines(bytes), false, page);

    // One layout an input, chosen by the input so that a crash reproduces.
    {
        const SkinIniLayout layout = size % 2 == 0 ? SkinIniLayout::Sp4 : SkinIniLayout::Sp4Commented;
        const QStringList lines = SkinIniLines(first, layout, texts, programVersionCaption(), webaddress::forum());
        if (!staysOneLineEach(lines))
            __builtin_trap();
        clearSettings(second);
        ReadSkinIniLines(second, lines, false, page);
        if (!sameSettings(first, second))
            __builtin_trap();
    }
    return 0;
}
