/*
 * Defines the shared program state that the header declares extern.
 */
#include "ProgramState.h"

TProgramState State;
