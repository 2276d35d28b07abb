#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: `palomir [SKIN]`, --help, --version, and --quit-when-started
// (start, then end once the start-up is done: for scripts and tests). Read before any window
// exists, so that --help and --version work without a display.
struct EditorArgs {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    QString error;          // Action::Error: one line, for standard error
    QString skinFolder;     // the skin to open at start-up, ending with "/"; empty for none
    QString skinIni;        // its settings file: the one given, or skinFolder + "skin.ini"
    bool quitWhenStarted = false;

    // `arguments` as QCoreApplication::arguments() gives them, the program first. A skin
    // that is neither a folder nor a file is kept: the editor reports it once started.
    static EditorArgs parse(const QStringList &arguments);
    static QString helpText();
    static QString versionText();
};
