#pragma once
// The program's one option, --display-profile FILE (or =FILE), which names
// the monitor's colour profile by hand; FILE "none" shows the picture's raw
// values. Taken out of the arguments before anything else reads them, so
// that the picture's name is still the first argument.

#include <QString>

// Applies the option to the program state and removes it from argv.
// Returns an error message for a bad option (no FILE, a file that cannot
// be read or is no usable profile), empty when all is well.
QString TakeDisplayProfileOption(int &argc, char **argv);
