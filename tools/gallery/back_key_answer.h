#pragma once

#include <string>

namespace Tools {

// Throws ScriptError when the panel is in front and the back key would do nothing there, unless it is one
// of the screens that have nothing beneath them to go back to.
void ExpectBackKeyAnswers(const std::string& panel);

}  // namespace Tools
