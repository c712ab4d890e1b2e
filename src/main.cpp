// Command line: chooses the host and what it records, then runs the demo on the modelled PC.
#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>

#include "command_words.h"
#include "driver/demo_main.h"
#include "platform/pc.h"

namespace {

constexpr const char* VERSION = "1.0.0";

// Decimal, or hexadecimal after 0x: a leading 0 is no octal prefix.
using command_words::ParseNumber;
using command_words::SplitCommas;

std::string ParseInput(const std::string& text, pc::HostOptions& options) {
  try {
    for (const std::string& item : SplitCommas(text)) {
      const std::size_t colon = item.find(':');
      if (colon == std::string::npos) return "expected R:B in '" + item + "'";
      const unsigned long retrace = ParseNumber(item.substr(0, colon));
      const unsigned long byte = ParseNumber(item.substr(colon + 1));
      if (retrace == 0 || retrace > 0xFFFFFFFFul || byte > 0xFF)
        return "out of range in '" + item + "'";
      options.input.emplace_back(static_cast<uint32_t>(retrace), static_cast<uint8_t>(byte));
    }
  } catch (const std::exception&) {
    return "not a number in '" + text + "'";
  }
  return "";
}

// "5,10-20": single retraces and ranges.
std::string ParseDumpAt(const std::string& text, pc::HostOptions& options) {
  return command_words::ParseRanges(text, options.dumpAt);
}

std::string ParseStartAt(const std::string& text, pc::HostOptions& options) {
  if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]))) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter >= 'A' && letter <= 'H') {
      options.startAtPart = letter;
      return "";
    }
  } else {
    try {
      const unsigned long retrace = ParseNumber(text);
      if (retrace >= 1 && retrace <= 0xFFFFFFFFul) {
        options.startAtRetrace = static_cast<uint32_t>(retrace);
        return "";
      }
    } catch (const std::exception&) {
    }
  }
  return "--start-at " + text + ": a part letter B to H or a retrace number";
}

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
  pc::HostOptions options;
  options.headless = false;
  std::string input, dumpAt, startAt;
  // An output given an empty name would silently not be written: refused like a bad option.
  const CLI::Validator fileName(
      [](std::string& name) { return name.empty() ? std::string("needs a file name") : ""; }, "");
  unsigned holdEscFrom = 0;
  app.add_flag("--headless", options.headless,
               "No window, no sound device; virtual clock. Unattended, the end part is left after "
               "10 s and the last --input byte (ESC held); --hold-esc-from alone ends a run");
  app.add_option(
      "--input", input,
      "At retrace R the keyboard controller delivers byte B (R:B[,R:B...], decimal or 0x hex)");
  app.add_option("--hold-esc-from", holdEscFrom, "From retrace R on, the keyboard reports ESC held")
      ->check(CLI::Range(1u, std::numeric_limits<unsigned>::max()));
  app.add_option("--trace", options.tracePath, "Write a JSON Lines trace of the parts and the exit")
      ->check(fileName);
  app.add_option("--dump-frames", options.dumpDir,
                 "Write each scanned-out picture as DIR/NNNNNN.png (the folder is made)")
      ->check(fileName);
  app.add_option("--dump-at", dumpAt, "With --dump-frames: only these retraces (5,10-20)");
  app.add_option("--wav", options.wavPath, "Write the mixed music (44100 Hz, 16-bit stereo)")
      ->check(fileName);
  app.add_option("--video", options.videoPath,
                 "Record picture and sound, a frame per retrace: FILE.mkv lossless, FILE.mp4 for "
                 "sharing")
      ->check(fileName);
  app.add_option("--start-at", startAt,
                 "Start at part B..H or at a retrace: what comes before runs unseen at full speed");
  app.add_option("--scale", options.scale, "Window size: N times 320x240")
      ->check(CLI::Range(1, 16));
  app.add_option("--volume", options.volume, "Window: loudness of the sound device, 0..100")
      ->check(CLI::Range(0, 100));
  app.add_flag("--mute", options.mute, "Window: no sound heard (recordings keep it)");
  app.add_flag("--fullscreen", options.fullscreen, "Start in full screen (Alt+Enter toggles)");
  app.add_flag("--crt", options.crt,
               "Window: a CRT look, scan-line gaps and a slight blur along the line (screenshots "
               "and recordings stay clean)");
  app.footer(
      "Keys in the window: ESC ends the part (held: skips to the end part, where it leaves); "
      "Alt+Enter or F11 full screen; Alt+Pause pauses and goes on; Ctrl+F5 a screenshot; "
      "Ctrl+F6 starts and stops a sound recording; Ctrl+Alt+F5 or Ctrl+Shift+F5 starts and "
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
  options.holdEscFrom = holdEscFrom;
  for (const auto& [text, parse] : {std::pair{input, &ParseInput}, std::pair{dumpAt, &ParseDumpAt},
                                    std::pair{startAt, &ParseStartAt}}) {
    if (text.empty()) continue;
    if (std::string error = parse(text, options); !error.empty()) {
      std::cerr << "demo: " << error << " (see --help)\n";
      return 2;
    }
  }
  if (!options.videoPath.empty()) {
    if (const std::string refusal = pc::VideoPathRefusal(options.videoPath); !refusal.empty()) {
      std::cerr << "demo: " << refusal << " (see --help)\n";
      return 2;
    }
  }
  // An empty list would mean no limit, every retrace dumped: refused rather than guessed.
  if (app.count("--dump-at") > 0 && dumpAt.empty()) {
    std::cerr << "demo: --dump-at needs a list of retraces such as 5,10-20 (see --help)\n";
    return 2;
  }
  if (!dumpAt.empty() && options.dumpDir.empty()) {
    std::cerr << "demo: --dump-at needs --dump-frames (see --help)\n";
    return 2;
  }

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
