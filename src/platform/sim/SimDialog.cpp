/*
 * Builds a simulated dialog and carries out what its handlers ask of its controls. buildDialog
 * turns the one known template into a window rectangle and a map of SimControl records by id;
 * SimDialogControls then reads and changes those records through item(), which makes a missing
 * control on demand. Text, enabling and showing are written twice, to the control itself and to
 * the record's maps of last settings. The window is found on the desktop by the handle in the
 * record, so it must be added there before endDialog or moveDialog can reach it.
 */
#include "platform/sim/SimDialog.h"

#include "message_dialog.h"
#include "platform/WinApiValues.h"

#include <algorithm>

namespace zemok::sim {

using namespace zemok::winapi;

namespace {

constexpr int pixelsPerUnit = 2; // base units 8 x 16: a dialog unit is a quarter and an eighth
constexpr int frameWidth = 3, captionHeight = 18;

// Filled by position in ZEMOK_SIM_CONTROL, so the order of the fields must match the braces there.
// Places are in dialog units.
struct ControlTemplate {
    int id;
    const char* className;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

struct DialogTemplate {
    const char* name;
    const char* caption;
    int x, y, cx, cy;
    std::vector<ControlTemplate> controls;
};

struct Place {
    int x, y, cx, cy;
};

// The program's message dialog, made from the template its resource script is made from.
const DialogTemplate& messageBoxTemplate() {
// The resource list names the text first and the style before the place; the macro puts them into
// the field order of ControlTemplate. Its trailing comma separates the entries.
#define ZEMOK_SIM_CONTROL(text, id, className, style, x, y, cx, cy) {id, className, text, x, y, cx, cy, style},
    // Static, like the template below, so both are made once and the returned reference stays
    // valid.
    static const Place place{ZEMOK_MSGBOX_PLACE};
    static const DialogTemplate msgBox{"MSGBOX",
                                       ZEMOK_MSGBOX_CAPTION,
                                       place.x,
                                       place.y,
                                       place.cx,
                                       place.cy,
                                       {ZEMOK_MSGBOX_CONTROLS(ZEMOK_SIM_CONTROL)}};
#undef ZEMOK_SIM_CONTROL
    return msgBox;
}

// Right and bottom are position plus size, scaled together: 10, 20 with size 50 x 14 gives 20, 40,
// 120, 68.
Rect pixels(int x, int y, int cx, int cy) {
    return {x * pixelsPerUnit, y * pixelsPerUnit, (x + cx) * pixelsPerUnit, (y + cy) * pixelsPerUnit};
}

// Only the style bits read here become flags; enabled, selection, font and the rest keep the
// defaults of SimControl.
SimControl controlFrom(const ControlTemplate& t, WindowHandle handle) {
    SimControl c;
    c.className = t.className;
    c.handle = handle;
    c.text = t.text;
    c.rect = pixels(t.x, t.y, t.cx, t.cy);
    c.visible = (t.style & WS_VISIBLE) != 0;
    c.border = (t.style & WS_BORDER) != 0;
    c.verticalScroll = (t.style & WS_VSCROLL) != 0;
    c.tabStop = (t.style & WS_TABSTOP) != 0;
    // The low style bits mean something else in each control class, so CBS_SORT counts for a combo
    // box only.
    c.sorted = c.className == "ComboBox" && (t.style & CBS_SORT) != 0;
    return c;
}

bool lessIgnoringCase(const std::string& a, const std::string& b) { return SimDesktop::fold(a) < SimDesktop::fold(b); }

} // namespace

// The pointer stays valid while other controls are added, because a map does not move its entries.
SimControl* RecordedDialog::control(int id) {
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : &it->second;
}

// Searches all controls, since they are keyed by id. 0 doubles as "no match", so a control with id
// 0 cannot be told from none.
int RecordedDialog::idOf(WindowHandle handle) const {
    for (const auto& entry : controls)
        if (entry.second.handle == handle) return entry.first;
    return 0;
}

bool buildDialog(const std::string& resource, SimDesktop& desktop, RecordedDialog& dialog, SimWindow& window) {
    window.className = "#32770";
    const DialogTemplate& t = messageBoxTemplate();
    // Only the asked name is folded, so the template's name has to be stored in folded form.
    if (SimDesktop::fold(resource) != t.name) {
        window.caption = resource;
        // The caller still gets a usable window; its controls come from item() as the handlers
        // name them. runModal uses the false to leave the window's visibility alone.
        window.rect = {0, 0, 288, 200};
        return false;
    }
    window.caption = t.caption;
    Rect client = pixels(t.x, t.y, t.cx, t.cy);
    // The template's place is the client area, and the frame and caption go around it: client 20,
    // 40, 120, 68 gives window 17, 19, 123, 71.
    window.rect = {client.left - frameWidth, client.top - frameWidth - captionHeight, client.right + frameWidth,
                   client.bottom + frameWidth};
    for (const ControlTemplate& c : t.controls) {
        // Ids must be unique: a repeated one would overwrite the earlier control yet stand twice
        // in the tab order.
        dialog.controls[c.id] = controlFrom(c, desktop.newHandle());
        dialog.templateOrder.push_back(c.id);
    }
    return true;
}

// A tab moves to the next stop, even from a stop. With 8-pixel characters the stops are 64 apart:
// "ab", tab, "c" runs 16, 64, 72, and a tab at 64 goes to 128. The character width must not be 0
// when there is a tab.
Extent textExtentOf(const SimDesktop& desktop, int stockFont, const std::string& text) {
    SimDesktop::FontMetrics font = desktop.fontMetrics(stockFont);
    const int tabStop = 8 * font.charWidth;
    int width = 0;
    for (char ch : text)
        width = ch == '\t' ? (width / tabStop + 1) * tabStop : width + font.charWidth;
    return {width, font.lineHeight};
}

Extent clientSizeOf(const SimDesktop& desktop, const SimControl& c) {
    // One pixel on each side.
    const int borders = c.border ? 2 : 0;
    Extent size{c.rect.width() - borders, c.rect.height() - borders};
    if (c.className == "ListBox" && c.verticalScroll) {
        int lineHeight = desktop.fontMetrics(c.font ? c.font : SYSTEM_FONT).lineHeight;
        // Lines that fit exactly need no bar: ten lines of 16 fill a height of 160, but at 159 the
        // width shrinks by simScrollBarWidth.
        if (static_cast<int>(c.lines.size()) * lineHeight > size.height) size.width -= simScrollBarWidth;
    }
    return size;
}

// --- SimDialogControls ---

SimControl& SimDialogControls::item(int id) {
    // Looked up first, so a control gets its handle once. One made here is not added to
    // templateOrder, so the dialog manager does not pick it for the first focus.
    if (SimControl* c = dialog_.control(id)) return *c;
    SimControl& c = dialog_.controls[id];
    c.className = "Static";
    c.handle = desktop_.newHandle();
    return c;
}

void SimDialogControls::setItemText(int id, const std::string& text) {
    dialog_.texts[id] = text;
    item(id).text = text;
}

// The cut applies to the answer only; the stored text stays whole.
std::string SimDialogControls::itemText(int id) { return item(id).text.substr(0, 255); }

void SimDialogControls::enableItem(int id, bool enable) {
    dialog_.enabled[id] = enable;
    item(id).enabled = enable;
}

void SimDialogControls::showItem(int id, bool show) {
    dialog_.shown[id] = show;
    item(id).visible = show;
}

// The focus moves whatever the control does with the WM_SETFOCUS it is sent.
void SimDialogControls::focusItem(int id) {
    // Set before the subclass is told, so a handler that moves the focus on has the last word.
    dialog_.focus = id;
    SimControl& c = item(id);
    if (c.subclass) c.subclass->onSetFocus(*this);
}

void SimDialogControls::endDialog(int result) {
    // The first result stands; later calls change nothing.
    if (dialog_.result) return;
    dialog_.result = result;
    dialog_.endedAtMs = desktop_.nowMs;
    if (SimWindow* w = desktop_.window(dialog_.window)) {
        // Copied now because runModal removes the window afterwards, and before the hiding below,
        // which would make visible false in every record.
        dialog_.caption = w->caption;
        dialog_.rect = w->rect;
        dialog_.visible = w->visible;
        w->visible = false; // an ended dialog is hidden at once
    }
}

Rect SimDialogControls::itemRect(int id) { return item(id).rect; }

Extent SimDialogControls::itemClientSize(int id) { return clientSizeOf(desktop_, item(id)); }

void SimDialogControls::moveItem(int id, int left, int top) {
    Rect& r = item(id).rect;
    // The new rectangle is complete before it is assigned, so width and height are still the old
    // ones.
    r = {left, top, left + r.width(), top + r.height()};
}

void SimDialogControls::setItemRect(int id, const Rect& rect) { item(id).rect = rect; }

void SimDialogControls::moveDialog(const Rect& rect) {
    if (SimWindow* w = desktop_.window(dialog_.window)) w->rect = rect;
}

void SimDialogControls::setItemFont(int id, int stockFont) { item(id).font = stockFont; }

Extent SimDialogControls::tabbedTextExtent(int, int stockFont, const std::string& text) {
    return textExtentOf(desktop_, stockFont, text);
}

// A list box holds at most listBoxCapacity lines; beyond that it refuses them.
void SimDialogControls::addListLine(int id, const std::string& text) {
    SimControl& c = item(id);
    if (c.lines.size() < desktop_.listBoxCapacity) c.lines.push_back(text);
}

int SimDialogControls::listCount(int id) { return static_cast<int>(item(id).lines.size()); }

void SimDialogControls::clearListSelection(int id) { item(id).selection = -1; }

void SimDialogControls::addComboEntry(int id, const std::string& text) {
    SimControl& c = item(id);
    // upper_bound needs the lines in order already, which holds while entries arrive through here.
    // Equal names go after those present: "b" added to "A", "B", "C" lands behind "B".
    auto at = c.sorted ? std::upper_bound(c.lines.begin(), c.lines.end(), text, lessIgnoringCase) : c.lines.end();
    c.lines.insert(at, text);
}

std::string SimDialogControls::comboSelection(int id, std::size_t longest) {
    SimControl& c = item(id);
    // The sign is tested first, because -1 cast to an unsigned size would be huge.
    if (c.selection < 0 || static_cast<std::size_t>(c.selection) >= c.lines.size()) return "";
    return c.lines[static_cast<std::size_t>(c.selection)].substr(0, longest);
}

void SimDialogControls::setPasswordChar(int id, char shown) { item(id).passwordChar = shown; }

void SimDialogControls::hideCaret(int id) { item(id).caretHidden = true; }

// Only the address is kept, so the handlers must live as long as the control may call them.
void SimDialogControls::subclassItem(int id, ControlHandlers& handlers) { item(id).subclass = &handlers; }

} // namespace zemok::sim
