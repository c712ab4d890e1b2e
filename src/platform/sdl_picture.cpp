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
  for (SizedTexture* texture : {&source_, &rowsTexture_, &scanLines_}) texture->Destroy();
}

bool SdlPicture::SetPicture(const uint32_t* argb, int width, int height) {
  if (width <= 0 || height <= 0 || width > maxTextureWidth_ || height > maxTextureHeight_) {
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(width) * height;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(uint32_t);
  if (format_ == SDL_PIXELFORMAT_ABGR8888) {
    incoming_.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
      const uint32_t p = argb[i];
      incoming_[i] = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
    }
    argb = incoming_.data();
  }
  // The rows that differ from the last picture's (all of them at a new size): only they are
  // uploaded and scaled again.
  int first = 0, last = height - 1;
  if (source_.Fits(width, height) && argb_.size() == size) {
    first = height;
    last = -1;
    for (int y = 0; y < height; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * width;
      if (std::memcmp(argb_.data() + at, argb + at, rowBytes) == 0) continue;
      stale_[static_cast<std::size_t>(y)] = 1;
      first = std::min(first, y);
      last = y;
    }
    if (last < 0) return true;
  } else {
    if (!source_.Make(renderer_, format_, width, height, SDL_TEXTUREACCESS_STREAMING)) return false;
    stale_.assign(static_cast<std::size_t>(height), 1);
    rowsSourceWidth_ = rowsSourceHeight_ = 0;  // the rows are planned again
  }
  argb_.assign(argb, argb + size);
  width_ = width;
  height_ = height;
  const SDL_Rect band{0, first, width, last - first + 1};
  return SDL_UpdateTexture(source_.texture, &band,
                           argb_.data() + static_cast<std::size_t>(first) * width,
                           static_cast<int>(rowBytes)) == 0;
}

bool SdlPicture::Draw(const PictureLayout& layout) {
  if (!source_.texture || layout.area.width <= 0 || layout.area.height <= 0) return false;
  if (!layout.linear || !DrawScaledRows(layout)) {
    const SDL_Rect target{layout.area.x, layout.area.y, layout.area.width, layout.area.height};
    if (SDL_RenderCopy(renderer_, source_.texture, nullptr, &target) != 0) return false;
  }
  if (!layout.crtRows.empty()) DrawScanLines(layout);
  return true;
}

// The area at its own size: each run of its rows copied from the row it shows, then one copy
// onto the area, every output pixel one texel.
bool SdlPicture::DrawScaledRows(const PictureLayout& layout) {
  const PictureRect& area = layout.area;
  const bool planned = rowsTexture_.Fits(area.width, area.height) && rowsSourceWidth_ == width_ &&
                       rowsSourceHeight_ == height_ && rowsPrescaleX_ == layout.prescaleX &&
                       rowsPrescaleY_ == layout.prescaleY;
  if (!planned) {
    rowsTexture_.Destroy();
    if (area.width > maxTextureWidth_ || area.height > maxTextureHeight_) return false;
    columnSamples_ = SampleAxis(area.width, width_, layout.prescaleX, true);
    rowSamples_ = SampleAxis(area.height, height_, layout.prescaleY, true);
    PlanScaledRows(rowSamples_, height_, rows_);
    rowBlends_.clear();
    for (std::size_t y = 0; y < rowSamples_.size(); ++y) {
      if (rowSamples_[y].nextShare != 0) rowBlends_.push_back(static_cast<int>(y));
    }
    rowsSourceWidth_ = width_;
    rowsSourceHeight_ = height_;
    rowsPrescaleX_ = layout.prescaleX;
    rowsPrescaleY_ = layout.prescaleY;
    if (!rowsTexture_.Make(renderer_, format_, area.width, area.height,
                           SDL_TEXTUREACCESS_STREAMING)) {
      return false;
    }
  }
  // The area's rows that show a stale row, as one band.
  auto staleRow = [this](int row) {
    if (row < height_) return stale_[static_cast<std::size_t>(row)] != 0;
    const AxisSample& sample = rowSamples_[static_cast<std::size_t>(rowBlends_[row - height_])];
    return stale_[sample.source] != 0 || stale_[sample.source + 1u] != 0;
  };
  int top = area.height, bottom = 0;
  for (const ScaledRows::Run& run : rows_.runs) {
    if (!planned || staleRow(run.row)) {
      top = std::min(top, run.firstRow);
      bottom = std::max(bottom, run.firstRow + run.rows);
    }
  }
  if (top < bottom) {
    FillScaledRows(argb_.data(), width_, height_, columnSamples_, rowSamples_, rows_,
                   planned ? stale_.data() : nullptr);
    const SDL_Rect band{0, top, area.width, bottom - top};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(rowsTexture_.texture, &band, &pixels, &pitch) != 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(rows_.width) * sizeof(uint32_t);
    for (const ScaledRows::Run& run : rows_.runs) {
      const uint32_t* row = rows_.pixels.data() + static_cast<std::size_t>(run.row) * rows_.width;
      for (int y = std::max(top, run.firstRow); y < std::min(bottom, run.firstRow + run.rows);
           ++y) {
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y - top) * pitch,
                    row, rowBytes);
      }
    }
    SDL_UnlockTexture(rowsTexture_.texture);
  }
  std::fill(stale_.begin(), stale_.end(), uint8_t{0});
  const SDL_Rect target{area.x, area.y, area.width, area.height};
  return SDL_RenderCopy(renderer_, rowsTexture_.texture, nullptr, &target) == 0;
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
