// SPDX-License-Identifier: MIT
// Reading video files back in the tests: FFmpeg's command-line tools, ffprobe for the facts and
// ffmpeg to decode.
#pragma once

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace video_testing {

// Only standard output is collected, so a caller that wants error messages as well adds 2>&1 to
// the command. The exit status is dropped, and a pipe that cannot be opened gives the same empty
// string as a command that prints nothing.
inline std::string Capture(const std::string& command) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[65536];
  // Appending by count keeps zero bytes, which raw pictures and sound contain.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// ffprobe's key=value facts of one stream ("v:0" or "a:0").
inline std::map<std::string, std::string> Probe(const std::string& file,
                                                const std::string& stream) {
  // Without -count_frames, ffprobe would not read through the stream to fill in nb_read_frames.
  const std::string out = Capture("ffprobe -v error -count_frames -select_streams " + stream +
                                  " -show_entries stream=codec_name,profile,width,height,pix_fmt,"
                                  "r_frame_rate,sample_aspect_ratio,nb_read_frames,sample_rate,"
                                  "channels,color_space -of default=noprint_wrappers=1 '" +
                                  file + "'");
  std::map<std::string, std::string> facts;
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(start, end - start);
    // The split is at the first equals sign: "width=320" becomes facts["width"] = "320". Lines
    // without one are skipped.
    if (const std::size_t eq = line.find('='); eq != std::string::npos) {
      facts[line.substr(0, eq)] = line.substr(eq + 1);
    }
    start = end + 1;
  }
  return facts;
}

inline std::vector<uint8_t> DecodeRgb(const std::string& file) {
  const std::string out =
      Capture("ffmpeg -v error -i '" + file + "' -map 0:v -f rawvideo -pix_fmt rgb24 -");
  return {out.begin(), out.end()};
}

inline std::vector<int16_t> DecodeSound(const std::string& file) {
  const std::string out = Capture("ffmpeg -v error -i '" + file + "' -map 0:a -f s16le -");
  // Two bytes make one sample, with left and right interleaved for stereo; an odd last byte is
  // dropped.
  std::vector<int16_t> samples(out.size() / 2);
  std::memcpy(samples.data(), out.data(), samples.size() * 2);
  return samples;
}

// The decoded frames with these indices (in increasing order), as RGB one after the other.
inline std::vector<uint8_t> DecodeRgbFrames(const std::string& file,
                                            const std::vector<int>& frames) {
  std::string select;
  // Frames 39 and 699 give eq(n\,39)+eq(n\,699), a sum that is nonzero on either frame. The
  // backslash keeps the comma from ending the filter.
  for (const int k : frames)
    select += (select.empty() ? "" : "+") + std::string("eq(n\\,") + std::to_string(k) + ")";
  // Passthrough stops ffmpeg from repeating frames to fill the gaps that select leaves.
  const std::string out =
      Capture("ffmpeg -v error -i '" + file + "' -map 0:v -vf \"select=" + select +
              "\" -fps_mode passthrough -f rawvideo -pix_fmt rgb24 -");
  return {out.begin(), out.end()};
}

// Top-level MP4 boxes in file order.
inline std::vector<std::string> Boxes(const std::vector<unsigned char>& bytes) {
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at + 8 <= bytes.size()) {
    uint64_t size =
        (uint64_t{bytes[at]} << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    names.emplace_back(bytes.begin() + at + 4, bytes.begin() + at + 8);
    // A size of 1 means the real size is the 64-bit big-endian number after the name.
    if (size == 1 && at + 16 <= bytes.size()) {
      size = 0;
      for (int i = 0; i < 8; ++i) size = size << 8 | bytes[at + 8 + i];
    }
    // A size below the 8-byte header, including 0 for a box that runs to the end of the file, ends
    // the walk with its name already listed; adding 0 would loop forever.
    if (size < 8) break;
    at += size;
  }
  return names;
}

}  // namespace video_testing
