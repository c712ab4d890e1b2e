// SPDX-License-Identifier: MIT
// SHA-256 (FIPS 180-4), for the picture hashes a run can record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pc::detail {

class Sha256 {
 public:
  Sha256();
  void Update(const uint8_t* data, std::size_t size);
  // The digest of everything added; the object is spent afterwards.
  std::array<uint8_t, 32> Finish();
  // The digest as 64 lower-case hex digits.
  std::string FinishHex();

 private:
  void Block(const uint8_t* block);

  std::array<uint32_t, 8> state_;
  std::array<uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  uint64_t length_ = 0;  // bytes
};

}  // namespace pc::detail
