/*
 * Runs the options commands that need no controls: saving the options file, naming options that
 * would not survive a reload, and choosing a game icon. saveOptions writes the file and reports by
 * status. Only after a successful write does it show the confirmation and then check what would
 * read back.
 */
#include "app/OptionsCommands.h"

#include "editors/ImportGround.h"
#include "i18n/DialogTitle.h"
#include "app/ErrorDetected.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "preview/DefaultGameIcon.h"

#include <QFileInfo>

namespace optionscommands {

void warnNotReadBack(const QList<OptionKey> &lost, Services &services, const InterfaceTexts &texts)
{
    if (lost.isEmpty())
        return;
    QStringList names;
    // Names follow the order of `lost` and are joined on one line under the notice text.
    for (OptionKey key : lost)
        names.append(optionName(key));
    services.notify(dialogTitle(TitlePrefix::Palomir, texts, "Code01044"),
                    texts.text(QStringLiteral("Code01064")) + QLatin1Char('\n') + names.join(QStringLiteral(", ")));
}

OptionsFileResult saveOptions(const AppState &state, const AppPaths &paths, Services &services,
                              const InterfaceTexts &texts)
{
    // A missing file returns before the confirmation, so there is neither a success box nor a
    // read-back check.
    const OptionsFileResult result = WriteOptionsFile(state, paths, paths.optionsFile());
    switch (result.status) {
    case OptionsFileStatus::Missing:
        showOptionsFileNotFound(services);
        return result;
    case OptionsFileStatus::Failed:
        // Not reported as saved: the old file stays as it was.
        ShowErrorDetected(services, result.error);
        return result;
    case OptionsFileStatus::Ok:
        break;
    }
    services.message(dialogTitle(TitlePrefix::Palomir), texts.text(QStringLiteral("Code01044")), Services::Buttons::OkCancel,
                     Services::Icon::Question);
    // The read-back check runs after the confirmation, against the state that was just written.
    warnNotReadBack(OptionsNotReadBack(state, paths), services, texts);
    return result;
}

GameIconChoice chooseGameIcon(const SkinModel &model, const QString &file)
{
    // An empty name, a folder or a missing file skips loading. Like a file that does not load as a
    // picture, it falls back to the default icon with no file remembered.
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        // As the scenes will show it: its transparency settled over the file window.
        const PictureResult picture = editors::loadGameIcon(model, file);
        if (picture.ok())
            return {picture.image, file};
    }
    return {preview::defaultGameIcon(), QString()};
}

} // namespace optionscommands
