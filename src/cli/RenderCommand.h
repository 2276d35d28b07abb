#pragma once

#include "CliArgs.h"

#include <QStringList>
#include <QTextStream>

int renderCommand(const CliArgs &args, QTextStream &out, QTextStream &err);

// The render command's options that take a value, from its table of options.
QStringList renderValueOptions();
// The render command's part of --help, its options included.
QString renderHelp();
