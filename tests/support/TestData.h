#pragma once

#include <QString>

// Paths the build gives the tests: fixtures in tests/data, the committed DATA folder,
// and the folder of the built executables.
namespace testdata {
inline QString fixture(const QString &name) { return QStringLiteral(PALOMIR_TEST_DATA "/") + name; }
inline QString sourceData() { return QStringLiteral(PALOMIR_SOURCE_DATA); }
inline QString binDir() { return QStringLiteral(PALOMIR_BIN_DIR); }
} // namespace testdata
