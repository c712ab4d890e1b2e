// SPDX-License-Identifier: MIT
// Text between the program's UTF-8 and the UTF-16 of Windows' wide-character API, through which
// file names and console input that are not ASCII arrive whole.
#pragma once

#include <string>
#include <string_view>

namespace pc::detail {

std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

}  // namespace pc::detail
