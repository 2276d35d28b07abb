#include "gui/CaptionWriter.h"

#include "app/CaptionTargets.h"
#include "gui/Controls.h"
#include "i18n/InterfaceTexts.h"
#include "i18n/LanguageFile.h"
#include "i18n/TextTable.h"
#include "preview/PreviewScenes.h"

#include <QTabWidget>

#include <optional>

namespace {

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The scene a window shows, if it shows one.
std::optional<preview::SceneWindow> sceneOf(std::string_view window)
{
    if (window == "Lanceur")
        return preview::SceneWindow::Main;
    if (window == "LanceurINI")
        return preview::SceneWindow::Editor;
    if (window == "LanceurPhoto")
        return preview::SceneWindow::Photo;
    return std::nullopt;
}

// The text a target takes: caption keys the file's text, empty when the file lacks them;
// message keys the stored text, which the file may just have replaced.
QString textOf(const captiontargets::CaptionTarget &target, const LanguageFileContent &content,
               const InterfaceTexts &texts)
{
    const QString key = nameOf(target.key);
    const i18n::TextKey *info = i18n::findTextKey(target.key);
    return info && info->kind == i18n::KeyKind::Caption ? content.captions.value(key) : texts.text(key);
}

void writeCaption(const captiontargets::CaptionTarget &target, QWidget *c, QString text)
{
    if (target.page >= 0) {
        if (auto *tabs = qobject_cast<QTabWidget *>(c); tabs && target.page < tabs->count())
            tabs->setTabText(target.page, text.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    } else {
        controls::setCaption(c, text);
    }
}

} // namespace

namespace captionwriter {

void apply(const LanguageFileContent &content, InterfaceTexts &texts, preview::PreviewScenes &scenes,
           const ControlLookup &control)
{
    languagefile::applyMessages(texts, content);

    for (const captiontargets::CaptionTarget &target : captiontargets::all()) {
        const QString text = textOf(target, content, texts);
        QWidget *c = control(target.window, target.control);
        if (!c) {
            // The menu titles and the text-window sample are elements of a scene; any
            // other missing control belongs to a window not made yet.
            if (const std::optional<preview::SceneWindow> scene = sceneOf(target.window))
                scenes.scene(*scene).setCaption(nameOf(target.control), text);
            continue;
        }
        writeCaption(target, c, text);
    }
}

void applyToWindow(const LanguageFileContent &content, const InterfaceTexts &texts, std::string_view window,
                   const ControlLookup &control)
{
    for (const captiontargets::CaptionTarget &target : captiontargets::all()) {
        if (target.window != window)
            continue;
        if (QWidget *c = control(target.window, target.control))
            writeCaption(target, c, textOf(target, content, texts));
    }
}

} // namespace captionwriter
