#pragma once

#include <optional>
#include <string>

namespace Tools {

// What is wrong with the back key while the panel, or a screen that is no panel, is in view: nothing answers
// it there, or whatever lies in front takes it and does nothing with it. Nothing is wrong on the screens that
// have nothing beneath them to go back to, nor while a story, a tooltip or a tutorial's stage that shields
// the screen holds the key.
std::optional<std::string> BackKeyFault(const std::string& panel);

// Throws ScriptError with the fault.
void ExpectBackKeyAnswers(const std::string& panel);

}  // namespace Tools
