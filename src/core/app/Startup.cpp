#include "app/Startup.h"

#include "app/DefaultSkinCheck.h"
#include "app/ErrorDetected.h"
#include "app/OptionsFile.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <functional>

namespace startup {

namespace {

// The option fields go back to their defaults; the clock read just before stays.
void resetOptions(AppState &state, const AppPaths &paths)
{
    AppState defaults(paths);
    defaults.ClockYear = state.ClockYear;
    defaults.ClockMonth = state.ClockMonth;
    defaults.ClockDay = state.ClockDay;
    defaults.ClockHour = state.ClockHour;
    defaults.ClockMinute = state.ClockMinute;
    defaults.ClockSecond = state.ClockSecond;
    state = defaults;
}

bool ensureFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    return QDir().mkdir(folder);
}

} // namespace

QString languageOfLocale(const QLocale &locale)
{
    return locale.language() == QLocale::French ? QStringLiteral("Francais") : QStringLiteral("English");
}

bool run(const AppPaths &paths, AppState &state, Services &services, StartupHost &host)
{
    QString step; // the step description shown if the step under way fails

    // An installed program writes into the per-user folder, made here on first start. When
    // it cannot be made, step 5 fails on it and the sequence ends as for any failed step.
    const PrepareUserDataResult prepared = prepareUserData(paths);
    if (!prepared.ok)
        showStartupProblem(services, QStringLiteral("the data folder could not be made:\n") + prepared.error);

    const std::function<bool()> steps[] = {
        [&] { // 2
            ReadClock(state, services.now());
            return true;
        },
        [&] { // 3
            state.CalibrageY = -29;
            state.CalibrageX = -3;
            host.showCalibration(state.CalibrageY, state.CalibrageX);
            return true;
        },
        [&] { // 4
            resetOptions(state, paths);
            host.showDefaultOptions(state);
            return true;
        },
        [&] { // 5: the only folder start-up creates in the data
            return ensureFolder(paths.screenshotsFolder());
        },
        [&] { // 6
            step = readingOptionsStep();
            if (QFileInfo(paths.optionsFile()).isFile())
                return host.readOptions();
            showOptionsFileNotFound(services);
            return true;
        },
        [&] { // 7
            step.clear();
            // An options file that names no language yet: the system's, kept in the file so
            // that it stays the user's choice until the options change it.
            if (state.Language.isEmpty() && QFileInfo(paths.optionsFile()).isFile()) {
                state.Language = languageOfLocale(QLocale::system());
                WriteOptionsFile(state, paths, paths.optionsFile());
            }
            state.LanguageFile = paths.languageFile(state.Language);
            if (QFileInfo(state.LanguageFile).isFile())
                return host.applyLanguage();
            host.useBuiltInTexts();
            return true;
        },
        [&] { // 8
            host.fillLists();
            return true;
        },
        [&] { // 9
            host.useDefaultSounds(paths.defaultFolder() + QStringLiteral("startup.mp3"),
                                  paths.defaultFolder() + QStringLiteral("shutdown.mp3"));
            return true;
        },
        [&] { // 10
            return host.applyDateBar(DateLine(state));
        },
        [&] { // 11
            host.useDefaultSkinSource(paths.defaultFolder() + QStringLiteral("skin.ini"), paths.defaultFolder());
            return true;
        },
        [&] { // 12, after one clear message when the default skin folder is gone or damaged
            const QString folder = paths.defaultFolder();
            reportDefaultSkinFolder(services, folder, checkDefaultSkinFolder(folder));
            return host.loadDefaultSkin();
        },
        [&] { // 13
            host.enableSaveButtons();
            return true;
        },
        [&] { // 14
            return host.testCardFolder();
        },
        [&] { // 15
            step = listingCardStep();
            return host.fillCardList();
        },
        [&] { // 16
            step.clear();
            return host.fillPhotoStrips();
        },
    };

    bool completed = true;
    for (const auto &runStep : steps) {
        bool ok = false;
        try {
            ok = runStep();
        } catch (const std::exception &) {
            ok = false;
        }
        if (!ok) {
            ShowErrorDetected(services, step);
            completed = false;
            break;
        }
    }
    host.showMainWindow(); // 17
    return completed;
}

} // namespace startup
