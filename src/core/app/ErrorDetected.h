#pragma once

#include "platform/Services.h"

#include <QString>

// The one box that reports a failed start-up or list-building step: title
// "Palomir: Error Detected", text "Error: " + the step under way, OK and Cancel with the
// information icon. The answer is not used.
void ShowErrorDetected(Services &services, const QString &step);

// The same box for a missing DATA/Options.ini (start-up, and saving or loading options).
void showOptionsFileNotFound(Services &services);

// The same box for a problem that start-up reports and goes on after: "Error: " + `text`.
void showStartupProblem(Services &services, const QString &text);
