// SPDX-License-Identifier: MIT
#include "platform/pc.h"

namespace pc {

namespace {

// Holds one idle callback, which RunIdleStep runs once per call until it returns false and is
// dropped.
IdleWork idleWork = nullptr;

}  // namespace

void SetIdleWork(IdleWork work) { idleWork = work; }

bool RunIdleStep() {
  if (idleWork == nullptr) return false;
  if (idleWork()) return true;
  idleWork = nullptr;
  return false;
}

}  // namespace pc
