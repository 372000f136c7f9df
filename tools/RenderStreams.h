#pragma once
// The renderer's pictures through standard input and standard output, for
// '-' as a file name.

#include <QByteArray>

namespace render {

// How messages name standard input.
inline constexpr const char *kStdinName = "standard input";

// All of standard input, up to its end.
QByteArray ReadStandardInput();
// All of `bytes`, or an error.
void WriteStandardOutput(const QByteArray &bytes);

} // namespace render
