// SPDX-License-Identifier: MIT
#include "platform/sdl_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace pc {

bool SdlPicture::SizedTexture::Make(SDL_Renderer* renderer, Uint32 format, int w, int h,
                                    SDL_TextureAccess access) {
  Destroy();
  texture = SDL_CreateTexture(renderer, format, access, w, h);
  if (!texture) return false;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  // Every pixel opaque: copied, not blended with what is under it.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  width = w;
  height = h;
  return true;
}

void SdlPicture::SizedTexture::Destroy() {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
  width = height = 0;
}

SdlPicture::SdlPicture(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // 0 means no limit.
  maxTextureWidth_ = info.max_texture_width > 0 ? info.max_texture_width : MAX_PRESCALED_SIDE;
  maxTextureHeight_ = info.max_texture_height > 0 ? info.max_texture_height : MAX_PRESCALED_SIDE;
  // Red, green, blue, alpha bytes in memory where the renderer takes them: OpenGL's own order,
  // which a software OpenGL stores without converting each pixel as it is uploaded.
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) format_ = SDL_PIXELFORMAT_ABGR8888;
  }
}

SdlPicture::~SdlPicture() {
  for (SizedTexture* texture : {&source_, &scaledTexture_, &scanLines_}) texture->Destroy();
}

bool SdlPicture::SetPicture(const uint8_t* indices, const uint32_t* colours, int width,
                            int height) {
  if (width <= 0 || height <= 0 || width > maxTextureWidth_ || height > maxTextureHeight_) {
    return false;
  }
  // The colours in the textures' byte order, then every pixel through them once.
  uint32_t shown[256];
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = colours[i];
    shown[i] = format_ == SDL_PIXELFORMAT_ABGR8888
                   ? (c & 0xFF00FF00u) | (c >> 16 & 0xFFu) | (c & 0xFFu) << 16
                   : c;
  }
  const std::size_t size = static_cast<std::size_t>(width) * height;
  picture_.resize(size);
  for (std::size_t i = 0; i < size; ++i) picture_[i] = shown[indices[i]];
  width_ = width;
  height_ = height;
  return true;
}

bool SdlPicture::Draw(const PictureLayout& layout) {
  if (picture_.empty() || layout.area.width <= 0 || layout.area.height <= 0) return false;
  const SDL_Rect target{layout.area.x, layout.area.y, layout.area.width, layout.area.height};
  SDL_Texture* texture = layout.linear ? ScaledTexture(layout) : nullptr;
  if (!texture) texture = SourceTexture();
  if (!texture || SDL_RenderCopy(renderer_, texture, nullptr, &target) != 0) return false;
  if (!layout.crtRows.empty()) DrawScanLines(layout);
  return true;
}

// The picture at its own size, its rows that differ from what the texture holds uploaded.
SDL_Texture* SdlPicture::SourceTexture() {
  if (!source_.Fits(width_, height_)) {
    if (!source_.Make(renderer_, format_, width_, height_, SDL_TEXTUREACCESS_STREAMING)) {
      return nullptr;
    }
    sourceHeld_.clear();  // all of it to upload
  }
  const RowBand band = TakeChangedRows(sourceHeld_, picture_.data(), width_, height_);
  if (band.top >= band.bottom) return source_.texture;
  const SDL_Rect rows{0, band.top, width_, band.bottom - band.top};
  if (SDL_UpdateTexture(source_.texture, &rows,
                        picture_.data() + static_cast<std::size_t>(band.top) * width_,
                        width_ * static_cast<int>(sizeof(uint32_t))) != 0) {
    source_.Destroy();
    return nullptr;
  }
  return source_.texture;
}

// The area at its own size, or that over a whole number of equal columns or rows, copied 1:1 or
// stretched by those numbers: its rows made again where the picture changed, uploaded as one
// band.
SDL_Texture* SdlPicture::ScaledTexture(const PictureLayout& layout) {
  const PictureRect& area = layout.area;
  if (area.height > maxTextureHeight_) return nullptr;
  ScaledArea::Band band = scaled_.Update(picture_.data(), width_, height_, layout);
  const int width = scaled_.width(), height = scaled_.height();
  if (width <= 0 || width > maxTextureWidth_) return nullptr;
  if (!scaledTexture_.Fits(width, height)) {
    if (!scaledTexture_.Make(renderer_, format_, width, height, SDL_TEXTUREACCESS_STREAMING)) {
      return nullptr;
    }
    band = {0, height};
  }
  if (band.top < band.bottom) {
    const SDL_Rect rows{0, band.top, width, band.bottom - band.top};
    if (SDL_UpdateTexture(scaledTexture_.texture, &rows,
                          scaled_.pixels() + static_cast<std::size_t>(band.top) * width,
                          width * static_cast<int>(sizeof(uint32_t))) != 0) {
      scaledTexture_.Destroy();
      return nullptr;
    }
  }
  return scaledTexture_.texture;
}

// The scan lines as a texture one pixel wide and as high as the area (kept while they stay),
// drawn stretched across it and multiplied into the picture.
bool SdlPicture::DrawScanLines(const PictureLayout& layout) {
  if (!scanLines_.texture || layout.crtRows != scanLineRows_) {
    scanLineRows_ = layout.crtRows;
    const int height = static_cast<int>(scanLineRows_.size());
    if (height > maxTextureHeight_ || !scanLines_.Make(renderer_, SDL_PIXELFORMAT_ARGB8888, 1,
                                                       height, SDL_TEXTUREACCESS_STATIC)) {
      scanLines_.Destroy();
      return false;
    }
    std::vector<uint32_t> pixels(scanLineRows_.size());
    for (std::size_t y = 0; y < pixels.size(); ++y) {
      pixels[y] = 0xFF000000u | scanLineRows_[y] * 0x010101u;
    }
    SDL_SetTextureBlendMode(scanLines_.texture, SDL_BLENDMODE_MOD);
    if (SDL_UpdateTexture(scanLines_.texture, nullptr, pixels.data(),
                          static_cast<int>(sizeof(uint32_t))) != 0) {
      scanLines_.Destroy();
      return false;
    }
  }
  const SDL_Rect target{layout.area.x, layout.area.y, layout.area.width, layout.area.height};
  return SDL_RenderCopy(renderer_, scanLines_.texture, nullptr, &target) == 0;
}

}  // namespace pc
