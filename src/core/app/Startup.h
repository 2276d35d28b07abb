#pragma once

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "platform/Services.h"

#include <QLocale>
#include <QString>

// What start-up asks of the windows and of the parts built on top of them. Each step
// returns false when it failed; start-up then reports it and skips what remains.
class StartupHost
{
public:
    virtual ~StartupHost() = default;

    // Step 3: the photo workshop's calibration labels.
    virtual void showCalibration(int calibrageY, int calibrageX) = 0;
    // Step 4: the personal address, the skin address box and the collection folder label.
    virtual void showDefaultOptions(const AppState &state) = 0;
    // Step 6, when DATA/Options.ini exists.
    virtual bool readOptions() = 0;
    // Step 7: the file named by AppState::LanguageFile exists and is applied ...
    virtual bool applyLanguage() = 0;
    // ... or it does not, and only the built-in message texts are set.
    virtual void useBuiltInTexts() = 0;
    // Step 8. Reports its own failures and goes on.
    virtual void fillLists() = 0;
    // Step 9.
    virtual void useDefaultSounds(const QString &startupSound, const QString &shutdownSound) = 0;
    // Step 10: the date bar of the three scenes.
    virtual bool applyDateBar(const QString &dateLine) = 0;
    // Step 11.
    virtual void useDefaultSkinSource(const QString &iniPath, const QString &sourceFolder) = 0;
    // Step 12: the main window is disabled while the default skin loads.
    virtual bool loadDefaultSkin() = 0;
    // Step 13: the two "create ... towards" commands.
    virtual void enableSaveButtons() = 0;
    // Step 14: the save page's card drive.
    virtual bool testCardFolder() = 0;
    // Step 15: the home page's card drive and its list.
    virtual bool fillCardList() = 0;
    // Step 16: the photo workshop's two background strips.
    virtual bool fillPhotoStrips() = 0;
    // Step 17: always reached, also after a failure.
    virtual void showMainWindow() = 0;
};

namespace startup {

// The language a first start takes from the system: French for a French locale, English
// for any other.
QString languageOfLocale(const QLocale &locale);


// Descriptions of the steps that have one; every other step reads "".
inline QString readingOptionsStep() { return QStringLiteral("Chargement des options"); }
inline QString listingCardStep() { return QStringLiteral("Création de la liste des dossiers des skins de la MicroSD"); }

// Runs the start-up sequence, steps 1 to 17, once. The first failing step shows the
// Error Detected box with the description of the step under way and ends the sequence;
// the main window is shown in every case. Returns true when every step succeeded.
bool run(const AppPaths &paths, AppState &state, Services &services, StartupHost &host);

} // namespace startup
