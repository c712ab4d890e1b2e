// SPDX-License-Identifier: MIT
// The words the program is told how to run with: the command line's options and the web page's
// query parameters are the same words with the same meanings ("--start-at E" natively,
// "start-at=E" in the page). One table holds every word, what it takes and what it sets; the
// command line (CLI11 in main.cpp) and the page (web_main.cpp) only differ in how the words are
// written and in the few words that make sense on one side only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc.h"

namespace command_words {

// What the words set.
struct Settings {
  pc::HostOptions host;
  // The dialogue's lines, each ending in a newline (the page's `answers`); none given: the
  // host's own console (natively standard input).
  std::optional<std::string> answers;
};

// Where a word can be given.
enum Fronts : unsigned { kCommandLine = 1, kPage = 2, kBoth = kCommandLine | kPage };

struct Word {
  const char* name;   // without the command line's "--"
  const char* value;  // what its value looks like ("R:B[,R:B...]"); nullptr: a flag, no value
  const char* help;
  unsigned fronts;
  // Sets what the word means from its value ("" for a flag): "" or the one-line reason why
  // the value is refused.
  std::string (*apply)(const std::string& value, Settings& settings);
};

// Every word, in the order the help lists them.
const std::vector<Word>& Words();
const Word* FindWord(const std::string& name, unsigned front);
// What `word` with this value means (an empty value is refused where a value is needed): "" or
// the one-line reason.
std::string ApplyWord(const Word& word, const std::string& value, Settings& settings);

// What the words mean together, once all are read: "" or the one-line reason.
std::string CheckTogether(const Settings& settings);

// The page's words, each "name" (a flag) or "name=value", already decoded from the address:
// fills settings; "" or the one-line reason for the first word refused (an unknown word, a flag
// with a value, a word without its value or given twice, a value refused).
std::string ReadPageWords(const std::vector<std::string>& words, Settings& settings);

// A whole number, decimal or 0x hex (a leading 0 is no octal prefix); throws
// std::invalid_argument (or std::out_of_range).
unsigned long ParseNumber(const std::string& text);
std::vector<std::string> SplitCommas(const std::string& text);
// "5,10-20" appended to `ranges` as [first, last] pairs; "" or a one-line reason.
std::string ParseRanges(const std::string& text,
                        std::vector<std::pair<uint32_t, uint32_t>>& ranges);
// A retrace number from 1 on; "" or a one-line reason.
std::string ParseRetrace(const std::string& text, uint32_t& retrace);

}  // namespace command_words
