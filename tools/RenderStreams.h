#pragma once
// The renderer's pictures through standard input and standard output, for
// '-' as a file name.

#include <QByteArray>

#include <string>

namespace render {

// How messages name standard input and standard output.
std::string StdinName();
std::string StdoutName();

// All of standard input, up to its end.
QByteArray ReadStandardInput();
// All of `bytes`, or an error.
void WriteStandardOutput(const QByteArray &bytes);

} // namespace render
