// The eight visual parts in running order.
#pragma once

namespace parts {

struct PartEntry {
  char letter;       // 'A'..'H'
  const char* name;  // folder name of the part, e.g. "logo_cubes"
  void (*run)();     // the part's entry operation; nullptr while the part is not built
  // Puts the part's state that is set at program start, and that the part itself never resets,
  // back to its start value; nullptr when there is none.
  void (*reset)() = nullptr;
};

inline constexpr int PART_COUNT = 8;
// A..G and, last, the end part H.
extern const PartEntry PART_SEQUENCE[PART_COUNT];

// Every part's program-start reset.
void ResetParts();

}  // namespace parts
