// The words of the command line that the program and the web page share: numbers (decimal or
// 0x hex), comma lists and retrace ranges ("5,10-20").
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace command_words {

// A whole number, decimal or 0x hex; throws std::invalid_argument (or std::out_of_range).
unsigned long ParseNumber(const std::string& text);
std::vector<std::string> SplitCommas(const std::string& text);
// "5,10-20" appended to `ranges` as [first, last] pairs; "" or a one-line reason.
std::string ParseRanges(const std::string& text,
                        std::vector<std::pair<uint32_t, uint32_t>>& ranges);
// A retrace number from 1 on; "" or a one-line reason.
std::string ParseRetrace(const std::string& text, uint32_t& retrace);

}  // namespace command_words
