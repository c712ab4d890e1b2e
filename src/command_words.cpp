#include "command_words.h"

#include <cctype>
#include <stdexcept>

namespace command_words {

unsigned long ParseNumber(const std::string& text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = hex ? text.substr(2) : text;
  if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) {
    throw std::invalid_argument(text);
  }
  std::size_t used = 0;
  const unsigned long value = std::stoul(digits, &used, hex ? 16 : 10);
  if (used != digits.size()) throw std::invalid_argument(text);
  return value;
}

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

std::string ParseRanges(const std::string& text,
                        std::vector<std::pair<uint32_t, uint32_t>>& ranges) {
  try {
    for (const std::string& item : SplitCommas(text)) {
      const std::size_t dash = item.find('-');
      const unsigned long first = ParseNumber(item.substr(0, dash));
      const unsigned long last =
          dash == std::string::npos ? first : ParseNumber(item.substr(dash + 1));
      if (first > last || last > 0xFFFFFFFFul) return "bad range '" + item + "'";
      ranges.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(last));
    }
  } catch (const std::exception&) {
    return "not a number in '" + text + "'";
  }
  return "";
}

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
