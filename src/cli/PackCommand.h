#pragma once

#include "CliArgs.h"

#include <QTextStream>

// pack: a skin folder (or archive) loaded, then shared as one zip.
int packCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
QString packDescription();
