#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// edit: a skin folder opened, changed by operations that each stand for one control of the
// editor (and call the same core function), then saved and/or rendered.
int editCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// The help paragraph of edit, listing every operation of its table.
QString editHelp();
