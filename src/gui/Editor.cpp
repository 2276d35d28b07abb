#include "gui/Editor.h"

#include "app/AppPaths.h"
#include "gui/AppFrame.h"
#include "gui/BundledPictures.h"
#include "gui/QtServices.h"

#include <QApplication>
#include <QTimer>

int runEditor(int argc, char **argv, bool quitWhenIdle)
{
    QApplication app(argc, argv);
    // Closing any window ends the program; hiding them all during a switch must not.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(bundledpictures::windowIcon());

    QtServices services;
    AppFrame frame(AppPaths::forApplication(), services);
    frame.runStartup();
    if (quitWhenIdle)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
