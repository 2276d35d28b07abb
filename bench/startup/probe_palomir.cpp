// Starts the editor exactly as palomir does, and quits as soon as the event loop is idle
// with the default skin loaded and the main window shown.
#include "app/AppPaths.h"
#include "gui/AppFrame.h"
#include "gui/BundledPictures.h"
#include "gui/QtServices.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(bundledpictures::windowIcon());
    QtServices services;
    AppFrame frame(AppPaths::forApplication(), services);
    frame.runStartup();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
