// A minimal RIFF/WAVE writer for 16-bit stereo PCM.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace pc::detail {

class WavWriter {
 public:
  ~WavWriter() { Close(); }
  bool Open(const std::string& path, int rate);
  bool IsOpen() const { return file_ != nullptr; }
  void Append(const int16_t* frames, int count);  // interleaved left, right
  void Close();  // writes the final sizes into the header

 private:
  std::FILE* file_ = nullptr;
  uint32_t dataBytes_ = 0;
  int rate_ = 44100;
};

}  // namespace pc::detail
