// Where the window host draws the picture inside its window.
#pragma once

namespace pc::detail {

struct PictureRect {
  int x, y, width, height;
};

// The 4:3 area the picture fills in an output of the given size (in pixels): 320N x 240N for
// the largest whole N that fits, centred, the rest black; a smaller output gets the largest 4:3
// rectangle it holds. 320x200 and 320x400 pictures alike are stretched to this area.
PictureRect PictureArea(int outputWidth, int outputHeight);

}  // namespace pc::detail
