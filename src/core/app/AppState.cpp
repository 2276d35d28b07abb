/*
 * Builds the state with the collection folder and the personal address taken from the paths. It
 * sets the clock texts from a time and joins them into the preview's date bar. ReadClock must run
 * before DateLine, or the line holds only separators and the temperature.
 */
#include "app/AppState.h"

#include "platform/WebAddresses.h"

AppState::AppState(const AppPaths &paths)
    : CollectionFolder(paths.defaultCollectionFolder()), MyURL(webaddress::defaultPersonal())
{
}

void ReadClock(AppState &state, const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    state.ClockYear = QString::number(d.year());
    state.ClockMonth = QString::number(d.month());
    state.ClockDay = QString::number(d.day());
    state.ClockHour = QString::number(t.hour());
    state.ClockMinute = QString::number(t.minute());
    state.ClockSecond = QString::number(t.second());
}

QString DateLine(const AppState &state)
{
    return state.ClockYear + QLatin1Char('/') + state.ClockMonth + QLatin1Char('/') + state.ClockDay
        + QLatin1Char(' ') + state.ClockHour + QLatin1Char(':') + state.ClockMinute + QLatin1Char(':')
        + state.ClockSecond + QStringLiteral(" 25.5C");
}
