// SPDX-License-Identifier: MIT
// The trace: JSON Lines, one object per visual part from the driver, and the exit line StopHost
// adds (with "ended_by" when a signal or a failed output ended the run). Each line is flushed as
// it is written, so a run that is killed outright leaves what it had.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/machine.h"

namespace pc {
namespace {

std::FILE* traceFile = nullptr;
std::string tracePath;
std::optional<detail::FileIdentity> traceIdentity;

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool WriteTrace(const std::string& line) {
  errno = 0;
  return std::fputs(line.c_str(), traceFile) >= 0 && std::fputc('\n', traceFile) != EOF &&
         std::fflush(traceFile) == 0;
}

std::string TraceError() {
  return "cannot write the trace file " + tracePath + ": " +
         std::strerror(errno != 0 ? errno : EIO);
}

}  // namespace

void TraceLine(const std::string& json) {
  if (traceFile && !WriteTrace(json)) detail::OutputFailed(TraceError());
}

namespace detail {

void ResetTrace() {
  if (traceFile) std::fclose(traceFile);
  traceFile = nullptr;
  traceIdentity.reset();
}

bool OpenTrace(const std::string& path, std::string& error) {
  tracePath = path;
  // Lines end in LF on every system: the same file everywhere, as JSON Lines has it.
  traceFile = OpenFile(path, "wb");
  if (!traceFile) {
    error = TraceError();
    return false;
  }
  traceIdentity = IdentityOfOpenFile(fileno(traceFile));
  return true;
}

std::optional<OpenOutput> TraceOutput() {
  if (!traceFile) return std::nullopt;
  return OpenOutput{tracePath, traceIdentity, nullptr};
}

bool FinishTrace(int exitCode, uint32_t retraces) {
  if (!traceFile) return true;
  std::string line =
      "{\"exit\":" + std::to_string(exitCode) + ",\"retraces\":" + std::to_string(retraces);
  if (const int signal = StopSignal(); signal != 0) {
    line += ",\"ended_by\":";
    line += std::string("\"") + StopSignalName(signal) + "\"";
  } else if (!FailureLine().empty()) {
    line += ",\"ended_by\":" + JsonString(FailureLine());
  }
  const bool written = WriteTrace(line + "}");
  const std::string traceError = written ? "" : TraceError();
  const bool closed = std::fclose(traceFile) == 0;
  traceFile = nullptr;
  if (closed && written) return true;
  OutputFailed(written ? TraceError() : traceError);
  return false;
}

}  // namespace detail
}  // namespace pc
