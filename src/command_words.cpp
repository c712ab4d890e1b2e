// SPDX-License-Identifier: MIT
#include "command_words.h"

#include <cctype>
#include <set>
#include <stdexcept>

namespace command_words {

namespace {

// Cuts the text at commas and each item at its first colon, then appends (retrace, byte) pairs to
// `host.input` in the order given: "100:0x1C,200:27" adds (100, 28) and (200, 27). Retrace 0 and
// bytes above 255 are refused. Items before a bad one have already been appended when the reason
// is returned.
std::string ParseInput(const std::string& text, Settings& settings) {
  try {
    for (const std::string& item : SplitCommas(text)) {
      const std::size_t colon = item.find(':');
      if (colon == std::string::npos) return "expected R:B in '" + item + "'";
      const unsigned long retrace = ParseNumber(item.substr(0, colon));
      const unsigned long byte = ParseNumber(item.substr(colon + 1));
      if (retrace == 0 || retrace > 0xFFFFFFFFul || byte > 0xFF)
        return "out of range in '" + item + "'";
      // The range check above makes both narrowing casts lossless.
      settings.host.input.emplace_back(static_cast<uint32_t>(retrace), static_cast<uint8_t>(byte));
    }
  } catch (const std::exception&) {
    // Lands here both for text that is no number and for one too large for `std::stoul`, so the
    // message quotes the whole list, not the item.
    return "not a number in '" + text + "'";
  }
  return "";
}

// A lone letter is only ever read as a part, in either case: "c" gives part C, while "k" goes
// straight to the refusal. Everything else, a single digit included, must pass `ParseRetrace`.
// Just one of the two start fields is written, and neither on failure.
std::string ParseStartAt(const std::string& text, Settings& settings) {
  // The cast to unsigned char is required: `std::isalpha` and `std::toupper` are undefined for
  // negative char values.
  if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]))) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter >= 'A' && letter <= 'H') {
      settings.host.startAtPart = letter;
      return "";
    }
  } else if (ParseRetrace(text, settings.host.startAtRetrace).empty()) {
    return "";
  }
  return "'" + text + "' is neither a part letter A to H nor a retrace number";
}

// A whole number within [low, high].
std::string ParseInRange(const std::string& text, int low, int high, int& value) {
  try {
    const unsigned long number = ParseNumber(text);
    // `low` must not be negative, since the cast would turn it into a huge lower bound. `value` is
    // written only when the number fits, so a refused word leaves the setting as it was.
    if (number >= static_cast<unsigned long>(low) && number <= static_cast<unsigned long>(high)) {
      value = static_cast<int>(number);
      return "";
    }
  } catch (const std::exception&) {
  }
  return "'" + text + "' is not a number from " + std::to_string(low) + " to " +
         std::to_string(high);
}

// One row per word: name, value placeholder (null for a flag), help text, the front ends that
// accept it, and the function that stores it. That function returns an empty string on success,
// otherwise the reason for the refusal.
const std::vector<Word> WORDS = {
    {"headless", nullptr,
     "No window, no sound device; virtual clock. Unattended, the end part is left after 10 s "
     "and the last --input byte (ESC held); --hold-esc-from alone ends a run",
     kBoth,
     [](const std::string&, Settings& s) {
       s.host.headless = true;
       return std::string();
     }},
    {"input", "R:B[,R:B...]",
     "At retrace R the keyboard controller delivers byte B (decimal or 0x hex)", kBoth, ParseInput},
    {"hold-esc-from", "R", "From retrace R on, the keyboard reports ESC held", kBoth,
     [](const std::string& v, Settings& s) { return ParseRetrace(v, s.host.holdEscFrom); }},
    {"trace", "FILE", "Write a JSON Lines trace of the parts and the exit", kCommandLine,
     [](const std::string& v, Settings& s) {
       s.host.tracePath = v;
       return std::string();
     }},
    {"dump-frames", "DIR", "Write each scanned-out picture as DIR/NNNNNN.png (the folder is made)",
     kCommandLine,
     [](const std::string& v, Settings& s) {
       s.host.dumpDir = v;
       return std::string();
     }},
    {"dump-at", "LIST", "With --dump-frames: only these retraces (5,10-20)", kCommandLine,
     [](const std::string& v, Settings& s) { return ParseRanges(v, s.host.dumpAt); }},
    {"wav", "FILE", "Write the mixed music (44100 Hz, 16-bit stereo)", kCommandLine,
     [](const std::string& v, Settings& s) {
       s.host.wavPath = v;
       return std::string();
     }},
    {"video", "FILE",
     "Record picture and sound, a frame per retrace: FILE.mkv lossless, FILE.mp4 for sharing",
     kCommandLine,
     [](const std::string& v, Settings& s) {
       s.host.videoPath = v;
       // The refusal names the option and file itself; the front end names the word.
       const std::string refusal = pc::VideoPathRefusal(v);
       // Keeps only what follows the first ": ", so "NAME: reason" becomes "reason". An empty
       // refusal contains no ": " and is passed on empty, which means success.
       const std::size_t named = refusal.find(": ");
       return named == std::string::npos ? refusal : refusal.substr(named + 2);
     }},
    {"start-at", "PART|R",
     "Start at part A..H (A: the beginning) or at retrace R: what comes before runs unseen at "
     "full speed",
     kBoth, ParseStartAt},
    {"scale", "N", "Window size: N (1..16) times 320x240", kCommandLine,
     [](const std::string& v, Settings& s) { return ParseInRange(v, 1, 16, s.host.scale); }},
    {"volume", "N", "Loudness of the sound device, 0..100 (recordings keep the sound)", kBoth,
     [](const std::string& v, Settings& s) { return ParseInRange(v, 0, 100, s.host.volume); }},
    {"mute", nullptr, "No sound heard (recordings keep it)", kBoth,
     [](const std::string&, Settings& s) {
       s.host.mute = true;
       return std::string();
     }},
    {"fullscreen", nullptr, "Start in full screen (Alt+Enter toggles)", kCommandLine,
     [](const std::string&, Settings& s) {
       s.host.fullscreen = true;
       return std::string();
     }},
    {"crt", nullptr,
     "A CRT look: the 400 scan lines with dark gaps, where the picture is at least 1000 pixels "
     "high (screenshots and recordings stay clean)",
     kBoth,
     [](const std::string&, Settings& s) {
       s.host.crt = true;
       return std::string();
     }},
    {"scaling", "sharp|integer|nearest",
     "How the picture fills the largest 4:3 area: sharp (every source pixel the same size, soft "
     "edges), integer (whole multiples only), nearest",
     kBoth,
     [](const std::string& v, Settings& s) {
       return pc::ParseScaling(v, s.host.scaling) ? std::string()
                                                  : "'" + v + "' is not sharp, integer or nearest";
     }},
    {"answers", "LINES", "The dialogue's answers, lines separated by commas (none: end of input)",
     kPage,
     [](const std::string& v, Settings& s) {
       std::string lines;
       // `SplitCommas` turns empty text into one empty item, which would become a blank line here.
       // Skipping it keeps no answers distinct from one empty answer; "a,b" becomes "a\nb\n".
       if (!v.empty()) {
         for (const std::string& line : SplitCommas(v)) lines += line + "\n";
       }
       s.answers = lines;
       return std::string();
     }},
    {"hash-at", "LIST", "The SHA-256 of the pictures of these retraces (5,10-20)", kPage,
     [](const std::string& v, Settings& s) { return ParseRanges(v, s.host.hashAt); }},
};

// Words whose value may be empty: an empty list of answers is end of input at once.
bool MayBeEmpty(const Word& word) { return std::string(word.name) == "answers"; }

}  // namespace

const std::vector<Word>& Words() { return WORDS; }

// The name must match exactly and the row must share a bit with `front`, so a word meant for
// another front end is as unknown as a misspelt one. The pointer refers into the constant table
// and must not be freed.
const Word* FindWord(const std::string& name, unsigned front) {
  for (const Word& word : WORDS) {
    if ((word.fronts & front) != 0 && name == word.name) return &word;
  }
  return nullptr;
}

// Refuses an empty value before the word's own parser sees it, except where `MayBeEmpty` allows
// one. A value given to a flag is not noticed here; the caller has to refuse it, as
// `ReadPageWords` does.
std::string ApplyWord(const Word& word, const std::string& value, Settings& settings) {
  if (word.value != nullptr && value.empty() && !MayBeEmpty(word)) {
    return std::string("needs a value (") + word.value + ")";
  }
  return word.apply(value, settings);
}

// Depends on two words at once, so it belongs after all words are applied; run earlier, it would
// make their order matter.
std::string CheckTogether(const Settings& settings) {
  if (!settings.host.dumpAt.empty() && settings.host.dumpDir.empty()) {
    return "--dump-at needs --dump-frames";
  }
  return "";
}

// Stops at the first refusal, with the words before it already applied to `settings`.
std::string ReadPageWords(const std::vector<std::string>& words, Settings& settings) {
  std::set<std::string> seen;
  for (const std::string& text : words) {
    const std::size_t equals = text.find('=');
    // Only the first '=' separates, so a value may contain more of them. Without one, `substr`
    // takes the whole text as the name.
    const std::string name = text.substr(0, equals);
    const Word* word = FindWord(name, kPage);
    if (word == nullptr) return "unknown word '" + name + "'";
    // List words append while the others overwrite, so a repeated word would otherwise merge or
    // replace depending on its kind.
    if (!seen.insert(name).second) return name + ": given twice";
    if (word->value == nullptr) {
      // Tests for the sign, not the value: "mute=" is refused too. In the branch below, "answers"
      // alone is refused but "answers=" passes with an empty value.
      if (equals != std::string::npos) return name + ": takes no value ('" + text + "')";
    } else if (equals == std::string::npos) {
      return name + ": needs a value (" + name + "=" + word->value + ")";
    }
    const std::string value = equals == std::string::npos ? "" : text.substr(equals + 1);
    if (std::string reason = ApplyWord(*word, value, settings); !reason.empty()) {
      return name + ": " + reason;
    }
  }
  return CheckTogether(settings);
}

// Reads decimal, or hex after 0x; a leading zero does not mean octal, so "010" is 10. Failure is
// an exception, which callers must catch.
unsigned long ParseNumber(const std::string& text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = hex ? text.substr(2) : text;
  // `std::stoul` would skip leading blanks and accept a sign, wrapping "-1" to a huge value;
  // requiring a digit first rules these out.
  if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) {
    throw std::invalid_argument(text);
  }
  std::size_t used = 0;
  const unsigned long value = std::stoul(digits, &used, hex ? 16 : 10);
  // `std::stoul` stops quietly at the first foreign character: "12z" gives 12 with 2 of 3
  // characters used, and is refused here.
  if (used != digits.size()) throw std::invalid_argument(text);
  return value;
}

// Keeps empty items, so n commas give n + 1 items: "5,,7" yields "5", "" and "7". The number
// parsers then refuse the empty one.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    items.push_back(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

// Appends first and last of each item, a single number becoming a range of one: "5,10-20" adds (5,
// 5) and (10, 20). Ranges are neither sorted nor merged, and 0 is accepted, unlike in
// `ParseRetrace`.
std::string ParseRanges(const std::string& text,
                        std::vector<std::pair<uint32_t, uint32_t>>& ranges) {
  try {
    for (const std::string& item : SplitCommas(text)) {
      const std::size_t dash = item.find('-');
      const unsigned long first = ParseNumber(item.substr(0, dash));
      const unsigned long last =
          dash == std::string::npos ? first : ParseNumber(item.substr(dash + 1));
      // Bounding `last` bounds `first` as well, since `first` is not above it.
      if (first > last || last > 0xFFFFFFFFul) return "bad range '" + item + "'";
      ranges.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(last));
    }
  } catch (const std::exception&) {
    return "not a number in '" + text + "'";
  }
  return "";
}

// Accepts 1 to 0xFFFFFFFF and writes `retrace` only then. Zero, overflow and non-numbers all end
// in the same message.
std::string ParseRetrace(const std::string& text, uint32_t& retrace) {
  try {
    const unsigned long value = ParseNumber(text);
    if (value >= 1 && value <= 0xFFFFFFFFul) {
      retrace = static_cast<uint32_t>(value);
      return "";
    }
  } catch (const std::exception&) {
  }
  return "not a retrace number: '" + text + "'";
}

}  // namespace command_words
