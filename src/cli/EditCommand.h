#pragma once

#include "CliArgs.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// edit: a skin folder opened, changed by operations that each stand for one control of the
// editor (and call the same core function), then saved and/or rendered.
int editCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
// The paragraph of edit's help, and its operations as options, from its table.
QString editDescription();
QList<CliOption> editOperations();
