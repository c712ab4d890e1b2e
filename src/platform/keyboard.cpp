// SPDX-License-Identifier: MIT
// The keyboard controller, the interrupt controller's end-of-interrupt and the interrupt vectors:
// a byte the controller delivers lands in port 60h and interrupt 9 runs, at once or, with
// interrupts disabled, at the next STI.
#include <array>

#include "platform/machine.h"

namespace pc {
namespace {

std::array<InterruptHandler, 256> vectors{};
uint8_t port60 = 0;
uint8_t port61 = 0;
bool interruptsEnabled = true;
bool keyboardInterruptHeld = false;
KeyboardRecord keyboardRecord;

// The machine's own keyboard handler: takes the byte into its key buffer and ends the interrupt.
void BiosKeyboardHandler() {
  keyboardRecord.biosBytes.push_back(InPort(PORT_KEYBOARD_DATA));
  OutPort(PORT_PIC_COMMAND, 0x20);
}

void RunKeyboardInterrupt() {
  if (InterruptHandler handler = vectors[9]) handler();
  interruptsEnabled = true;  // IRET restores the flags of the interrupted code
}

}  // namespace

InterruptHandler GetInterruptVector(uint8_t number) { return vectors[number]; }

void SetInterruptVector(uint8_t number, InterruptHandler handler) { vectors[number] = handler; }

uint8_t InPort(uint16_t port) {
  switch (port) {
    case PORT_KEYBOARD_DATA:
      return port60;
    case PORT_SYSTEM_CONTROL:
      return port61;
    default:
      return 0xFF;
  }
}

void OutPort(uint16_t port, uint8_t value) {
  switch (port) {
    case PORT_SYSTEM_CONTROL:
      // Bit 7 set and then cleared again acknowledges the keyboard.
      if ((port61 & 0x80) && !(value & 0x80)) ++keyboardRecord.acknowledgements;
      port61 = value;
      break;
    case PORT_PIC_COMMAND:
      if (value == 0x20) ++keyboardRecord.endOfInterrupts;
      break;
    default:
      break;
  }
}

void EnableInterrupts() {
  interruptsEnabled = true;
  if (keyboardInterruptHeld) {
    keyboardInterruptHeld = false;
    RunKeyboardInterrupt();
  }
}

void DisableInterrupts() { interruptsEnabled = false; }

bool InterruptsEnabled() { return interruptsEnabled; }

void DeliverKeyboardByte(uint8_t byte) {
  port60 = byte;
  if (!interruptsEnabled) {
    keyboardInterruptHeld = true;  // the interrupt controller holds the request until STI
    return;
  }
  RunKeyboardInterrupt();
}

const KeyboardRecord& GetKeyboardRecord() { return keyboardRecord; }

namespace detail {

void ResetKeyboard() {
  vectors.fill(nullptr);
  vectors[9] = BiosKeyboardHandler;
  port60 = 0;
  port61 = 0;
  interruptsEnabled = true;
  keyboardInterruptHeld = false;
  keyboardRecord = KeyboardRecord{};
}

}  // namespace detail
}  // namespace pc
