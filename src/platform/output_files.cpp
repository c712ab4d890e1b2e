#include "platform/output_files.h"

namespace pc::detail {
namespace {

// Whether `writer` would write or replace the file of `other`.
bool Overlaps(const OpenOutput& writer, const OpenOutput& other) {
  if (!other.file) return false;
  if (writer.file == other.file) return true;
  return writer.recorder && writer.recorder->WouldReplace(*other.file);
}

}  // namespace

std::string SharedOutputFile(const std::vector<OpenOutput>& open, const OpenOutput& added) {
  for (const OpenOutput& output : open) {
    if (Overlaps(output, added) || Overlaps(added, output)) {
      return "the outputs " + output.path + " and " + added.path + " are one file";
    }
  }
  return "";
}

std::string OutputAtProgramFile(const std::vector<OpenOutput>& open, const std::string& name) {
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
