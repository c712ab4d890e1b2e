// The program in the web page. The page hands over the words of its address's query as
// arguments ("headless", "input=n", "hold-esc-from=20000", "hash-at=100,200-210"): with
// "headless" the run is the headless host's, on the virtual clock as fast as it goes, the
// dialogue answered from `input` (lines separated by commas), and the page gets the trace and
// the picture hashes when it is over; without it the page's own host shows the demo in real
// time. The options mean what the command line's do.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "command_words.h"
#include "driver/demo_main.h"
#include "platform/pc.h"
#include "platform/window_layout.h"

namespace {

constexpr const char* TRACE_PATH = "/trace.jsonl";
constexpr const char* HASH_PATH = "/hashes.txt";

// The run is over: the page gets the exit code, the trace and the hashes (file contents).
EM_JS(void, PageRunEnded, (int code, const char* tracePath, const char* hashPath), {
  function read(path) {
    try {
      return FS.readFile(UTF8ToString(path), {encoding : "utf8"});
    } catch (e) {
      return "";
    }
  }
  Module.demoPage.runEnded(code, read(tracePath), read(hashPath));
});

std::istringstream answers;

}  // namespace

// The page's layout of the picture on its canvas, the window's own (platform/window_layout.h):
// canvas size in device pixels, the picture's size (320 x 200, 320 x 400), the scaling ("sharp",
// "integer", "nearest") and whether the CRT look is on. The answer is a JSON object, valid until
// the next call:
//   Module.ccall("demo_picture_layout", "string",
//                ["number", "number", "number", "number", "string", "number"],
//                [1920, 1080, 320, 200, "sharp", 0])
//   -> {"x":240,"y":0,"width":1440,"height":1080,"prescaleX":5,"prescaleY":6,"linear":true,
//       "integerScale":5,"crtPeriod":0,"crtRows":[],"crtTooLow":false}
// An unknown scaling gives {"error":"..."}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* demo_picture_layout(int outputWidth, int outputHeight,
                                                                int sourceWidth, int sourceHeight,
                                                                const char* scaling, int crt) {
  static std::string answer;
  pc::Scaling chosen;
  if (!scaling || !pc::ParseScaling(scaling, chosen)) {
    answer = "{\"error\":\"the scaling is sharp, integer or nearest\"}";
  } else {
    answer = pc::PictureLayoutJson(
        pc::LayoutPicture(outputWidth, outputHeight, sourceWidth, sourceHeight, chosen, crt != 0));
  }
  return answer.c_str();
}

int main(int argc, char** argv) {
  pc::HostOptions options;
  options.headless = false;
  options.tracePath = TRACE_PATH;
  std::string problem;
  for (int i = 1; i < argc && problem.empty(); ++i) {
    const std::string word = argv[i];
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
    if (name == "headless") {
      options.headless = true;
    } else if (name == "input") {
      std::string lines;
      for (const std::string& line : command_words::SplitCommas(value)) lines += line + "\n";
      answers.str(lines);
    } else if (name == "hold-esc-from") {
      problem = command_words::ParseRetrace(value, options.holdEscFrom);
    } else if (name == "hash-at") {
      options.hashPath = HASH_PATH;
      problem = command_words::ParseRanges(value, options.hashAt);
    }
  }
  int code = 2;
  if (problem.empty()) {
    std::string error;
    if (pc::StartHost(options, error)) {
      // The dialogue's answers, when the page gave them, instead of the page's console.
      if (!answers.str().empty()) pc::SetConsoleStreams(&answers, nullptr);
      code = pc::RunProgram(driver::DemoMain);
    } else {
      problem = error;
      code = 1;
    }
  }
  if (!problem.empty()) pc::ConsoleWriteLine("demo: " + problem);
  PageRunEnded(code, TRACE_PATH, options.hashPath.c_str());
  return code;
}
