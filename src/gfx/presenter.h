// Shows a picture: in the terminal (kitty graphics, sixels or Unicode symbols) or kept in
// memory for tests.
#pragma once

#include "gfx/indexed_image.h"

namespace vantrel::gfx {

class Presenter {
  public:
    virtual ~Presenter() = default;
    // Shows the picture now, scaled to the terminal keeping the 4:3 shape of the EGA screen the
    // charts are drawn for. A presenter may skip sending a frame identical to the one shown last.
    virtual void show(const IndexedImage& picture) = 0;
    // Takes the picture off the screen, so that text can be drawn again.
    virtual void clear() = 0;
};

}  // namespace vantrel::gfx
