#pragma once
// The renderer's usage text, made from the knob and format tables.

#include <string>
#include <vector>

namespace render {

std::string Usage();
// The program's name and version, and where it comes from: --version.
std::string Version();

// The items with `between` between them, and `last` before the last one:
// "a, b or c".
std::string Join(const std::vector<std::string> &items, const std::string &between = ", ",
                 const std::string &last = ", ");

} // namespace render
