// SPDX-License-Identifier: MIT
#include "platform/output_files.h"

namespace pc::detail {
namespace {

// The line if `writer` would replace the file of `other` under a name of its own, or "".
std::string Replaces(const OpenOutput& writer, const OpenOutput& other) {
  if (!other.file || !writer.recorder || !writer.recorder->WouldReplace(*other.file)) return "";
  return "the output " + other.path + " is a file that the output " + writer.path + " writes";
}

}  // namespace

std::string SharedOutputFile(const std::vector<OpenOutput>& open, const OpenOutput& added) {
  for (const OpenOutput& output : open) {
    // Two empty identities compare equal, so the first test is needed: without it, two outputs
    // that are not regular files would be refused as one.
    if (output.file && output.file == added.file) {
      return "the outputs " + output.path + " and " + added.path + " are one file";
    }
    // Asked in both directions, because either side may be the recorder that makes up file names
    // as it runs.
    if (std::string line = Replaces(output, added); !line.empty()) return line;
    if (std::string line = Replaces(added, output); !line.empty()) return line;
  }
  return "";
}

std::string OutputAtProgramFile(const std::vector<OpenOutput>& open, const std::string& name) {
  // A name with no identity has nothing to clash with; returning here also keeps it from matching
  // an output whose own identity is empty.
  const std::optional<FileIdentity> file = IdentityOfName(name);
  if (!file) return "";
  for (const OpenOutput& output : open) {
    if (output.file == file) {
      return "the output " + output.path + " is the file " + name +
             " that the program writes itself";
    }
  }
  return "";
}

}  // namespace pc::detail
