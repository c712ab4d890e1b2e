// SPDX-License-Identifier: MIT
// A build without libpng (the web page's) writes no picture files: --dump-frames says so.
#include "platform/recorder.h"

namespace pc::detail {

std::unique_ptr<Recorder> MakePngDumper(const std::string& dir, const RetraceRanges&) {
  return std::make_unique<UnavailableRecorder>("--dump-frames " + dir +
                                               ": this build writes no picture files");
}

}  // namespace pc::detail
