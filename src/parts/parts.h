// SPDX-License-Identifier: MIT
// The eight visual parts in running order.
#pragma once

#include <cstdint>

namespace parts {

struct PartEntry {
  char letter;       // 'A'..'H'
  const char* name;  // folder name of the part, e.g. "logo_cubes"
  // The frames (one a retrace) the part shows when nothing ends it early; 0 for the end part,
  // which runs until ESC. Part A's is without music: with it, A ends on the song position, a
  // few frames later. The progress line estimates the run's length from these.
  uint32_t frames;
  void (*run)();  // the part's entry operation; nullptr while the part is not built
  // Puts the part's state that is set at program start, and that the part itself never resets,
  // back to its start value; nullptr when there is none.
  void (*reset)() = nullptr;
  // One small step of what the part can make ahead of its turn (its run finishes the rest);
  // false when nothing is left. nullptr when there is nothing to make ahead.
  bool (*prepare)() = nullptr;
};

inline constexpr int PART_COUNT = 8;
// A..G and, last, the end part H.
extern const PartEntry PART_SEQUENCE[PART_COUNT];

// Every part's program-start reset.
void ResetParts();
// One step of the first part in the sequence with something left to make ahead; false when no
// part has (the idle work of the machine, pc::SetIdleWork).
bool PrepareStep();

}  // namespace parts
