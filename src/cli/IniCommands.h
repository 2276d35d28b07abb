#pragma once

#include "CliArgs.h"

#include <QTextStream>

int iniReadCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
int iniWriteCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
