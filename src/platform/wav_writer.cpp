/*
 * Streams interleaved 16-bit stereo samples to a file behind a 44-byte header, written once with a
 * zero length to reserve its place and again on closing with the counted length.
 */
#include "platform/wav_writer.h"

namespace pc::detail {
namespace {

// Shifts put the lowest byte first whatever the host's byte order: 0x12345678 goes out as 78 56 34
// 12.
void Put32(std::FILE* f, uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}
void Put16(std::FILE* f, uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}

void WriteHeader(std::FILE* f, int rate, uint32_t dataBytes) {
  constexpr uint16_t CHANNELS = 2, BITS = 16;
  std::fwrite("RIFF", 1, 4, f);
  // The size leaves out the first 8 of the 44 header bytes, hence 36.
  Put32(f, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, CHANNELS);
  Put32(f, static_cast<uint32_t>(rate));
  Put32(f, static_cast<uint32_t>(rate) * CHANNELS * BITS / 8);
  Put16(f, CHANNELS * BITS / 8);
  Put16(f, BITS);
  std::fwrite("data", 1, 4, f);
  Put32(f, dataBytes);
}

}  // namespace

bool WavWriter::Open(const std::string& path, int rate) {
  // A file still open gets its final sizes before its handle is replaced.
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  dataBytes_ = 0;
  rate_ = rate;
  WriteHeader(file_, rate, 0);
  return true;
}

void WavWriter::Append(const int16_t* frames, int count) {
  if (!file_) return;
  for (int i = 0; i < count * 2; ++i) Put16(file_, static_cast<uint16_t>(frames[i]));
  dataBytes_ += static_cast<uint32_t>(count) * 4;
}

void WavWriter::Close() {
  if (!file_) return;
  // The header's length is fixed, so rewriting it leaves the samples untouched.
  std::fseek(file_, 0, SEEK_SET);
  WriteHeader(file_, rate_, dataBytes_);
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace pc::detail
