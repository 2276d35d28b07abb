#pragma once

#include "CliArgs.h"

#include <QTextStream>

int renderCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
