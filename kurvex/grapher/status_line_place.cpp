// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_line_place.h"

namespace kurvex {
namespace {

constexpr int kHeight = 20;
constexpr int kGapBelowPages = 4;

}  // namespace

Rect StatusLinePlace(const Layout& layout) {
    const int left = layout.equationLabel.left;
    const int top = layout.pageControl.top + layout.pageControl.height + kGapBelowPages;
    // The width leaves the label's left margin on both sides, so a left of 8 in an 800-wide window
    // gives 784.
    return {left, top, layout.windowWidth - 2 * left, kHeight};
}

}  // namespace kurvex
