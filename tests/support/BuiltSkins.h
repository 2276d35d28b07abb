#pragma once

#include "library/LoadSkinComponents.h"
#include "platform/WebAddresses.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

// The DATA copied beside the built executables, which palomir-skin reads, and a skin opened
// from it as the editor opens one: what the command-line suites compare their output with.
namespace builtskins {

inline QString data(const QString &name) { return testdata::binDir() + QStringLiteral("/DATA/") + name; }
inline QString collectionSkin(const QString &name)
{
    return data(QStringLiteral("Collection/")) + name + QLatin1Char('/');
}

inline library::LoadSkinResult open(SkinModel &model, const QString &folder)
{
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    library::LoadSkinOptions options;
    options.defaultFolder = data(QStringLiteral("Defaut/"));
    options.programPage = webaddress::programPage();
    return library::LoadSkinComponents(model, options);
}

} // namespace builtskins
