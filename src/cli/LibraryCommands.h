#pragma once

#include "CliArgs.h"

#include <QTextStream>

// check: the load report and the quick diagnosis of one skin folder.
int checkCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
// save: a skin folder loaded, then saved whole under a new name.
int saveCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
