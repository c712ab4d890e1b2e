// SPDX-License-Identifier: MIT
// Command line: chooses the host and what it records, then runs the demo on the modelled PC.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "command_words.h"
#include "driver/demo_main.h"
#include "platform/files.h"
#include "platform/pc.h"

namespace {

constexpr const char* VERSION = "1.0.0";

}  // namespace

// Only a fault of the program itself (CLI11 refusing its own set-up, memory running out) could
// leave main as an exception; std::terminate is the right end for that.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  // Before anything is opened: a signal from the first moment on ends the run in order.
  pc::CatchStopSignals();
  pc::KeepStandardStreamsOpen();
  pc::UseUtf8Arguments(argc, argv);
  CLI::App app{"A 1990s PC demo on a modelled VGA PC: Mode-X graphics and S3M music.", "demo"};
  command_words::Settings settings;
  settings.host.headless = false;
  // Each word of the shared table is an option; its value is read by the table's own reading.
  for (const command_words::Word& word : command_words::Words()) {
    if ((word.fronts & command_words::kCommandLine) == 0) continue;
    const std::string name = std::string("--") + word.name;
    if (word.value == nullptr) {
      // A flag takes no value: --headless=0 is refused, not read as "off".
      app.add_flag_callback(
             name,
             [&settings, &word, name] {
               if (std::string reason = command_words::ApplyWord(word, "", settings);
                   !reason.empty()) {
                 throw CLI::ValidationError(name, reason);
               }
             },
             word.help)
          ->disable_flag_override();
    } else {
      app.add_option_function<std::string>(
             name,
             [&settings, &word, name](const std::string& value) {
               if (std::string reason = command_words::ApplyWord(word, value, settings);
                   !reason.empty()) {
                 throw CLI::ValidationError(name, reason);
               }
             },
             word.help)
          ->type_name(word.value);
    }
  }
  app.footer(
      "Keys in the window: ESC ends the part (held: skips to the end part, where it leaves); "
      "Alt+Enter or F11 full screen; Alt+Pause pauses and goes on; Ctrl+F5 a screenshot; "
      "Ctrl+F6 starts and stops a sound recording; Ctrl+Shift+F5 (or Ctrl+Alt+F5) starts and "
      "stops a video recording. Captures go to captures/ as demo_0001.png, demo_0002.wav, ...");
  app.set_version_flag("--version", std::string("demo ") + VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "demo: " << e.what() << " (see --help)\n";
    return 2;
  }
  if (const std::string reason = command_words::CheckTogether(settings); !reason.empty()) {
    std::cerr << "demo: " << reason << " (see --help)\n";
    return 2;
  }
  const pc::HostOptions& options = settings.host;

  std::string error;
  if (!pc::StartHost(options, error)) {
    if (!error.empty()) std::cerr << "demo: " << error << "\n";
    return pc::StartFailureExitCode();
  }
  return pc::RunProgram(driver::DemoMain);
}
