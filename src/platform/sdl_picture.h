// SPDX-License-Identifier: MIT
// Draws the scanned-out picture (already through its palette) into an SDL renderer's output at
// its layout: nearest-neighbour stretches straight from the picture's own texture; the linear
// scalings (sharp, the CRT look's base) copy a texture of the area's own height made from the
// picture's scaled rows, where the picture changed only, and as wide as the area or narrower by
// the whole number of equal output columns each of its columns makes (stretched across by
// nearest neighbour: the same pixels for a smaller texture to upload and read). A render-target
// pass and a linear filter would cost a software renderer such as a display without a GPU
// several times as much. The CRT look's scan lines are multiplied over them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/scaled_rows.h"
#include "platform/window_layout.h"

namespace pc {

class SdlPicture {
 public:
  explicit SdlPicture(SDL_Renderer* renderer);
  ~SdlPicture();
  SdlPicture(const SdlPicture&) = delete;
  SdlPicture& operator=(const SdlPicture&) = delete;

  // A new picture: width x height palette indices and the 256 colours they stand for
  // (0xAARRGGBB), drawn by the next Draw (which uploads only the rows that differ from what the
  // textures hold).
  bool SetPicture(const uint8_t* indices, const uint32_t* colours, int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Draws the last picture at the layout (made for its size). False if nothing could be drawn.
  bool Draw(const PictureLayout& layout);

 private:
  // A texture and its size.
  struct SizedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;

    bool Fits(int w, int h) const { return texture && width == w && height == h; }
    bool Make(SDL_Renderer* renderer, Uint32 format, int w, int h, SDL_TextureAccess access);
    void Destroy();
  };

  SDL_Texture* SourceTexture();
  SDL_Texture* ScaledTexture(const PictureLayout& layout);
  bool DrawScanLines(const PictureLayout& layout);

  SDL_Renderer* renderer_;
  int maxTextureWidth_ = 0, maxTextureHeight_ = 0;
  Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;  // of the picture's textures
  std::vector<uint32_t> picture_;             // the last picture, in that format
  int width_ = 0, height_ = 0;
  SizedTexture source_;               // the picture at its own size (nearest, integer)
  std::vector<uint32_t> sourceHeld_;  // what source_ holds
  ScaledArea scaled_;                 // the linear scalings' area
  SizedTexture scaledTexture_;        // and its texture

  SizedTexture scanLines_;             // --crt: one pixel wide, as high as the area
  std::vector<uint8_t> scanLineRows_;  // the brightness of each of its rows
};

}  // namespace pc
