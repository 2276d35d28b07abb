#pragma once

#include "skin/SkinIniWriter.h"

#include "CliArgs.h"

#include <QTextStream>

int iniReadCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
int iniWriteCommand(const CliArgs &args, QTextStream &out, QTextStream &err);

// For save, edit and ini-write: one warning line on `err` per skin.ini key the shell would
// halt on; the write goes on.
HaltingValuesCheck haltingValuesWarning(QTextStream &err);
