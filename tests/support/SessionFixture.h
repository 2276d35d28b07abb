#pragma once

// An edit session over its own document, as the editor makes one: picks from the bundled
// collection, fallbacks and loads from the bundled default skin.
#include "editors/EditSession.h"
#include "i18n/InterfaceTexts.h"
#include "library/LoadSkinComponents.h"
#include "platform/WebAddresses.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

namespace sessionfixture {

inline QString defaults() { return testdata::sourceData() + QStringLiteral("/Defaut/"); }

inline library::LoadSkinOptions loadOptions()
{
    library::LoadSkinOptions options;
    options.defaultFolder = defaults();
    options.programPage = webaddress::programPage();
    return options;
}

struct Session {
    SkinModel model;
    preview::PreviewScenes scenes{model};
    InterfaceTexts texts = InterfaceTexts::builtIn();
    editors::EditSession session{
        model, scenes, texts,
        {[] { return editors::Folders{testdata::sourceData() + QStringLiteral("/Collection/"), defaults()}; },
         [] { return loadOptions(); }}};

    void open(const QString &folder) { session.open(folder, folder + QStringLiteral("skin.ini")); }
    const editors::EditHistory &history() const { return session.history(); }
};

} // namespace sessionfixture
