#pragma once

#include <QStringList>
#include <QTextStream>

// The command line's entry point, apart from main() so tests can call it.
// Returns the exit code; `out` gets results, `err` one line per failure.
int runCli(const QStringList &args, QTextStream &out, QTextStream &err);
