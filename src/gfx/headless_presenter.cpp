// A presenter that keeps what it was shown.
#include "gfx/headless_presenter.h"

#include "gfx/picture_fit.h"
#include "gfx/png_writer.h"
#include "platform/io_result.h"

namespace vantrel::gfx {

void HeadlessPresenter::show(const IndexedImage& picture) {
    // A picture shown again after clear() is stored again even if identical, because it went up
    // anew.
    if (!showing_ || frames_.empty() || !(frames_.back() == picture)) frames_.push_back(picture);
    showing_ = true;
    ++shows_;
}

void HeadlessPresenter::clear() {
    showing_ = false;
    ++clears_;
}

bool HeadlessPresenter::writePng(const std::string& path, bool fourByThree) const {
    if (frames_.empty()) return false;
    const platform::IoResult written =
        gfx::writePng(path, fourByThree ? asDisplayed(frames_.back()) : frames_.back());
    // A picture kept for a test is no command's file work: its failure is the answer alone.
    return written.ok();
}

}  // namespace vantrel::gfx
