#include "gui/WindowMemory.h"

#include "app/AppPaths.h"
#include "gui/MainWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace windowmemory {

namespace {

// An ini file in the user's configuration folder on every platform, so that one path
// (QSettings::setPath) moves it.
QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, AppPaths::applicationName(),
                     AppPaths::applicationName());
}

const QString kPlace = QStringLiteral("MainWindow/place");
const QString kPage = QStringLiteral("MainWindow/page");

} // namespace

void restore(MainWindow &window)
{
    const QSettings stored = settings();
    const QPoint place = stored.value(kPlace).toPoint();
    if (stored.contains(kPlace)) {
        // Enough of the title bar on some screen to take hold of, or the window stays centred.
        const QRect titleBar(place, QSize(window.frameGeometry().width(), 20));
        for (const QScreen *screen : QGuiApplication::screens()) {
            const QRect shown = screen->availableGeometry().intersected(titleBar);
            if (shown.width() >= 100 && shown.top() == titleBar.top()) {
                window.placeAt(place);
                break;
            }
        }
    }
    bool ok = false;
    const int page = stored.value(kPage).toInt(&ok);
    if (ok && page >= 0 && page < MainWindow::kPageCount)
        window.setCurrentPage(page);
}

void remember(const MainWindow &window)
{
    QSettings stored = settings();
    stored.setValue(kPlace, window.frameGeometry().topLeft());
    stored.setValue(kPage, window.currentPage());
}

} // namespace windowmemory
