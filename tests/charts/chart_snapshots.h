// PNG snapshots of charts to look at (build/chart-snapshots/), and the ink of one colour.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "gfx/headless_presenter.h"
#include "gfx/picture_fit.h"
#include "gfx/png_writer.h"

namespace vantrel::test {

inline const std::string kSnapshots = std::string(VANTREL_BUILD_DIR) + "/chart-snapshots/";

inline int ink(const gfx::IndexedImage& image, int colour) {
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), colour));
}

// The picture as a person sees it (stretched to 4:3) in build/chart-snapshots/NAME.png.
inline void snapshot(const gfx::IndexedImage& image, const std::string& name) {
    std::filesystem::create_directories(kSnapshots);
    EXPECT_TRUE(gfx::writePng(kSnapshots + name + ".png", gfx::asDisplayed(image)));
}

}  // namespace vantrel::test
