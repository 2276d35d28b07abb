#pragma once

class MainWindow;

// Where the main window stood and the page it showed, kept between runs in the user's own
// settings (not the options file, whose lines are fixed).
namespace windowmemory {

// The place and page of the last run; a place that no screen shows any more is left to the
// window (centred), a page out of range is the first.
void restore(MainWindow &window);
void remember(const MainWindow &window);

} // namespace windowmemory
