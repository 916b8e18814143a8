// How the scenario's answers reach the message dialog of MESSAGE: as what a user does while it
// is open (a click on its button, a text typed and Enter, a key), scheduled a millisecond after
// it opens, so its time-out and its keys work as they do for a user. Without an answer left the
// user presses Enter at once, as a user in a hurry would; "wait" lets the dialog run.
#pragma once

#include "dry/Scenario.h"
#include "platform/sim/SimProcess.h"

#include <optional>
#include <string>

namespace zemok::dry {

struct ScheduledAnswer {
    std::string description; // "key Enter", "typed \"text\"", "button \"Go on\"", "nothing"
    std::string problem;     // why the scenario's answer could not be given ("" when it could)
};

ScheduledAnswer scheduleMessageAnswer(sim::SimProcess& process, const std::optional<Answer>& answer);
// "message \"Caption\": \"line\" | \"line\" [Go on]", with the question's edit field or the
// choice's entries, as the dialog looked when it ended.
std::string describeMessageDialog(const sim::RecordedDialog& dialog);
// The virtual-key code of a key the simulated keyboard knows by that name ("Y", "F1", "Esc");
// 0 for none.
unsigned virtualKeyNamed(const std::string& name);

} // namespace zemok::dry
