// SPDX-License-Identifier: MIT
// The S3M module the program carries and writes to "swaps3m" at every start.
#pragma once

#include <cstddef>
#include <cstdint>

extern const unsigned char asset_module_s3m[];
extern const unsigned long asset_module_s3m_size;

namespace driver {

inline constexpr std::size_t MODULE_SIZE = 14224;
inline constexpr const char* MODULE_FILE_NAME = "swaps3m";
// The module's bytes (assets/module.s3m, built in).
inline const uint8_t* const EmbeddedModule = asset_module_s3m;

}  // namespace driver
