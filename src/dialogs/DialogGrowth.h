// The message dialog grows with its text: the list of lines becomes as high as the lines (at
// most 100 of them, at most the height limit) and as wide as the widest line (at most the width
// limit). The dialog grows up and to the left; the controls below the list move down by the
// growth in height and right by half the growth in width.
#pragma once

#include "platform/Platform.h"

namespace zemok {

struct DialogLimits {
    int maxWidth = 0, maxHeight = 0;
};

// From the full-screen client area: a SHOW position takes its coordinates off (when they lie
// within it), and a limit above 200 pixels keeps 80 free.
DialogLimits dialogLimits(int fullScreenWidth, int fullScreenHeight, bool positionSet, int x, int y);

struct GrowthInput {
    DialogLimits limits;
    int textWidth = 0, lineHeight = 0; // the widest line, measured in the list's font
    int listClientWidth = 0, listClientHeight = 0;
    int lineCount = 0;
};

struct Growth {
    int dW = 0, dH = 0;
    bool scrolls = false; // the lines need more than the height limit
};

Growth dialogGrowth(const GrowthInput& input);

// The dialog (screen coordinates) and its controls (client coordinates of the dialog).
struct DialogLayout {
    Rect dialog, list, edit, button, combo;
};

// The layout after growing; the button takes the edit field's place, as the two share it.
DialogLayout grownLayout(const DialogLayout& layout, const Growth& growth);

// A question's button stands beside the edit field: it moves right by the field's client width
// and 5 more, and shrinks by as much.
Rect buttonBesideEdit(const Rect& button, int editClientWidth);

} // namespace zemok
