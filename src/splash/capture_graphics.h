// Graphics that write every picture shown into a file as binary PPM frames (P6), one after
// another, instead of showing it: how the viewer's runs are checked without a terminal.
#pragma once

#include <cstdio>
#include <string>

#include "splash/viewer_graphics.h"

namespace vantrel {

// Appends one P6 frame of the picture's colours to `out`.
void WritePpmFrame(std::FILE* out, const gfx::IndexedImage& picture);

class CaptureGraphics : public ViewerGraphics, private gfx::Presenter {
  public:
    explicit CaptureGraphics(std::string path) : path_(std::move(path)) {}
    ~CaptureGraphics() override;

    bool makeAvailable(std::string&) override { return true; }
    // Creates (or empties) the capture file; nullptr when it cannot be created.
    gfx::Presenter* start() override;
    void close() override;

  private:
    void show(const gfx::IndexedImage& picture) override;
    void clear() override {}

    std::string path_;
    std::FILE* file_ = nullptr;
};

}  // namespace vantrel
