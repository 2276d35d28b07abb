#pragma once

#include "CliArgs.h"

#include <QTextStream>

// new --from-picture: a whole skin made from one picture, saved as `save` saves.
int newCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
