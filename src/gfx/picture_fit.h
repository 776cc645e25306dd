// Fitting a picture into the terminal window with the 4:3 shape of the EGA screen the charts are
// drawn for.
#pragma once

#include "gfx/indexed_image.h"

namespace vantrel::gfx {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The largest rectangle of shape 4:3 (in the area's own units, given how wide one unit is
// against how tall: unitAspect = unit width / unit height) that fits in width by height,
// centred. Empty when the area is.
Rect fitFourByThree(int width, int height, double unitAspect = 1.0);

// Resamples to width by height pixels, colours kept. Growing repeats pixels; where several
// source pixels fall on one, the most frequent colour other than 0 wins (0 only when all are 0),
// so that one-pixel lines on a dark ground survive shrinking.
IndexedImage scalePicture(const IndexedImage& image, int width, int height);
// The picture resampled to the 4:3 shape of the EGA screen it is drawn for, at its own width:
// as a person saw it (640 by 350 becomes 640 by 480).
IndexedImage asDisplayed(const IndexedImage& picture);

// The smallest rectangle holding every pixel in which two pictures of one size differ; empty
// when they are alike (or differ in size).
Rect changedRect(const IndexedImage& before, const IndexedImage& after);
// The part `area` of the picture (held inside it), colours kept.
IndexedImage cropPicture(const IndexedImage& image, Rect area);

}  // namespace vantrel::gfx
