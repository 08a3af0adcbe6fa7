#pragma once

#include <string>

// Small values that belong to the device rather than the player, in "preferences.json". A change is written
// at once, unless held; a failed write is logged. A missing value, or one of another type, reads as the
// fallback. A number that the game cannot have written, such as one that is not finite, is logged and
// dropped, and one that is not finite is never written.
namespace Platform::Preferences {

bool Has(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetText(const std::string& key, const std::string& value);

void Delete(const std::string& key);
void DeleteAll();

// While one lives, changes stay in memory; when the last ends, the file is written once if anything
// changed. For a save that must write something else first.
class HeldWrites {
 public:
  HeldWrites();
  HeldWrites(const HeldWrites&) = delete;
  HeldWrites& operator=(const HeldWrites&) = delete;
  ~HeldWrites();
};

}  // namespace Platform::Preferences
