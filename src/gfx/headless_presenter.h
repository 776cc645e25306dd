// A presenter that keeps what it was shown, for tests and for writing PNG files.
#pragma once

#include <string>
#include <vector>

#include "gfx/indexed_image.h"
#include "gfx/presenter.h"

namespace vantrel::gfx {

class HeadlessPresenter : public Presenter {
  public:
    // Every picture shown is kept, identical ones after each other once.
    void show(const IndexedImage& picture) override;
    void clear() override;

    const std::vector<IndexedImage>& frames() const { return frames_; }
    bool showing() const { return showing_; }  // a picture is up (shown, not cleared since)
    int clears() const { return clears_; }
    int shows() const { return shows_; }  // every call of show, a repeated picture included
    const IndexedImage& last() const { return frames_.back(); }

    // Writes the last picture shown; with fourByThree its pixels are resampled to the display's
    // shape (640 by 350 becomes 640 by 480), as a person saw it.
    bool writePng(const std::string& path, bool fourByThree = false) const;

  private:
    std::vector<IndexedImage> frames_;
    bool showing_ = false;
    int clears_ = 0;
    int shows_ = 0;
};

}  // namespace vantrel::gfx
