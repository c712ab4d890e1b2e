// SPDX-License-Identifier: MIT
// The program in the web page. The page hands over the words of its address (the query's
// parameters, and a part or retrace after '#' as start-at) as arguments, "name" or
// "name=value", read by the command line's own table of words: "headless" runs the headless
// host on the virtual clock as fast as it goes and the page gets the trace and the picture
// hashes ("hash-at") when it is over; without it the page's own host shows the demo in real
// time. The dialogue's lines come from "answers" when it is given (none: end of input), which
// headless is always so: there is no one to ask.
#include <emscripten.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "command_words.h"
#include "driver/demo_main.h"
#include "platform/pc.h"
#include "platform/window_layout.h"

namespace {

constexpr const char* TRACE_PATH = "/trace.jsonl";
constexpr const char* HASH_PATH = "/hashes.txt";

// The run is over: the page gets the exit code, the trace and the hashes (file contents), and
// the one-line reason when the words were refused or the run could not start.
EM_JS(void, PageRunEnded,
      (int code, const char* tracePath, const char* hashPath, const char* error), {
        function read(path) {
          try {
            return FS.readFile(UTF8ToString(path), {encoding : "utf8"});
          } catch (e) {
            return "";
          }
        }
        Module.demoPage.runEnded(code, read(tracePath), read(hashPath), UTF8ToString(error));
      });

std::istringstream answers;

constexpr const char* SCALING_ERROR =
    "{\"error\":\"the scaling is 0 (sharp), 1 (integer) or 2 (nearest)\"}";

// The layout the page asks for; false for an unknown scaling.
bool PageLayout(int outputWidth, int outputHeight, int sourceWidth, int sourceHeight, int scaling,
                int crt, pc::PictureLayout& layout) {
  pc::Scaling chosen;
  if (!pc::ScalingNumbered(scaling, chosen)) return false;
  layout =
      pc::LayoutPicture(outputWidth, outputHeight, sourceWidth, sourceHeight, chosen, crt != 0);
  return true;
}

}  // namespace

// The page's layout of the picture on its canvas, the window's own (platform/window_layout.h):
// canvas size in device pixels, the picture's size (320 x 200, 320 x 400), the scaling (0 sharp,
// 1 integer, 2 nearest) and whether the CRT look is on. The answer is a JSON object, valid until
// the next call. Numbers only, so that the page calls the export itself, at any time: ccall
// answers with a promise while the program waits (for a retrace, for an answer).
//   Module.UTF8ToString(Module._demo_picture_layout(1920, 1080, 320, 200, 0, 0))
//   -> {"x":240,"y":0,"width":1440,"height":1080,"prescaleX":5,"prescaleY":6,"linear":true,
//       "integerScale":5,"crtRows":[],"crtTooLow":false}
// crtRows (--crt, where the area has at least 2.5 rows a scan line) holds one brightness of 255
// per row of the area, to multiply the drawn picture by.
// An unknown scaling gives {"error":"..."}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* demo_picture_layout(int outputWidth, int outputHeight,
                                                                int sourceWidth, int sourceHeight,
                                                                int scaling, int crt) {
  static std::string answer;
  pc::PictureLayout layout;
  answer = PageLayout(outputWidth, outputHeight, sourceWidth, sourceHeight, scaling, crt, layout)
               ? pc::PictureLayoutJson(layout)
               : SCALING_ERROR;
  return answer.c_str();
}

// The layout's samples of the picture (the same arguments), from which the page's tests work out
// the area pixel for pixel as the window makes it: {"columns":[...],"rows":[...]}, each number
// source | share << 16 | brightness << 24 (platform/window_layout.h). An unknown scaling gives
// {"error":"..."}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* demo_picture_samples(int outputWidth, int outputHeight,
                                                                 int sourceWidth, int sourceHeight,
                                                                 int scaling, int crt) {
  static std::string answer;
  pc::PictureLayout layout;
  answer = PageLayout(outputWidth, outputHeight, sourceWidth, sourceHeight, scaling, crt, layout)
               ? pc::PictureSamplesJson(layout, sourceWidth, sourceHeight)
               : SCALING_ERROR;
  return answer.c_str();
}

int main(int argc, char** argv) {
  command_words::Settings settings;
  settings.host.headless = false;
  std::string problem =
      command_words::ReadPageWords(std::vector<std::string>(argv + 1, argv + argc), settings);
  pc::HostOptions& options = settings.host;
  options.tracePath = TRACE_PATH;
  if (!options.hashAt.empty()) options.hashPath = HASH_PATH;
  if (options.headless && !settings.answers) settings.answers = "";
  int code = 2;
  if (problem.empty()) {
    std::string error;
    if (pc::StartHost(options, error)) {
      if (settings.answers) {
        answers.str(*settings.answers);
        pc::SetConsoleStreams(&answers, nullptr);
      }
      code = pc::RunProgram(driver::DemoMain);
    } else {
      problem = error;
      code = 1;
    }
  }
  if (!problem.empty()) {
    problem = "demo: " + problem;
    std::printf("%s\n", problem.c_str());
  }
  PageRunEnded(code, TRACE_PATH, options.hashPath.c_str(), problem.c_str());
  return code;
}
