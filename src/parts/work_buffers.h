// SPDX-License-Identifier: MIT
// The twelve scratch blocks that several visual parts share. The driver allocates them once at
// start-up and releases them after the end part; never cleared, so a part finds what an earlier
// one left.
#pragma once

#include <cstddef>
#include <cstdint>

namespace parts {

inline constexpr int POINT_COUNT = 2001;  // indices 0..2000

extern int16_t* intBufferA;     // 4002 bytes
extern int16_t* intBufferB;     // 4002 bytes
extern int16_t* pointX;         // 4002 bytes
extern int16_t* pointY;         // 4002 bytes
extern int16_t* pointZ;         // 4002 bytes
extern uint8_t* recordBuffer;   // 6622 bytes: 301 records of 22 bytes
extern int16_t* polygonPoints;  // 62 bytes: x, y pairs for the polygon filler
extern uint8_t* polygonEdges;   // 800 bytes: the polygon filler's edge buffer, 4 bytes a row
extern uint8_t* bitmapBuffer;   // 18001 bytes: a 90 x 200 picture, row by row
extern int16_t* targetX;        // 4002 bytes
extern int16_t* targetY;        // 4002 bytes
extern int16_t* targetZ;        // 4002 bytes

inline constexpr std::size_t WORK_BUFFERS_TOTAL_BYTES = 57501;

// Allocates every buffer in order; a heap that cannot supply one ends the program with 203.
void AllocateWorkBuffers();
// Releases every buffer in the same order.
void FreeWorkBuffers();

}  // namespace parts
