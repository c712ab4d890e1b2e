// SPDX-License-Identifier: MIT
// Odd and hostile paths, input and signals, as they reach the program from a shell: the module
// file never written through a link, outputs that are local files whatever their names look like,
// two names for one file refused, one line instead of an abort, a bounded answer line, signals
// that end the run with every output whole, and no prompt inside an output.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/module.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CountOccurrences;
using testing_support::DemoProcess;
using testing_support::DemoStart;
using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::WriteText;

// The first line says yes to SOUND_QUESTION. Tests that need music in the WAV or a song position
// in the trace feed this; the others mostly answer "n".
const std::string MUSIC_ANSWERS = "y\n2\n5\n1\n";
const std::string SOUND_QUESTION = "You have Sound Blaster Pro?";
// Used as both user and group number in chown, while setpriv below goes by the names nobody and
// nogroup. Both must mean the same account, or the run could not use the files handed to it.
constexpr uid_t NOBODY = 65534;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves a huge range of addresses and adds memory of its own, so the memory
// limits in this file depend on this flag.
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The __has_feature test sits in an #if of its own because a compiler without that macro could not
// parse the call within one joined condition.
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

// A line end closes a line and does not open another: "a\nb\n" gives {"a", "b"}. A last piece
// without a line end still counts as a line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Empty text gives an empty string, so a check for the trace's exit line fails in the ordinary way
// instead of calling back() on an empty vector.
std::string LastLine(const std::string& text) {
  const auto lines = Lines(text);
  return lines.empty() ? "" : lines.back();
}

bool IsModule(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the name itself, so a link is refused even when it leads to a perfect
  // copy of the module. With the error code passed in, a missing file gives false and does not
  // throw.
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
  const auto bytes = ReadFile(path);
  // The size has to be compared first: std::equal gets no end for the embedded bytes and would
  // read past them if the file were longer.
  return bytes.size() == driver::MODULE_SIZE &&
         std::equal(bytes.begin(), bytes.end(), driver::EmbeddedModule);
}

// Runs `line` with bash in the run's folder; "$DEMO" is the program. Standard output and error
// go to .stdout and .stderr unless the line sends them elsewhere.
RunResult Shell(const TempDir& dir, const std::string& line) {
  // The parentheses put the line in a subshell, so a redirection inside it wins over the outer
  // ones. With pipefail a failing program shows through a pipe. Paths stand between single quotes,
  // so the folder's name must not hold one.
  WriteText(dir / ".run.sh", "set -o pipefail\nDEMO='" DEMO_EXE "'\n(" + line + ") > '" +
                                 dir / ".stdout" + "' 2> '" + dir / ".stderr" + "'\n");
  // The cd makes relative names in the line, such as t.jsonl or .stdin, belong to the test's own
  // folder.
  const int status =
      std::system(("cd '" + dir.path().string() + "' && bash '" + dir / ".run.sh" + "'").c_str());
  RunResult result;
  // The -1 for a shell that did not exit normally matches no exit code the tests expect, so it
  // cannot pass for a result.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadText(dir / ".stdout");
  result.err = ReadText(dir / ".stderr");
  return result;
}

// The frames ffprobe reads from the video stream of a file, or -1 when it cannot read it.
long VideoFrames(const std::string& path) {
  if (!fs::exists(path)) return -1;
  // The "file:" prefix makes ffprobe open names such as pipe:1.mkv as local files rather than as
  // protocols. Errors are joined to the output on purpose: their letters are what the digit check
  // below turns into -1.
  const std::string command =
      "ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames "
      "-of csv=p=0 'file:" +
      path + "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  // Only digits and line ends count as an answer: "41\n" goes on to give 41, while "N/A\n" or an
  // error message gives -1.
  if (out.empty() || out.find_first_not_of("0123456789\n") != std::string::npos) return -1;
  return std::stol(out);
}

// A TCP listener on a free port of the loopback interface; it counts what it is sent.
class Listener {
 public:
  Listener() {
    // Non-blocking, so that accept in Connected() returns at once when nobody has called, instead
    // of hanging the test.
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still zero, which asks the kernel to choose a free one;
    // getsockname then reads back the choice. If any step fails port_ stays 0, and the test must
    // check for that before using it.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(fd_, 4) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~Listener() { close(fd_); }
  int Port() const { return port_; }
  // Whether anyone connected.
  bool Connected() const {
    // The kernel completes connections into the listen queue by itself, so asking after the
    // program has ended still finds one. Each call takes one connection off the queue.
    const int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return false;
    close(client);
    return true;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The table: a folder prepared, one command, what must hold after it.

struct Case {
  // Becomes the test's name through the generator at INSTANTIATE_TEST_SUITE_P, so it must be
  // unique and hold only letters, digits and underscores.
  const char* name;
  // May be null. It runs after .stdin has been filled with "n\n", so a case can replace the
  // answers, and before files are handed to nobody.
  std::function<void(const TempDir&)> prepare;
  std::string line;  // bash; "$DEMO" is the program
  int exitCode;
  // Called without a null test, so every case must supply one.
  std::function<void(const TempDir&, const RunResult&)> check;
  // Root passes every permission check: such a case runs as user nobody, or is skipped.
  bool asNobody = false;
};

// For runs refused before the first question. Line ends are counted, so a message without one
// fails just as two lines do.
void NoPromptOneErrorLine(const RunResult& run) {
  EXPECT_EQ(run.out, "") << "nothing before the refusal";
  EXPECT_EQ(CountOccurrences(run.err, "\n"), 1) << run.err;
}

std::vector<Case> Cases() {
  // The trailing space lets each case append its options directly. Esc held from 40 ends the run
  // by itself; the video checks expect 41 pictures from it, and the dumps at 30 to 32 fall before
  // the end.
  const std::string quick = "\"$DEMO\" --headless --hold-esc-from 40 ";
  return {
      {"ModuleLinkToAnotherOwnersFile",
       [](const TempDir& dir) {
         WriteText(dir / "victim", "another user's file\n");
         // Takes effect only for root. For another user the victim keeps its owner, and the case
         // still shows whether the link was written through.
         chown((dir / "victim").c_str(), NOBODY, NOBODY);
         fs::create_symlink("victim", dir / "swaps3m");
       },
       quick + "< .stdin", 0,
       [](const TempDir& dir, const RunResult&) {
         EXPECT_TRUE(ReadText(dir / "victim") == "another user's file\n") << "victim overwritten";
         EXPECT_TRUE(IsModule(dir / "swaps3m")) << "the link is replaced by the module";
       }},
      {"ModuleDanglingLink",
       [](const TempDir& dir) { fs::create_symlink("elsewhere", dir / "swaps3m"); },
       quick + "< .stdin", 0,
       [](const TempDir& dir, const RunResult&) {
         // Opening the link for writing would have created its target, so the target's absence
         // shows that the link was not followed.
         EXPECT_FALSE(fs::exists(dir / "elsewhere"));
         EXPECT_TRUE(IsModule(dir / "swaps3m"));
       }},
      {"ModuleLinkToDevZeroWithMusic",
       [](const TempDir& dir) {
         // /dev/zero swallows writes and has no end when read. A program following the link would
         // lose the module or read on without stopping.
         fs::create_symlink("/dev/zero", dir / "swaps3m");
         WriteText(dir / ".stdin", MUSIC_ANSWERS);
       },
       quick + "--trace t.jsonl < .stdin", 0,
       [](const TempDir& dir, const RunResult& run) {
         EXPECT_TRUE(IsModule(dir / "swaps3m"));
         EXPECT_NE(ReadText(dir / "t.jsonl").find("\"song_position\":"), std::string::npos)
             << run.out << run.err;
       }},
      {"VideoNamedLikeStandardOutput", nullptr, quick + "--video pipe:1.mkv < .stdin", 0,
       [](const TempDir& dir, const RunResult& run) {
         // "pipe:1" is FFmpeg's name for standard output. Had the name been taken that way, video
         // bytes would follow the prompt here and no such file would exist.
         EXPECT_EQ(run.out, SOUND_QUESTION + "  (Y/N): \n") << "only the prompt on stdout";
         EXPECT_EQ(VideoFrames(dir / "pipe:1.mkv"), 41);
       }},
      {"DumpFolderWithA256CharacterName", nullptr,
       quick + "--dump-frames " + std::string(256, 'd') + " < .stdin", 1,
       [](const TempDir&, const RunResult& run) {
         // Linux file systems commonly allow 255 bytes in a name, so 256 is the first length
         // refused.
         NoPromptOneErrorLine(run);
         EXPECT_NE(run.err.find("File name too long"), std::string::npos) << run.err;
       }},
      {"DumpFolderUnderAnUnreadableParent",
       [](const TempDir& dir) {
         fs::create_directories(dir / "locked/inner");
         // This comes after the inner folder is made, since mode 0 on the parent takes away the
         // right to pass through it.
         chmod((dir / "locked").c_str(), 0);
       },
       quick + "--dump-frames locked/inner/frames < .stdin", 1,
       [](const TempDir&, const RunResult& run) {
         NoPromptOneErrorLine(run);
         EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
       },
       true},
      {"HardLinkedOutputs",
       [](const TempDir& dir) {
         WriteText(dir / "a.wav", "");
         // Two names of one inode, neither of them a symbolic link: comparing the paths, even with
         // links resolved, would not show that both outputs go to one file.
         fs::create_hard_link(dir / "a.wav", dir / "hard.jsonl");
       },
       quick + "--wav a.wav --trace hard.jsonl < .stdin", 1,
       [](const TempDir& dir, const RunResult& run) {
         NoPromptOneErrorLine(run);
         EXPECT_FALSE(fs::exists(dir / "swaps3m"));
       }},
      {"TraceIntoTheModuleFile", nullptr, quick + "--trace swaps3m < .stdin", 1,
       [](const TempDir&, const RunResult& run) {
         NoPromptOneErrorLine(run);
         EXPECT_NE(run.err.find("swaps3m"), std::string::npos) << run.err;
       }},
      {"WavIntoTheModuleFileThroughALink",
       [](const TempDir& dir) { fs::create_symlink("swaps3m", dir / "w.wav"); },
       quick + "--wav w.wav < .stdin", 1,
       [](const TempDir&, const RunResult& run) { NoPromptOneErrorLine(run); }},
      {"WavAmongTheDumps", nullptr,
       quick + "--wav d/000030.png --dump-frames d --dump-at 30 < .stdin", 1,
       [](const TempDir&, const RunResult& run) { NoPromptOneErrorLine(run); }},
      {"LateOpenFailure", nullptr, quick + "--trace t.jsonl --wav no/such/folder/a.wav < .stdin", 1,
       [](const TempDir& dir, const RunResult& run) {
         NoPromptOneErrorLine(run);
         // The trace opens well before the WAV fails, so it must still be closed with its exit
         // line. rfind with position 0 can match only at the start, which makes this a "starts
         // with" test.
         EXPECT_EQ(LastLine(ReadText(dir / "t.jsonl")).rfind("{\"exit\":1,", 0), 0u)
             << ReadText(dir / "t.jsonl");
       }},
      {"VideoWithoutFrames", nullptr,
       quick + "--start-at 4294967295 --video v.mkv --trace t.jsonl < .stdin", 0,
       [](const TempDir& dir, const RunResult& run) {
         // A run that records no picture still succeeds: it leaves no file, says so on standard
         // error and ends the trace with exit 0.
         EXPECT_FALSE(fs::exists(dir / "v.mkv")) << "no file that players cannot read";
         EXPECT_NE(run.err.find("no video written to v.mkv"), std::string::npos) << run.err;
         EXPECT_EQ(LastLine(ReadText(dir / "t.jsonl")).rfind("{\"exit\":0,", 0), 0u);
       }},
      {"StandardOutputClosed", nullptr, quick + "--trace t.jsonl --wav w.wav < .stdin >&-", 0,
       [](const TempDir& dir, const RunResult&) {
         // With descriptor 1 closed, the next file opened would get that number, and prompts
         // written to standard output would land inside the trace or the WAV.
         for (const char* output : {"t.jsonl", "w.wav"}) {
           EXPECT_EQ(ReadText(dir / output).find("Sound Blaster"), std::string::npos) << output;
         }
         for (const std::string& line : Lines(ReadText(dir / "t.jsonl")))
           EXPECT_EQ(line.front(), '{') << line;
       }},
      // Several runs in one folder at once, each writing the module and dumping the same
      // pictures: every one ends well, and each file is whole with no partial left beside it.
      {"EightRunsInOneFolderAtOnce", nullptr,
       "pids=; for i in 1 2 3 4 5 6 7 8; do " + quick +
           "--dump-frames d --dump-at 30-32 < .stdin > out$i 2>&1 & pids=\"$pids $!\"; done; "
           "failed=0; for p in $pids; do wait $p || failed=$((failed + 1)); done; exit $failed",
       0,
       [](const TempDir& dir, const RunResult&) {
         // The shell line exits with the number of runs that failed, so the expected 0 means all
         // eight ended well. Each out file holds both output and errors of its run, which is why
         // one search below covers both.
         EXPECT_TRUE(IsModule(dir / "swaps3m"));
         for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
           EXPECT_NE(entry.path().extension(), ".part")
               << "left beside its place: " << entry.path();
         }
         for (int i = 1; i <= 8; ++i) {
           const std::string out = ReadText(dir / ("out" + std::to_string(i)));
           EXPECT_EQ(out.find("Runtime error"), std::string::npos) << "run " << i << ": " << out;
         }
         const auto first = ReadFile(dir / "d/000030.png");
         EXPECT_FALSE(first.empty());
         for (const char* name : {"d/000031.png", "d/000032.png"})
           EXPECT_FALSE(ReadFile(dir / name).empty());
       }},
      {"AnswersWithoutALineEnd", nullptr,
       std::string(SANITIZED ? "" : "ulimit -v 200000; ") + quick + "< /dev/zero", 0,
       [](const TempDir&, const RunResult& run) {
         // Zero bytes contain no line end, so the answer never finishes. The ulimit caps the
         // address space at 200000 KiB, which makes a buffer that grows with the input fail; it is
         // left out under AddressSanitizer, whose reservations alone exceed it.
         EXPECT_NE(run.out.find("end of input"), std::string::npos) << run.out;
         EXPECT_EQ(CountOccurrences(run.err, "\n"), 1) << run.err;
       }},
  };
}

class HostilePath : public ::testing::TestWithParam<Case> {};

// The order matters: default answers, the case's preparation, change of owner, the run, then the
// checks. A skip must come before anything is prepared.
TEST_P(HostilePath, EndsAsTheTableSays) {
  const Case& c = GetParam();
  TempDir dir;
  WriteText(dir / ".stdin", "n\n");
  std::string line = c.line;
  if (c.asNobody && geteuid() == 0) {
    if (std::system("setpriv --version > /dev/null 2>&1") != 0)
      GTEST_SKIP() << "root passes every permission check and setpriv is missing";
    // The folder belongs to root, and the program has to create its module and outputs there as
    // nobody.
    chmod(dir.path().c_str(), 0777);
    // Only the first command of the line changes user, so a case with asNobody must start with the
    // program itself. The redirections are still opened by the shell as root. Clearing the groups
    // drops any access root's extra groups would give.
    line = "setpriv --reuid=nobody --regid=nogroup --clear-groups " + line;
  }
  if (c.prepare) c.prepare(dir);
  // Done after prepare so that its files are included. The folder "locked" stays with root and
  // mode 0, which is what nobody must run into.
  if (c.asNobody && geteuid() == 0) {
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename() != "locked") chown(entry.path().c_str(), NOBODY, NOBODY);
  }
  const RunResult run = Shell(dir, line);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  c.check(dir, run);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePath, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostilePaths, AnEmptyOutputNameIsABadOption) {
  for (const char* option : {"--trace", "--wav", "--video", "--dump-frames"}) {
    SCOPED_TRACE(option);
    TempDir dir;
    const RunResult run =
        Shell(dir, std::string("\"$DEMO\" --headless ") + option + " '' < /dev/null");
    // A bad option ends with 2, unlike the 1 of an output that is refused or fails, and comes
    // before the module is written.
    EXPECT_EQ(run.exitCode, 2);
    NoPromptOneErrorLine(run);
    EXPECT_FALSE(fs::exists(dir.path() / "swaps3m"));
  }
}

TEST(HostilePaths, AVideoNamedAsANetworkAddressSendsNothing) {
  Listener listener;
  ASSERT_NE(listener.Port(), 0);
  TempDir dir;
  const std::string address = "tcp://127.0.0.1:" + std::to_string(listener.Port()) + "/x.mkv";
  const RunResult run =
      Shell(dir, "\"$DEMO\" --headless --hold-esc-from 40 --video " + address + " < /dev/null");
  // Read as a path, the address names folders that do not exist yet, so the open fails like that
  // of any missing folder.
  EXPECT_EQ(run.exitCode, 1) << run.err;
  NoPromptOneErrorLine(run);
  EXPECT_NE(run.err.find(address), std::string::npos) << run.err;
  EXPECT_FALSE(listener.Connected());
  // A folder of that name makes it a plain local file.
  fs::create_directories(dir.path() / ("tcp:/127.0.0.1:" + std::to_string(listener.Port())));
  const RunResult local =
      Shell(dir, "\"$DEMO\" --headless --hold-esc-from 40 --video " + address + " < /dev/null");
  EXPECT_EQ(local.exitCode, 0) << local.err;
  EXPECT_EQ(VideoFrames(dir / ("tcp:/127.0.0.1:" + std::to_string(listener.Port()) + "/x.mkv")),
            41);
  EXPECT_FALSE(listener.Connected());
}

// ---------------------------------------------------------------------------------------------
// A full disk

uint32_t WavDataBytes(const std::vector<unsigned char>& wav) {
  // The data size stands at bytes 40 to 43 of the 44-byte header, lowest byte first: 0x10 0x27 0 0
  // gives 10000. Callers must check the length first. The cast keeps a top byte of 128 or more
  // from overflowing a signed int.
  return wav[40] | wav[41] << 8 | wav[42] << 16 | static_cast<uint32_t>(wav[43]) << 24;
}

// A file system of `bytes` mounted on a folder (needs root); Mounted() is false when it cannot be.
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, int kilobytes) : folder_(folder) {
    fs::create_directories(folder);
    // The tests of && run in order, so mount is tried only as root. The size is passed in
    // kilobytes; a failure only leaves mounted_ false, and the test then skips.
    mounted_ =
        geteuid() == 0 && std::system(("mount -t tmpfs -o size=" + std::to_string(kilobytes) +
                                       "k tmpfs '" + folder + "' 2> /dev/null")
                                          .c_str()) == 0;
  }
  // A SmallDisk must be declared after the TempDir that holds it: objects are destroyed in reverse
  // order, so the disk is unmounted before the folder is removed.
  ~SmallDisk() {
    if (mounted_) std::system(("umount '" + folder_ + "'").c_str());
  }
  bool Mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST(HostilePaths, AWriteLimitLeavesAWavHeaderThatCountsItsSound) {
  TempDir dir;
  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  // Every file may grow to 100 kB: the WAV reaches that after about half a second of music.
  DemoProcess demo(dir, {"--headless", "--wav", "w.wav"}, dir / ".stdin", 100000);
  EXPECT_EQ(demo.Wait(), 1) << demo.Err();
  EXPECT_EQ(CountOccurrences(demo.Err(), "\n"), 1) << demo.Err();
  const auto wav = ReadFile(dir / "w.wav");
  ASSERT_GE(wav.size(), 44u);
  EXPECT_GT(WavDataBytes(wav), 0u);
  // Sound frames take 4 bytes, and the limit may cut one in two. For a file of 99958 bytes, 99914
  // follow the header, and 99914 / 4 * 4 gives 99912, leaving out the 2 spare bytes.
  EXPECT_EQ(WavDataBytes(wav), (wav.size() - 44) / 4 * 4)
      << "the header counts every whole frame written";
}

TEST(HostilePaths, AFullDiskLeavesWholePicturesOnlyAndAWavThatCountsItsSound) {
  TempDir dir;
  SmallDisk disk(dir / "small", 48);
  if (!disk.Mounted()) GTEST_SKIP() << "a small file system needs root and tmpfs";
  WriteText(dir / ".stdin", "n\n");
  const RunResult dumps = Shell(dir, "\"$DEMO\" --headless --dump-frames small/d < .stdin");
  EXPECT_EQ(dumps.exitCode, 1) << dumps.err;
  EXPECT_EQ(CountOccurrences(dumps.err, "\n"), 1) << dumps.err;
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(dir.path() / "small/d")) {
    const auto bytes = ReadFile(entry.path().string());
    // A PNG ends with the IEND chunk, whose last 8 bytes are its name and a 4-byte checksum. The
    // name therefore lies between 8 and 4 bytes from the end; a shorter file gives "" and fails.
    const std::string end = bytes.size() >= 8 ? std::string(bytes.end() - 8, bytes.end() - 4) : "";
    EXPECT_EQ(end, "IEND") << entry.path() << " is not a whole picture";
    ++pictures;
  }
  // Without this an empty folder would pass, since the loop would have checked nothing.
  EXPECT_GT(pictures, 0);
  // Makes room again: the second half needs space for a WAV header and some sound before the disk
  // fills.
  fs::remove_all(dir.path() / "small/d");

  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  const RunResult sound = Shell(dir, "\"$DEMO\" --headless --wav small/w.wav < .stdin");
  EXPECT_EQ(sound.exitCode, 1) << sound.err;
  const auto wav = ReadFile(dir / "small/w.wav");
  ASSERT_GE(wav.size(), 44u);
  EXPECT_GT(WavDataBytes(wav), 0u);
  EXPECT_EQ(WavDataBytes(wav), (wav.size() - 44) / 4 * 4);
}

// ---------------------------------------------------------------------------------------------
// Signals and a standard output that goes away

// Whether the process has a handler for `signal` (its SigCgt mask in /proc).
bool Catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) == 0) {
      // The mask is hexadecimal, with signal n at bit n - 1: SIGTERM is 15, so its bit is 0x4000.
      // The 7 characters skipped are "SigCgt:", and stoull passes over the blank after them.
      const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
      return (mask >> (signal - 1)) & 1;
    }
  }
  return false;
}

// A file that does not exist yet counts as 0 bytes, so a wait on its growth simply goes on.
uintmax_t FileSize(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  return ec ? 0 : size;
}

TEST(HostileSignals, SighupEndsTheRunLikeSigtermWithEveryOutputWhole) {
  TempDir dir;
  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  DemoProcess demo(dir, {"--headless", "--video", "v.mp4", "--wav", "w.wav", "--trace", "t.jsonl"},
                   dir / ".stdin");
  // More than 1048576 bytes of sound show that recording is well under way, so the signal arrives
  // in the middle of the outputs.
  ASSERT_TRUE(demo.WaitFor([&] { return FileSize(dir / "w.wav") > (1u << 20); }));
  demo.Signal(SIGHUP);
  EXPECT_EQ(demo.Wait(), 129) << demo.Err();
  const std::string last = LastLine(ReadText(dir / "t.jsonl"));
  EXPECT_EQ(last.rfind("{\"exit\":129,", 0), 0u) << last;
  EXPECT_NE(last.find("\"ended_by\":\"SIGHUP\""), std::string::npos) << last;
  // A missing field becomes 0, which the next check rejects; otherwise it could match an empty
  // video.
  const long retraces = testing_support::TraceField(last, "retraces").value_or(0);
  EXPECT_GT(retraces, 0);
  EXPECT_EQ(VideoFrames(dir / "v.mp4"), retraces);
  const auto wav = ReadFile(dir / "w.wav");
  ASSERT_GE(wav.size(), 44u);
  // No rounding here, unlike after a write limit: an orderly stop must leave no part of a frame at
  // the end.
  EXPECT_EQ(WavDataBytes(wav), wav.size() - 44);
}

// nohup (or a shell's background job) starts the program with the signal ignored: it stays so.
TEST(HostileSignals, AnIgnoredSighupStaysIgnored) {
  TempDir dir;
  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  // An ignored signal stays ignored across exec, so the trap in the shell reaches the program. The
  // loop holds the signal back until the WAV has 1000000 bytes; the run must then go on to its Esc
  // and exit 0.
  const RunResult run =
      Shell(dir,
            "trap '' HUP\n"
            "\"$DEMO\" --headless --hold-esc-from 2000 --trace t.jsonl --wav w.wav "
            "< .stdin &\n"
            "pid=$!\n"
            "while [ $(stat -c %s w.wav 2> /dev/null || echo 0) -lt 1000000 ]; do "
            "sleep 0.01; done\n"
            "kill -HUP $pid\n"
            "wait $pid");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(LastLine(ReadText(dir / "t.jsonl")).rfind("{\"exit\":0,", 0), 0u);
}

// The handlers are there before anything is opened: a signal as early as the program can take
// one still ends with the trace's exit line.
TEST(HostileSignals, SigintAtTheEarliestMomentWithAVideo) {
  TempDir dir;
  WriteText(dir / ".stdin", "n\n");
  DemoProcess demo(dir, {"--headless", "--video", "v.mkv", "--trace", "t.jsonl"}, dir / ".stdin");
  // Before the handler is in place SIGINT would simply kill the process, leaving no exit line to
  // check.
  ASSERT_TRUE(demo.WaitFor([&] { return Catches(demo.Pid(), SIGINT); }, 10));
  demo.Signal(SIGINT);
  EXPECT_EQ(demo.Wait(), 130) << demo.Err();
  const std::string last = LastLine(ReadText(dir / "t.jsonl"));
  EXPECT_EQ(last.rfind("{\"exit\":130,", 0), 0u) << last;
  EXPECT_NE(last.find("\"ended_by\":\"SIGINT\""), std::string::npos) << last;
  EXPECT_FALSE(fs::exists(dir / "v.mkv")) << "a video without pictures is not left";
}

TEST(HostileSignals, SigintAtTheFirstQuestionLeavesNoVideoWithoutPictures) {
  for (const char* file : {"v.mkv", "v.mp4"}) {
    SCOPED_TRACE(file);
    TempDir dir;
    DemoProcess demo(dir, {"--headless", "--video", file}, "");
    ASSERT_TRUE(demo.WaitFor([&] { return demo.Out().find(SOUND_QUESTION) != std::string::npos; }));
    demo.Signal(SIGINT);
    EXPECT_EQ(demo.Wait(10), 130);
    EXPECT_FALSE(fs::exists(dir / file));
    // The whole text is compared, so both lines, their order and the absence of anything else are
    // part of what is tested.
    EXPECT_EQ(demo.Err(), std::string("demo: SIGINT: stopping in the dialogue; closing ") + file +
                              "\ndemo: no video written to " + file +
                              ": the run ended before its first picture\n");
  }
}

TEST(HostileSignals, SigtermWhileOpeningAFifoEndsWith143) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo.jsonl").c_str(), 0644), 0);
  DemoProcess demo(dir, {"--headless", "--trace", "fifo.jsonl"}, "");
  ASSERT_TRUE(demo.WaitFor([&] { return Catches(demo.Pid(), SIGTERM); }, 10));
  // Opening a FIFO for writing waits until someone reads it, and nobody does here. The handler
  // being there does not yet mean the open has begun, hence the pause. The signal has to break
  // that wait and give 143, which is 128 + 15.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // blocked in the open by now
  demo.Signal(SIGTERM);
  EXPECT_EQ(demo.Wait(10), 143) << demo.Err();
  EXPECT_EQ(demo.Err().find("Runtime error"), std::string::npos) << demo.Err();
}

// A reader that went away (a pipe into "head -1") takes the prompts with it, not the run.
TEST(HostileSignals, AStandardOutputNobodyReadsKeepsTheRecordings) {
  TempDir dir;
  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  DemoStart start;
  start.out = DemoStart::Out::kBrokenPipe;
  DemoProcess demo(
      dir, {"--headless", "--hold-esc-from", "200", "--video", "v.mkv", "--trace", "t.jsonl"},
      dir / ".stdin", start);
  EXPECT_EQ(demo.Wait(), 0) << demo.Err();
  const std::string last = LastLine(ReadText(dir / "t.jsonl"));
  EXPECT_EQ(last.rfind("{\"exit\":0,", 0), 0u) << last;
  const long retraces = testing_support::TraceField(last, "retraces").value_or(0);
  // Esc is held only from 200, so a higher count shows that the run went its full length after its
  // output was lost.
  EXPECT_GT(retraces, 200);
  EXPECT_EQ(VideoFrames(dir / "v.mkv"), retraces);
}

TEST(HostileSignals, EndlessInputStaysSmall) {
  TempDir dir;
  DemoProcess demo(dir, {"--headless", "--hold-esc-from", "40"}, "/dev/zero");
  EXPECT_EQ(demo.Wait(), 0) << demo.Err();
  // The peak is in kilobytes, so the limit is 204800, or twice that under AddressSanitizer. It
  // bounds memory really used, where the ulimit case above bounds address space.
  EXPECT_LT(demo.MaxResidentKb(), SANITIZED ? 400 * 1024 : 200 * 1024);
}

}  // namespace
