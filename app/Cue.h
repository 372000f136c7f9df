#pragma once
// The sound cues by name. The values are the cue numbers `Beeper` plays,
// which stay fixed: callers name the cue, the number is what it carries.

#include <cstdint>

enum class Cue : int32_t {
    Start = 0,    // "RSTART": Make Noise, once the switch is on
    Click = 1,    // "RCLICK": the File menu; the picture shown at start-up
    Tick = 2,     // "RTICK": played by nothing today
    Pop = 3,      // "RPOP": Reset and Memory A<>B
    Strum = 4,    // "RSTRUM": About
    Exit = 5,     // "REXIT": Help and Min
    Air = 6,      // "RAIR": played by nothing today
    AirToEnd = 7, // "RAIR" played to its end: shut-down waits for it
};
