// A skin folder comes from anywhere: whatever files it holds under whatever skin names
// (pictures, skin.ini in either case, sounds, the preview, ico/ as a file, what a killed
// save leaves), opening it and checking it for the shell must end without a crash, with the
// pictures within the budget and every file the load could not use named with its reason.
//
// The input is a list of files: one byte choosing the name, two bytes (little-endian) the
// length, then the bytes; the last file takes what is left.
#include "library/LoadSkinComponents.h"
#include "skin/ShellCheck.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QStringList &names()
{
    static const QStringList list = [] {
        QStringList all;
        for (const skin::ComponentInfo &info : skin::kComponents)
            all << QString::fromLatin1(info.file.data(), qsizetype(info.file.size()));
        all << QStringLiteral("skin.ini") << QStringLiteral("SKIN.INI") << QStringLiteral("startup.mp3")
            << QStringLiteral("shutdown.mp3") << QStringLiteral("Preview.jpg") << QStringLiteral("Preview.bmp")
            << QStringLiteral("ICO/NDS.BMP") << QStringLiteral("ico") << QStringLiteral(".palomir-journal")
            << QStringLiteral(".palomir-staged-1-SKIN.INI") << QStringLiteral("ico/.palomir-staged-2-nds.bmp");
        return all;
    }();
    return list;
}

constexpr qint64 kBudget = qint64(32) * 1024 * 1024; // small, so that each input stays quick

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir temp;
    const QString folder = temp.path() + QStringLiteral("/Skin/");
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder + QStringLiteral("ico")))
        __builtin_trap();

    std::size_t at = 0;
    while (at + 3 <= size) {
        const QString name = names().at(data[at] % names().size());
        const std::size_t length = std::min<std::size_t>(data[at + 1] | std::size_t(data[at + 2]) << 8, size - at - 3);
        at += 3;
        if (name == QLatin1String("ico"))
            QDir(folder + name).removeRecursively();
        QFile file(folder + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char *>(data + at), qint64(length));
        at += length;
    }

    SkinModel model;
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    library::LoadSkinOptions options;
    options.pictureBudget = kBudget;
    const library::LoadSkinResult result = library::LoadSkinComponents(model, options);

    qint64 decoded = 0;
    for (int i = 0; i < SkinModel::componentCount(); ++i) {
        const QImage &picture = model.sourcePicture(i);
        decoded += qint64(picture.width()) * picture.height() * 4;
    }
    if (decoded > kBudget)
        __builtin_trap();
    for (const library::LoadFailure &failure : result.failures) {
        if (failure.reason.isEmpty())
            __builtin_trap();
    }
    if (result.interruption == library::LoadSkinResult::Interruption::Unfinished && result.interruptionReason.isEmpty())
        __builtin_trap();
    (void)library::checkSkinForShell(folder);
    return 0;
}
