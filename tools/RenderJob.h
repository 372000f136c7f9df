#pragma once
// One picture's render from the command line: load, draw, save, and the
// messages on the way.

#include "RenderRequest.h"

#include <iosfwd>
#include <memory>
#include <string>

class TWin;

namespace render {

// The message of `error`, naming `name` unless it already does.
std::string Named(const std::string &name, const std::string &error);

// What a picture's load found damaged or dropped, one line each; the
// render goes on.
void TellWarnings(const TWin &win, const std::string &name, std::ostream &err);

// Loads a file, or standard input for '-', telling its warnings on `err`.
void LoadInput(std::unique_ptr<TWin> &win, const std::string &name, std::ostream &err);

// A copy of the picture's pixels and metadata, to draw on: in `spare`
// when it is a picture of the same size (a batch's last result, whose
// pages are still mapped), otherwise in a new one.
std::unique_ptr<TWin> CopyOf(const TWin &picture, std::unique_ptr<TWin> spare = nullptr);

// Draws as the request says: the knobs onto the copy, or Composite.
void Draw(const RenderRequest &r, TWin &dest, TWin &source);

// Saves to `out`, or writes standard output for '-'.
void SaveOutput(TWin &picture, const std::string &out, const RenderRequest &a);

// The whole of a run with one output.
void Run(const RenderRequest &a, std::ostream &err);

} // namespace render
