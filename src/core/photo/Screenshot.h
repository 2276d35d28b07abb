#pragma once

#include "platform/SafeFile.h"

#include <QImage>
#include <QString>

class AppPaths;
class InterfaceTexts;
class Services;
struct AppState;

// Screenshots: the file name from the skin's title and the clock, and the save into the
// screenshot folder. The pictures are the scene renderer's, never the screen's.
namespace screenshot {

// The title as a file name part: "/", "\", control characters and < > : " | ? * become "_",
// and the result is cut to 200 bytes of UTF-8 (never inside a character). The title comes
// from a skin.ini, so it must not lead the file out of the screenshot folder.
QString titlePart(const QString &title);
// "<title> <year>-<month>-<day> <hour>h<minute>m<second>s.bmp" from the clock texts.
QString fileName(const QString &title, const AppState &clock);

struct SaveResult {
    bool ok = false;
    QString path;  // the file written, or the one that could not be
    QString error; // a readable reason when !ok
};

// Makes `folder` if needed and writes `picture` there as `name`, 24-bit, through the atomic
// writer; refuses a name that would land anywhere but directly in `folder`.
SaveResult save(const QString &folder, const QString &name, const QImage &picture);

// A screenshot button: reads the clock into `state`, saves `picture` (what the window shows,
// from the scene renderer) into the screenshot folder under the title's name, then says
// "Screenshot terminé", or on any failure the Code01011 notice naming the file.
SaveResult take(Services &services, const InterfaceTexts &texts, AppState &state, const AppPaths &paths,
                const QString &title, const QImage &picture);

// "Ouvrir le dossier ScreenShots": makes the folder if needed, asks, and opens it on Yes.
void openFolder(Services &services, const InterfaceTexts &texts, const AppPaths &paths);

// The calibration limits and defaults: each value lies between -90 and 70; a minus button
// does nothing below -89, a plus button nothing above 69.
inline constexpr int kCalibrationMin = -90;
inline constexpr int kCalibrationMax = 70;
inline constexpr int kDefaultCalibrageY = -29;
inline constexpr int kDefaultCalibrageX = -3;
constexpr int calibrationMinus(int value)
{
    return value < kCalibrationMin + 1 ? value : value - 1;
}
constexpr int calibrationPlus(int value)
{
    return value > kCalibrationMax - 1 ? value : value + 1;
}

} // namespace screenshot
