// The recording service of boxes and dialogs: each answer the user gave, in the scenario's words.
// A message box's answer is its button. The message dialog's is read from what reached it while
// it was open: the text a question was left with when its button was pressed, the key pressed in
// a choice (or the entry picked), Esc, Enter in a plain message; nothing at all is a time-out.
#include "base/BoxButtons.h"
#include "dialogs/MessageDialog.h"
#include "engine/LoggedLine.h"
#include "platform/WinApiValues.h"
#include "record/RecordedServices.h"

#include <set>

namespace zemok::record {

namespace {

constexpr int idButton = MessageDialog::idButton, idList = MessageDialog::idList, idEdit = MessageDialog::idEdit,
              idCombo = MessageDialog::idCombo;

// The name the scenario gives a key the user pressed.
std::string keyNamed(Keyboard& keyboard, unsigned virtualKey, std::intptr_t keyData) {
    switch (virtualKey) {
    case winapi::VK_RETURN: return "Enter";
    case winapi::VK_ESCAPE: return "Esc";
    case winapi::VK_SPACE: return "Space";
    case 0x09: return "Tab";
    case 0x70: return "F1";
    default: return keyboard.keyName(keyData);
    }
}

// The key that picks a choice's entry: a key's entry is the key and its padding; a special
// entry ends in its letter (C Esc, E Enter, S the space bar, A any other key).
std::string keyOfEntry(const std::string& entry) {
    std::size_t end = entry.find_last_not_of(' ');
    if (end == std::string::npos) return "";
    if (end == 0) return entry.substr(0, 1);
    switch (entry[end]) {
    case 'C': return "Esc";
    case 'E': return "Enter";
    case 'S': return "Space";
    default: return "Tab";
    }
}

class WatchedKeys;

struct DialogAnswer {
    bool question = true, choice = true, secret = false;
    std::optional<GivenAnswer> given;
    std::vector<std::unique_ptr<WatchedKeys>> keys; // the taken-over controls' handlers, for the dialog's life
};

class WatchedKeys : public ControlHandlers {
  public:
    WatchedKeys(RecordingContext& context, DialogAnswer& answer, ControlHandlers& inner)
        : context_(context), answer_(answer), inner_(inner) {}
    bool onKeyDown(DialogControls& controls, unsigned virtualKey, std::intptr_t keyData) override {
        answer_.given = GivenAnswer{"key", keyNamed(context_.inner.keyboard, virtualKey, keyData)};
        return inner_.onKeyDown(controls, virtualKey, keyData);
    }
    bool onCharacter(DialogControls& controls) override { return inner_.onCharacter(controls); }
    bool onMouseButton(DialogControls& controls) override { return inner_.onMouseButton(controls); }
    bool onSetFocus(DialogControls& controls) override { return inner_.onSetFocus(controls); }

  private:
    RecordingContext& context_;
    DialogAnswer& answer_;
    ControlHandlers& inner_;
};

// The dialog's controls as its handlers use them, passed on; the kind of message is learnt from
// the controls its set-up hides, and the keys from the controls it takes over.
class WatchedControls : public DialogControls {
  public:
    WatchedControls(RecordingContext& context, DialogAnswer& answer, DialogControls& inner)
        : context_(context), answer_(answer), inner_(inner) {}
    WindowHandle window() override { return inner_.window(); }
    void setItemText(int id, const std::string& text) override { inner_.setItemText(id, text); }
    std::string itemText(int id) override { return inner_.itemText(id); }
    void enableItem(int id, bool enable) override { inner_.enableItem(id, enable); }
    void showItem(int id, bool show) override {
        if (!show && id == idEdit) answer_.question = false;
        if (!show && id == idCombo) answer_.choice = false;
        inner_.showItem(id, show);
    }
    void focusItem(int id) override { inner_.focusItem(id); }
    void endDialog(int result) override { inner_.endDialog(result); }
    Rect itemRect(int id) override { return inner_.itemRect(id); }
    Extent itemClientSize(int id) override { return inner_.itemClientSize(id); }
    void moveItem(int id, int left, int top) override { inner_.moveItem(id, left, top); }
    void setItemRect(int id, const Rect& rect) override { inner_.setItemRect(id, rect); }
    void moveDialog(const Rect& rect) override { inner_.moveDialog(rect); }
    void setItemFont(int id, int stockFont) override { inner_.setItemFont(id, stockFont); }
    Extent tabbedTextExtent(int id, int stockFont, const std::string& text) override {
        return inner_.tabbedTextExtent(id, stockFont, text);
    }
    void addListLine(int id, const std::string& text) override { inner_.addListLine(id, text); }
    int listCount(int id) override { return inner_.listCount(id); }
    void clearListSelection(int id) override { inner_.clearListSelection(id); }
    void addComboEntry(int id, const std::string& text) override { inner_.addComboEntry(id, text); }
    std::string comboSelection(int id, std::size_t longest) override { return inner_.comboSelection(id, longest); }
    void setPasswordChar(int id, char shown) override {
        if (id == idEdit && shown != 0) answer_.secret = true;
        inner_.setPasswordChar(id, shown);
    }
    void hideCaret(int id) override { inner_.hideCaret(id); }
    void subclassItem(int id, ControlHandlers& handlers) override {
        if (id != idCombo && id != idList) return inner_.subclassItem(id, handlers);
        answer_.keys.push_back(std::make_unique<WatchedKeys>(context_, answer_, handlers));
        inner_.subclassItem(id, *answer_.keys.back());
    }

  private:
    RecordingContext& context_;
    DialogAnswer& answer_;
    DialogControls& inner_;
};

class WatchedHandlers : public DialogHandlers {
  public:
    WatchedHandlers(RecordingContext& context, DialogAnswer& answer, DialogHandlers& inner)
        : context_(context), answer_(answer), inner_(inner) {}
    // The backend may hand each message a controls object of its own: each is wrapped for its call.
    void onInit(DialogControls& controls) override {
        WatchedControls watched(context_, answer_, controls);
        inner_.onInit(watched);
    }
    bool onCommand(DialogControls& controls, int id, unsigned notification) override {
        WatchedControls watched(context_, answer_, controls);
        if (id == idButton && answer_.question) {
            std::string text = controls.itemText(idEdit);
            if (answer_.secret && !text.empty()) context_.recording.secrets.insert(text);
            answer_.given = GivenAnswer{"type", text};
        } else if (id == idButton) {
            answer_.given = GivenAnswer{"button", "OK"};
        } else if (id == idCombo && notification == winapi::CBN_SELCHANGE) {
            std::string key = keyOfEntry(controls.comboSelection(idCombo, 25));
            if (!key.empty()) answer_.given = GivenAnswer{"key", key};
        } else if (id == winapi::IDCANCEL) {
            answer_.given = GivenAnswer{"key", "Esc"};
        }
        return inner_.onCommand(watched, id, notification);
    }

  private:
    RecordingContext& context_;
    DialogAnswer& answer_;
    DialogHandlers& inner_;
};

} // namespace

// The time the user took over a box is left out of the recording's clock: the replay answers at
// once. A message or choice that ran to its time-out takes that time in the replay too.
void RecordedDialogs::noteAnswer(const GivenAnswer& answer, std::uint64_t openedAtTick) {
    context_.recording.answers.push_back(answer);
    if (answer.kind != "wait") context_.answeringMs += context_.tickMs() - openedAtTick;
}

int RecordedDialogs::messageBox(WindowHandle owner, const std::string& text, const std::string& caption,
                                unsigned style) {
    std::uint64_t opened = context_.tickMs();
    int button = context_.inner.dialogs.messageBox(owner, text, caption, style);
    noteAnswer({"button", buttonName(button)}, opened);
    return button;
}

int RecordedDialogs::runModal(WindowHandle owner, const std::string& resourceName, DialogHandlers& handlers) {
    std::uint64_t opened = context_.tickMs();
    if (resourceName != MessageDialog::resource) {
        int result = context_.inner.dialogs.runModal(owner, resourceName, handlers);
        noteAnswer({"button", buttonName(result)}, opened);
        return result;
    }
    DialogAnswer answer;
    WatchedHandlers watched(context_, answer, handlers);
    int result = context_.inner.dialogs.runModal(owner, resourceName, watched);
    noteAnswer(answer.given ? *answer.given : GivenAnswer{"wait", ""}, opened);
    return result;
}

} // namespace zemok::record
