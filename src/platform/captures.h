// Host captures (the window's hotkeys): files in a captures/ folder of the current directory,
// made when needed, with numbered names that never overwrite one another.
#pragma once

#include <string>

namespace pc::detail {

// "captures/demo_NNNN.<extension>" with the first number that no capture of any kind has yet
// (any entry takes a number, a link too), made as a new empty file for the capture to write;
// empty with a one-line reason when the folder or the file cannot be made.
std::string NextCapturePath(const std::string& extension, std::string& error);

}  // namespace pc::detail
