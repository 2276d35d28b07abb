#pragma once

#include "app/AppPaths.h"

#include <QDateTime>
#include <QString>

// Application state: the fifteen options as read from the options file, the language
// file, and the program's clock texts.
struct AppState {
    explicit AppState(const AppPaths &paths);

    QString Language;
    QString LanguageFile;
    QString CollectionFolder;
    int CalibrageY = -29;
    int CalibrageX = -3;
    QString OptPreview01 = QStringLiteral("1");
    QString OptPreview02 = QStringLiteral("1");
    QString OptPreview03 = QStringLiteral("0");
    QString OptPreview04 = QStringLiteral("1");
    QString OptDiag = QStringLiteral("1");
    QString QBmenub = QStringLiteral("1");
    QString IconName;
    QString IconDirectory;
    QString Icon = QStringLiteral("0");
    QString MyURL;
    QString Forum = QStringLiteral("0");

    QString ClockYear, ClockMonth, ClockDay, ClockHour, ClockMinute, ClockSecond;
};

// Sets the clock texts from `now`, each a plain decimal number without leading zeros.
void ReadClock(AppState &state, const QDateTime &now);
// "2009/3/7 9:5:7 25.5C": the mock-up's date bar, with its fixed temperature.
QString DateLine(const AppState &state);
