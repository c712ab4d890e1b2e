// SPDX-License-Identifier: MIT
#include "parts/work_buffers.h"

#include "platform/pc.h"

namespace parts {

// Ties each shared pointer to its block size and a label in one table, which allocation and
// release both walk from first to last. The pointers are null before AllocateWorkBuffers and again
// after FreeWorkBuffers, so a part may use them only between the two calls.
int16_t* intBufferA = nullptr;
int16_t* intBufferB = nullptr;
int16_t* pointX = nullptr;
int16_t* pointY = nullptr;
int16_t* pointZ = nullptr;
uint8_t* recordBuffer = nullptr;
int16_t* polygonPoints = nullptr;
uint8_t* polygonEdges = nullptr;
uint8_t* bitmapBuffer = nullptr;
int16_t* targetX = nullptr;
int16_t* targetY = nullptr;
int16_t* targetZ = nullptr;

namespace {

// Holds the address of a global pointer rather than its value, so one loop can set or clear every
// buffer. The sizes add up to WORK_BUFFERS_TOTAL_BYTES; a 4002-byte block is POINT_COUNT 16-bit
// values, 2001 * 2.
struct BufferSlot {
  void** pointer;
  std::size_t bytes;
  const char* site;
};

// Allocation and release order, with each block's size.
const BufferSlot SLOTS[] = {
    {reinterpret_cast<void**>(&intBufferA), 4002, "AllocateWorkBuffers.intBufferA"},
    {reinterpret_cast<void**>(&intBufferB), 4002, "AllocateWorkBuffers.intBufferB"},
    {reinterpret_cast<void**>(&pointX), 4002, "AllocateWorkBuffers.pointX"},
    {reinterpret_cast<void**>(&pointY), 4002, "AllocateWorkBuffers.pointY"},
    {reinterpret_cast<void**>(&pointZ), 4002, "AllocateWorkBuffers.pointZ"},
    {reinterpret_cast<void**>(&recordBuffer), 6622, "AllocateWorkBuffers.recordBuffer"},
    {reinterpret_cast<void**>(&polygonPoints), 62, "AllocateWorkBuffers.polygonPoints"},
    {reinterpret_cast<void**>(&polygonEdges), 800, "AllocateWorkBuffers.polygonEdges"},
    {reinterpret_cast<void**>(&bitmapBuffer), 18001, "AllocateWorkBuffers.bitmapBuffer"},
    {reinterpret_cast<void**>(&targetX), 4002, "AllocateWorkBuffers.targetX"},
    {reinterpret_cast<void**>(&targetY), 4002, "AllocateWorkBuffers.targetY"},
    {reinterpret_cast<void**>(&targetZ), 4002, "AllocateWorkBuffers.targetZ"},
};

}  // namespace

void AllocateWorkBuffers() {
  for (const BufferSlot& slot : SLOTS) *slot.pointer = pc::GetMem(slot.bytes, slot.site);
}

void FreeWorkBuffers() {
  for (const BufferSlot& slot : SLOTS) {
    // The size comes from the row that allocated the block, so the two cannot differ.
    pc::FreeMem(*slot.pointer, slot.bytes);
    *slot.pointer = nullptr;
  }
}

}  // namespace parts
