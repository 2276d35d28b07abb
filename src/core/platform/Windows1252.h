#pragma once

#include <QByteArray>
#include <QString>

// Single-byte Windows-1252, done by table so that every machine decodes the same way
// whatever text codecs its Qt was built with.
namespace win1252 {

QString decode(QByteArrayView bytes);

// A character the code page cannot hold becomes "?".
QByteArray encode(QStringView text);

// The characters of `text` the code page cannot hold, each once, in the order met; empty
// when encode() would keep every one.
QString unencodable(QStringView text);

} // namespace win1252
