#pragma once

#include <string>

#include "engine/base/random.h"

namespace Tools {

// Spoils a file's bytes or a stored text in one of three ways: cuts it short, flips a bit or, when it is
// JSON, puts a value of another kind or an absurd size somewhere in it. Says what it did.
std::string Damage(std::string& bytes, Engine::RandomStream& random);

bool IsJson(std::string_view text);

}  // namespace Tools
