/*
 * Works out, without touching a window, how far the message dialog grows and where its parts then
 * stand. dialogLimits bounds the text, dialogGrowth compares the measured text with the list and
 * yields dW and dH, and grownLayout applies those to the old rectangles. buttonBesideEdit then
 * serves questions.
 */
#include "dialogs/DialogGrowth.h"

#include <algorithm>

namespace zemok {

namespace {

constexpr int mostLinesShown = 100;
constexpr int limitKeptFreeAbove = 200, keptFree = 80;
constexpr int scrollingExtraWidth = 5;
constexpr int gapBesideEdit = 5;
constexpr int listMargin = 2;

// A screen of 1280 with an offset of 100 gives 1180, then 1100; an offset of 1280 or more is
// ignored.
int limitFrom(int fullScreen, bool positionSet, int offset) {
    int limit = fullScreen;
    if (positionSet && offset < limit) limit -= offset;
    if (limit > limitKeptFreeAbove) limit -= keptFree;
    return limit;
}

Rect moved(const Rect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

} // namespace

DialogLimits dialogLimits(int fullScreenWidth, int fullScreenHeight, bool positionSet, int x, int y) {
    return {limitFrom(fullScreenWidth, positionSet, x), limitFrom(fullScreenHeight, positionSet, y)};
}

Growth dialogGrowth(const GrowthInput& in) {
    Growth growth;
    int textWidth = std::min(in.textWidth, in.limits.maxWidth);
    int clientWidth = in.listClientWidth - listMargin;
    int clientHeight = in.listClientHeight - listMargin;
    if (in.lineHeight > clientHeight || in.lineCount > 1) {
        int needed = std::min(in.lineCount, mostLinesShown) * in.lineHeight;
        if (needed > in.limits.maxHeight) {
            needed = in.limits.maxHeight;
            growth.scrolls = true;
        }
        growth.dH = needed > clientHeight ? needed - clientHeight : 0;
    }
    // This follows the height step because that sets scrolls: text of 400 in a client width of 300
    // gives 102, or 107 when scrolling.
    if (textWidth > clientWidth) growth.dW = textWidth - clientWidth + (growth.scrolls ? scrollingExtraWidth : 0);
    return growth;
}

DialogLayout grownLayout(const DialogLayout& layout, const Growth& growth) {
    const int dW = growth.dW, dH = growth.dH;
    DialogLayout grown = layout;
    grown.dialog.left -= dW;
    grown.dialog.top -= dH;
    grown.list.right += dW;
    grown.list.bottom += dH;
    grown.edit = moved(layout.edit, dW / 2, dH);
    grown.combo = moved(layout.combo, dW / 2, dH);
    // Subtracting the button's own corner cancels it, which puts the button at the edit field's
    // old corner plus the shift.
    grown.button =
        moved(layout.button, layout.edit.left - layout.button.left + dW / 2, layout.edit.top - layout.button.top + dH);
    return grown;
}

Rect buttonBesideEdit(const Rect& button, int editClientWidth) {
    Rect beside = button;
    beside.left += editClientWidth + gapBesideEdit;
    return beside;
}

} // namespace zemok
