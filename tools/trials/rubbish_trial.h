#pragma once

#include <string>
#include <vector>

namespace Tools {

// Feeds the game one spoilt file, stored text, cloud document or table at a time, each in a process of its
// own. It must then run or show its plain message, say what it could not read, and keep an unreadable file;
// every balance must be finite and not negative, the island's camera within its limits with sites in view,
// and the cloud's copy must lose no site levels to a reset. A case is known by its number. Gives a line for
// each that failed.
std::vector<std::string> RunRubbishTrial(int firstCase, int count);

}  // namespace Tools
