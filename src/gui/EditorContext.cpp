/*
 * Helpers shared by the page and window controllers through an EditorContext. They refresh the
 * date line, tell what imports and collection picks came to through the platform's notices in the
 * interface language, build the picture file filter and copy pictures to the clipboard. Each one
 * reads only what the context holds.
 */
#include "gui/EditorContext.h"

#include "app/AppState.h"
#include "editors/EditReport.h"
#include "editors/EditSession.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"
#include "preview/PreviewScenes.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

void refreshDateBar(const EditorContext &context)
{
    // ReadClock writes the current time into the state first; DateLine then reads it from the
    // state, so the order matters.
    ReadClock(context.state, context.services.now());
    context.scenes.setDateLine(DateLine(context.state));
}

void tellImport(const EditorContext &context, const editors::EditReport &report, const QString &path)
{
    // A failure names the path under the text Code09003. A success tells the blended pixel count
    // through Code09005 only when it is above zero, so 0 blended pixels say nothing.
    if (!report.ok()) {
        context.services.notify(QStringLiteral("Palomir: Error"),
                                context.texts.text(QStringLiteral("Code09003")) + QStringLiteral(" :\n")
                                    + QDir::toNativeSeparators(path));
    } else if (report.blended > 0) {
        context.services.notify(QStringLiteral("Palomir"),
                                context.texts.text(QStringLiteral("Code09005")).arg(report.blended));
    }
}

void tellPick(const EditorContext &context, const editors::EditReport &report, const QString &entry)
{
    if (report.ok())
        return;
    // With a missing file named, Code09006 gets the entry and that file as its arguments;
    // otherwise the generic text Code09003 is followed by the entry.
    const QString text = report.missing.isEmpty()
                             ? context.texts.text(QStringLiteral("Code09003")) + QStringLiteral(" :\n") + entry
                             : context.texts.text(QStringLiteral("Code09006")).arg(entry, report.missing);
    context.services.notify(QStringLiteral("Palomir: Error"), text);
}

QString pictureFilter(const InterfaceTexts &texts)
{
    // The shown description comes first, then "|" and the same patterns for the dialog to match;
    // chooseSkinIni builds its filter the same way.
    return texts.text(QStringLiteral("Code01025"))
        + QStringLiteral(" (*.jpg;*.jpeg;*.png;*.bmp;*.gif)|*.jpg;*.jpeg;*.png;*.bmp;*.gif");
}

void importAndTell(const EditorContext &context, int component, const std::function<std::optional<QString>()> &ask,
                   bool scaled)
{
    QString chosen;
    // The wrapper records the path the user gave, so that after the import it is known whether
    // anything was chosen.
    const editors::EditReport report = context.session.importPicture(component, [&] {
        const std::optional<QString> path = ask();
        chosen = path.value_or(QString());
        return path;
    }, scaled);
    // A cancel leaves chosen empty, and nothing is told.
    if (!chosen.isEmpty())
        tellImport(context, report, chosen);
}

void copyPicture(const EditorContext &context, const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
    // The notice is the only sign that the copy happened.
    context.services.notify(QStringLiteral("Palomir"), context.texts.text(QStringLiteral("Code09007")));
}
