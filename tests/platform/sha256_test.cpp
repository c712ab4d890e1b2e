// SPDX-License-Identifier: MIT
// SHA-256 against the FIPS 180-4 example messages, fed whole and in uneven pieces (the
// picture hashes feed the indices and then the DAC).
#include "platform/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Example {
  std::string message;
  const char* digest;
};

const Example EXAMPLES[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, FipsExamplesWholeAndInPieces) {
  for (const Example& e : EXAMPLES) {
    pc::detail::Sha256 whole;
    whole.Update(reinterpret_cast<const uint8_t*>(e.message.data()), e.message.size());
    EXPECT_EQ(whole.FinishHex(), e.digest) << e.message.size();
    pc::detail::Sha256 pieces;
    std::size_t at = 0;
    for (std::size_t n = 1; at < e.message.size(); n = n * 3 % 127 + 1) {
      const std::size_t take = std::min(n, e.message.size() - at);
      pieces.Update(reinterpret_cast<const uint8_t*>(e.message.data()) + at, take);
      at += take;
    }
    EXPECT_EQ(pieces.FinishHex(), e.digest) << e.message.size();
  }
}

}  // namespace
