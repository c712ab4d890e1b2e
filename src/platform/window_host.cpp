// Placeholder until the SDL window host lands: reports that no window can be opened.
#include "platform/host.h"

namespace pc::detail {

std::unique_ptr<Host> MakeWindowHost(const HostOptions&, std::string& error) {
  error = "no window can be opened here; run with --headless";
  return nullptr;
}

}  // namespace pc::detail
