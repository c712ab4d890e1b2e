// SPDX-License-Identifier: MIT
// The check that no two outputs of a run are one file, and that no output is a file the program
// itself writes: names are compared by the files they lead to once they are open, so that a hard
// link, a symbolic link or another spelling of a path is seen through.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_identity.h"
#include "platform/recorder.h"

namespace pc::detail {

struct OpenOutput {
  std::string path;
  std::optional<FileIdentity> file;    // none: not a regular file (a device takes any number)
  const Recorder* recorder = nullptr;  // none: the trace
};

// The one line that refuses `added` because it shares a file with one of `open`, or "".
std::string SharedOutputFile(const std::vector<OpenOutput>& open, const OpenOutput& added);
// The one line that refuses to let the program create `name` because an open output is that
// file, or "".
std::string OutputAtProgramFile(const std::vector<OpenOutput>& open, const std::string& name);

}  // namespace pc::detail
