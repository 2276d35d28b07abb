#pragma once

class AppPaths;
class InterfaceTexts;
class Services;
struct AppState;

// "Enregistrer" of the options window and of the photo workshop: writes the options file
// and says so ("Options enregistrés."); a missing file gives the not-found box and is not
// created; a file that cannot be replaced gives the Code01011 notice with the reason.
// True when the file was written.
bool SaveOptionsFile(Services &services, const InterfaceTexts &texts, const AppState &state, const AppPaths &paths);
