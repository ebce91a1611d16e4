// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include <algorithm>

#include "rounding.h"

namespace kurvex {
namespace {

// Height of the top band that holds both rows of controls; the page control starts right below it.
constexpr int kBandHeight = 78;
constexpr int kFirstRowTop = 14;
constexpr int kHighLabelTop = 21;
constexpr int kSecondRowEditTop = 45;
constexpr int kSecondRowLabelTop = 49;
constexpr int kEditHeight = 24;
constexpr int kButtonWidth = 37;
constexpr int kButtonHeight = 26;
constexpr int kLabelHeight = 17;
constexpr int kRadioGroupWidth = 70;
constexpr int kRadioGroupHeight = 51;
constexpr int kEquationLabelLeft = 8;
// LayOutPages writes the same 108 as a literal for the page control and the image, so those
// heights and PictureHeight change only together.
constexpr int kPageAreaMargin = 108;  // the band and the window's frame

Rect Label(int left, int top, int width) {
    return {left, top, width, kLabelHeight};
}
Rect Edit(int left, int top, int width) {
    return {left, top, width, kEditHeight};
}

// Each control is placed from the right edge of one already placed, with a 2-pixel gap, so the
// statement order matters. For w = 1000 and the default widths: edit 80..500, Go 502..539, Clear
// 541..578, Exit 580..617, radio group 930..1000, Low X label 619..664, High X label 770..820, Low
// X edit 666..770, High X edit 822..928.
void LayOutFirstRow(Layout& l, const MeasuredWidths& m) {
    const int w = l.windowWidth;
    l.equationLabel = Label(kEquationLabelLeft, kFirstRowTop, m.equationLabel);
    const int editLeft = l.equationLabel.right() + 2;
    l.equationEdit = Edit(editLeft, kFirstRowTop, w / 2 - editLeft);
    l.goButton = {w / 2 + 2, kFirstRowTop, kButtonWidth, kButtonHeight};
    l.clearButton = {l.goButton.right() + 2, kFirstRowTop, kButtonWidth, kButtonHeight};
    l.exitButton = {l.clearButton.right() + 2, kFirstRowTop, kButtonWidth, kButtonHeight};
    // The radio group is pinned to the right edge before the limit boxes, because the High X
    // edit's width is measured back from its left.
    l.piRadioGroup = {w - kRadioGroupWidth, kFirstRowTop, kRadioGroupWidth, kRadioGroupHeight};
    l.lowLimLabel = Label(l.exitButton.right() + 2, kFirstRowTop, m.lowLimLabel);
    // Sits at 21 rather than 14. Offset from the Low X label's left by half of what lies between
    // Exit's right and 80 short of the edge: 619 + (1000 − 80 − 617) / 2 = 770, with integer
    // division.
    l.highLimLabel = Label(l.lowLimLabel.left + (w - 80 - l.exitButton.right()) / 2, kHighLabelTop,
                           m.highLimLabel);
    // Fills the gap between the two limit labels, so its width follows their measured widths;
    // LayOutSecondRow copies this width, so the first row must be laid out first.
    l.lowLimEdit = Edit(l.lowLimLabel.right() + 2, kFirstRowTop,
                        l.highLimLabel.left - l.lowLimLabel.right() - 2);
    const int highLeft = l.highLimLabel.right() + 2;
    l.highLimEdit = Edit(highLeft, kFirstRowTop, l.piRadioGroup.left - highLeft - 2);
}

void LayOutSecondRow(Layout& l, const MeasuredWidths& m) {
    l.specXLabel = Label(l.equationLabel.left, kSecondRowLabelTop, m.specXLabel);
    l.specXEdit = Edit(l.equationEdit.left, kSecondRowEditTop, l.lowLimEdit.width);
    l.specYLabel = Label(l.specXEdit.right() + 2, kSecondRowLabelTop, m.specYLabel);
    // What is left after 72 pixels, everything up to the Y label and two label widths (both taken
    // from maxXLabel), shared by three edits of t / 3 − 4 each; for w = 1000, t = 1000 − 72 − 236
    // − 80 = 612, so each edit is 200 wide.
    const int t = l.windowWidth - 72 - l.specYLabel.right() - 2 * m.maxXLabel;
    l.specYEdit = Edit(l.specYLabel.right() + 2, kSecondRowEditTop, t / 3 - 4);
    const int outputWidth = l.specYEdit.width;
    l.maxXLabel = Label(l.specYEdit.right() + 2, kSecondRowLabelTop, m.maxXLabel);
    l.maxXEdit = Edit(l.maxXLabel.right() + 2, kSecondRowEditTop, outputWidth);
    l.maxYLabel = Label(l.maxXEdit.right() + 2, kSecondRowLabelTop, m.maxYLabel);
    l.maxYEdit = Edit(l.maxYLabel.right() + 2, kSecondRowEditTop, outputWidth);
}

void LayOutPages(Layout& l) {
    const int w = l.windowWidth, h = l.windowHeight;
    // Only groupBox and pageControl are offset in the window; the other page rects all start at 0,
    // 0.
    l.groupBox = {0, 0, w, kBandHeight};
    l.pageControl = {0, kBandHeight, w, h - 108};
    l.image = {0, 0, w, h - 108};
    l.helpSheet = {0, 0, w, h - 118};
    l.tableSheet = {0, 0, w - 50, h - 108};
    l.tableGrid = {0, 0, w - 50, h - 108};
    l.helpMemo = {0, 0, w - 50, h - 158};
    l.tableColumnWidth = w / 2;
}

}  // namespace

Layout FormCreateLayout(int screenWidth, int screenHeight, const MeasuredWidths& widths) {
    Layout l;
    // For a 1920-pixel screen: 1920 × 0.99 = 1900.8, giving a window 1901 wide.
    l.windowWidth = static_cast<int>(Round(static_cast<long double>(screenWidth) * 0.99L));
    // The height is the screen's, unscaled.
    l.windowHeight = screenHeight;
    LayOutFirstRow(l, widths);
    LayOutSecondRow(l, widths);
    LayOutPages(l);
    return l;
}

// Never below 1, even when the window is no taller than the margin; a 1080-pixel window gives 972.
int PictureHeight(const Layout& layout) {
    return std::max(1, layout.windowHeight - kPageAreaMargin);
}

}  // namespace kurvex
