// SPDX-License-Identifier: MIT
// Shared helpers for the tests: temporary folders, running the demo as a process, files, the
// trace.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A fresh folder under the system's temporary directory, removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "demo-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::string& path) {
  const auto bytes = ReadFile(path);
  return {bytes.begin(), bytes.end()};
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs build/demo in `dir` with `args`, feeding `input` on standard input (or none at all).
inline RunResult RunDemo(const TempDir& dir, const std::string& args, const std::string& input,
                         bool closeInput = false) {
  const std::string in = dir / ".stdin", out = dir / ".stdout", err = dir / ".stderr";
  WriteText(in, input);
  const std::string command = "cd '" + dir.path().string() + "' && '" DEMO_EXE "' " + args + " < " +
                              (closeInput ? std::string("/dev/null") : "'" + in + "'") + " > '" +
                              out + "' 2> '" + err + "'";
  const int status = std::system(command.c_str());
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(out);
  result.err = ReadText(err);
  return result;
}

// How DemoProcess starts the program, beyond its arguments and input.
struct DemoStart {
  long fileSizeLimit = 0;  // > 0: every file it writes may grow to this size (writes beyond fail)
  // Where standard output goes: the file .stdout, nowhere (the descriptor closed), or a pipe
  // whose reading end is already closed (as after "| head -1").
  enum class Out { kFile, kClosed, kBrokenPipe } out = Out::kFile;
};

// build/demo as a child process that a test can watch and signal. Standard input is `input`
// (a file path; empty = a pipe the test holds open), standard output and error go to files in
// `dir`. `fileSizeLimit` > 0 limits the size of every file it writes (writes beyond fail).
class DemoProcess {
 public:
  DemoProcess(const TempDir& dir, const std::vector<std::string>& args, const std::string& input,
              long fileSizeLimit = 0)
      : DemoProcess(dir, args, input, DemoStart{fileSizeLimit}) {}
  DemoProcess(const TempDir& dir, const std::vector<std::string>& args, const std::string& input,
              const DemoStart& start)
      : out_(dir / ".stdout"), err_(dir / ".stderr") {
    int pipeEnds[2] = {-1, -1};
    if (input.empty() && pipe(pipeEnds) != 0) return;
    int outPipe[2] = {-1, -1};
    if (start.out == DemoStart::Out::kBrokenPipe && pipe(outPipe) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(dir.path().c_str()) != 0) _exit(126);
      const int in = input.empty() ? pipeEnds[0] : open(input.c_str(), O_RDONLY);
      const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      if (start.out == DemoStart::Out::kClosed) close(1);
      if (start.out == DemoStart::Out::kBrokenPipe) {
        close(outPipe[0]);
        dup2(outPipe[1], 1);
      }
      // Nothing else of the test's is inherited.
      for (int fd = 3; fd < 256; ++fd) close(fd);
      if (start.fileSizeLimit > 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(start.fileSizeLimit),
                           static_cast<rlim_t>(start.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      std::vector<char*> argv{const_cast<char*>(DEMO_EXE)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(DEMO_EXE, argv.data());
      _exit(127);
    }
    if (input.empty()) {
      close(pipeEnds[0]);
      inputPipe_ = pipeEnds[1];
    }
    if (outPipe[0] >= 0) {
      close(outPipe[0]);
      close(outPipe[1]);
    }
  }
  ~DemoProcess() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (inputPipe_ >= 0) close(inputPipe_);
  }

  // Waits until `ready` is true or the process ended; false on timeout or end.
  template <typename Ready>
  bool WaitFor(Ready ready, double seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (ready()) return true;
      if (Ended()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  void Signal(int signal) { kill(pid_, signal); }
  pid_t Pid() const { return pid_; }
  // The largest resident size the process reached, in kilobytes (once it has ended).
  long MaxResidentKb() const { return usage_.ru_maxrss; }
  // Waits for the end (killing it after `seconds`); the exit code, or 128 + the signal.
  int Wait(double seconds = 120) {
    WaitFor([] { return false; }, seconds);
    if (!done_) {
      kill(pid_, SIGKILL);
      wait4(pid_, &status_, 0, &usage_);
      done_ = true;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
  }
  std::string Out() const { return ReadText(out_); }
  std::string Err() const { return ReadText(err_); }

 private:
  bool Ended() {
    if (!done_ && wait4(pid_, &status_, WNOHANG, &usage_) == pid_) done_ = true;
    return done_;
  }

  std::string out_, err_;
  pid_t pid_ = -1;
  int inputPipe_ = -1;
  int status_ = 0;
  rusage usage_{};
  bool done_ = false;
};

inline int CountOccurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + what.size()))
    ++count;
  return count;
}

// The trace line of part `letter` ("A".."H") in a JSON Lines trace, or "" when it has none.
inline std::string TracePartLine(const std::string& trace, char letter) {
  const std::string key = std::string("\"part\":\"") + letter + "\"";
  for (std::size_t begin = 0; begin < trace.size();) {
    std::size_t end = trace.find('\n', begin);
    if (end == std::string::npos) end = trace.size();
    const std::string line = trace.substr(begin, end - begin);
    if (line.find(key) != std::string::npos) return line;
    begin = end + 1;
  }
  return "";
}

// The whole-number field `name` of a trace line, if it has one.
inline std::optional<long> TraceField(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return std::nullopt;
  return std::stol(line.substr(at + key.size()));
}

}  // namespace testing_support
