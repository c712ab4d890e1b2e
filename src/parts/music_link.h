// SPDX-License-Identifier: MIT
// What the visual parts may learn about the music without knowing the music layer: the driver
// sets the query below before it calls the parts, and clears it when no music plays.
#pragma once

#include <cstdint>

namespace parts {

// Asks the playing module for its song position (the index into the module's order list,
// counted from 0). nullptr while no music plays.
using SongPositionQuery = uint16_t (*)();
inline SongPositionQuery songPositionQuery = nullptr;

}  // namespace parts
