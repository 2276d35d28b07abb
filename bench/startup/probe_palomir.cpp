// Starts the editor exactly as palomir does, and quits as soon as the event loop is idle
// with the default skin loaded and the main window shown.
#include "gui/Editor.h"

int main(int argc, char **argv)
{
    return runEditor(argc, argv, true);
}
