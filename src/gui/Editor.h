#pragma once

// Runs the editor on the DATA beside the executable until the user closes a window.
// `quitWhenIdle` ends it as soon as start-up is done and the event loop is idle: the
// start-up benchmark's way of timing exactly what a user waits for.
int runEditor(int argc, char **argv, bool quitWhenIdle = false);

class AppFrame;
struct EditorArgs;

// The skin named on the command line, opened once start-up is done as a double click on it
// in a skin list opens it; a path that is no folder gets one error box.
void openSkinFromCommandLine(AppFrame &frame, const EditorArgs &args);
