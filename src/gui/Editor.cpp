/*
 * Runs the editor. Arguments are parsed before any QApplication exists, so help, version and
 * argument errors print to stdout or stderr and return without a display. A normal run then builds
 * the platform services and the AppFrame, runs start-up, opens any skin named on the command line
 * and enters the event loop. An optional immediate quit lets start-up be timed.
 */
#include "gui/Editor.h"

#include "app/AppPaths.h"
#include "archive/ArchiveReader.h"
#include "app/EditorArgs.h"
#include "app/ErrorDetected.h"
#include "gui/AppFrame.h"
#include "gui/BundledPictures.h"
#include "gui/HomePage.h"
#include "gui/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

void openSkinFromCommandLine(AppFrame &frame, const EditorArgs &args)
{
    // An empty skin folder means no skin was named, and nothing happens.
    if (args.skinFolder.isEmpty())
        return;
    // A file given is read as a skin.ini, unless it is named as an archive.
    if (skinarchive::hasArchiveSuffix(args.skinIni) && QFileInfo(args.skinIni).isFile())
        frame.homePage()->openArchive(args.skinIni);
    else if (QFileInfo(args.skinFolder).isDir())
        frame.homePage()->openSkin(args.skinFolder, args.skinIni);
    else
        showStartupProblem(frame.services(),
                           QStringLiteral("no skin folder here:\n") + QDir::toNativeSeparators(args.skinFolder));
}

int runEditor(int argc, char **argv, bool quitWhenIdle)
{
    // Read first: --help and --version need no display.
    QStringList arguments;
    // Arguments are decoded with the local 8-bit encoding, as the system passes them.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const EditorArgs args = EditorArgs::parse(arguments);
    switch (args.action) {
    case EditorArgs::Action::Help:
        std::fputs(EditorArgs::helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case EditorArgs::Action::Version:
        std::fputs(EditorArgs::versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case EditorArgs::Action::Error:
        // Argument errors exit with 1; help and version exit with 0.
        std::fprintf(stderr, "palomir: %s (see --help)\n", args.error.toLocal8Bit().constData());
        return 1;
    case EditorArgs::Action::Run:
        break;
    }

    // The application object is created only on the run path, after parsing.
    QApplication app(argc, argv);
    // Closing any window ends the program; hiding them all during a switch must not.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(bundledpictures::windowIcon());
    app.setDesktopFileName(QStringLiteral("org.example.palomir"));

    QtServices services;
    AppFrame frame(AppPaths::forApplication(), services);
    // Start-up completes before the command-line skin is opened.
    frame.runStartup();
    openSkinFromCommandLine(frame, args);
    if (quitWhenIdle || args.quitWhenStarted)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
