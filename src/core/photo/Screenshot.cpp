/*
 * Names a screenshot after the skin's title and the clock, then writes the renderer's picture as a
 * 24-bit BMP into the screenshot folder. titlePart makes the title usable in a file name, fileName
 * joins it with the clock texts, and save checks the folder and the name before bmp::save24
 * writes. take must call ReadClock before it builds the name, so the name carries the moment of
 * the shot; take and openFolder talk to the user only through Services.
 */
#include "photo/Screenshot.h"

#include "i18n/DialogTitle.h"
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"
#include "platform/Bmp.h"

#include <QDir>
#include <QFileInfo>

namespace screenshot {

namespace {

constexpr qsizetype kTitleBytes = 200;

// Rejects C0 control characters, DEL, C1 control characters, both path separators and the
// characters Windows refuses in file names.
bool unsafe(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == U'/' || c == U'\\' || c == U'<' || c == U'>'
        || c == U':' || c == U'"' || c == U'|' || c == U'?' || c == U'*';
}

} // namespace

QString titlePart(const QString &title)
{
    QString part;
    // Counts the UTF-8 bytes kept so far, so the limit is measured in bytes rather than
    // characters.
    qsizetype bytes = 0;
    for (const char32_t c : title.toUcs4()) {
        const QString one = unsafe(c) ? QStringLiteral("_") : QString::fromUcs4(&c, 1);
        const qsizetype size = one.toUtf8().size();
        // A character that would pass the limit ends the loop, so a character is never split. With
        // 199 bytes kept, an "é" of 2 bytes would make 201, so the title stops at 199 bytes.
        if (bytes + size > kTitleBytes)
            break;
        part += one;
        bytes += size;
    }
    return part;
}

QString fileName(const QString &title, const AppState &clock)
{
    return titlePart(title) + QLatin1Char(' ') + clock.ClockYear + QLatin1Char('-') + clock.ClockMonth
        + QLatin1Char('-') + clock.ClockDay + QLatin1Char(' ') + clock.ClockHour + QLatin1Char('h')
        + clock.ClockMinute + QLatin1Char('m') + clock.ClockSecond + QStringLiteral("s.bmp");
}

SaveResult save(const QString &folder, const QString &name, const QImage &picture)
{
    SaveResult result;
    const QDir dir(folder);
    // The path is set before any check, so every failure can still name the file it meant to
    // write.
    result.path = dir.absoluteFilePath(name);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        result.error = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // "." and ".." or a separator that slipped through would leave the folder.
    const QFileInfo target(result.path);
    // The canonical parent of the target must equal the canonical folder. This also catches names
    // that resolve elsewhere, such as a backslash path on Windows, which the separator test alone
    // misses.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || QFileInfo(target.absolutePath()).canonicalFilePath() != QFileInfo(dir.absolutePath()).canonicalFilePath()) {
        result.error = QStringLiteral("the name %1 is not a file of the screenshot folder").arg(name);
        return result;
    }
    const FileResult written = bmp::save24(picture, result.path);
    result.ok = written.ok;
    result.error = written.error;
    return result;
}

SaveResult take(Services &services, const InterfaceTexts &texts, AppState &state, const AppPaths &paths,
                const QString &title, const QImage &picture)
{
    // The clock is read first because fileName takes its date and time texts from `state`.
    ReadClock(state, services.now());
    const SaveResult saved = save(paths.screenshotsFolder(), fileName(title, state), picture);
    const QString boxTitle = QStringLiteral("Palomir: Screenshot");
    if (saved.ok) {
        services.notify(boxTitle, texts.text(QStringLiteral("Code01042")));
    } else {
        // The failure notice puts the Code01011 text, the native path and the reason on three
        // lines.
        services.notify(boxTitle, texts.text(QStringLiteral("Code01011")) + QLatin1Char('\n')
                                      + QDir::toNativeSeparators(saved.path) + QLatin1Char('\n') + saved.error);
    }
    return saved;
}

void openFolder(Services &services, const InterfaceTexts &texts, const AppPaths &paths)
{
    const QString folder = paths.screenshotsFolder();
    // The folder is made before the question, so the folder opened on Yes exists.
    QDir().mkpath(folder);
    if (services.ask(dialogTitle(TitlePrefix::Palomir, texts, "Code01003"),
                     texts.text(QStringLiteral("Code01004")) + QLatin1Char('\n') + texts.text(QStringLiteral("Code01043"))))
        services.openFolder(folder);
}

} // namespace screenshot
