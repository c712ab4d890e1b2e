// SPDX-License-Identifier: MIT
// A build without the window host (DEMO_WINDOW=OFF): asking for a window says so.
#include "platform/host.h"

namespace pc::detail {

std::unique_ptr<Host> MakeLiveHost(const HostOptions&, std::string& error) {
  error = std::string("this build has no window host (built with DEMO_WINDOW=OFF); ") +
          WITHOUT_A_WINDOW;
  return nullptr;
}

}  // namespace pc::detail
