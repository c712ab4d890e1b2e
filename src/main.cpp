// Command line: chooses the host and what it records, then runs the demo on the modelled PC.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>

#include "command_words.h"
#include "driver/demo_main.h"
#include "platform/pc.h"

namespace {

constexpr const char* VERSION = "1.0.0";

// Two outputs that name one file would write over each other: the one line that says so, or "".
// Devices and other special files (/dev/null) may take several.
std::string SharedOutputFile(const pc::HostOptions& options) {
  const std::pair<const char*, const std::string*> outputs[] = {{"--trace", &options.tracePath},
                                                                {"--wav", &options.wavPath},
                                                                {"--video", &options.videoPath}};
  auto identity = [](const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
      return std::filesystem::path();
    }
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
  };
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    if (outputs[i].second->empty()) continue;
    const std::filesystem::path first = identity(*outputs[i].second);
    if (first.empty()) continue;
    for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
      if (outputs[j].second->empty() || identity(*outputs[j].second) != first) continue;
      return std::string(outputs[i].first) + " and " + outputs[j].first + " both name the file " +
             *outputs[j].second;
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  pc::KeepStandardStreamsOpen();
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

  if (const std::string shared = SharedOutputFile(options); !shared.empty()) {
    std::cerr << "demo: " << shared << "\n";
    return 1;
  }
  std::string error;
  if (!pc::StartHost(options, error)) {
    std::cerr << "demo: " << error << "\n";
    return 1;
  }
  pc::CatchStopSignals();
  return pc::RunProgram(driver::DemoMain);
}
