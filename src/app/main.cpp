#include "app/AppPaths.h"
#include "gui/AppFrame.h"
#include "gui/BundledPictures.h"
#include "gui/QtServices.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Closing any window ends the program; hiding them all during a switch must not.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(bundledpictures::windowIcon());

    QtServices services;
    AppFrame frame(AppPaths::forApplication(), services);
    frame.runStartup();
    return app.exec();
}
