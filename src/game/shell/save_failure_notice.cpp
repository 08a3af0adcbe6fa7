#include "engine/ui/label.h"
#include "game/game.h"
#include "platform/storage/write_failures.h"
#include "sdk/core/localization/localization.h"

namespace Zund {
namespace {

namespace WriteFailures = Platform::WriteFailures;

constexpr const char* REASON = "SaveFailed_Reason";

// The text of "SaveFailed_<kind>", with the kind's spaces as underscores; empty when there is none.
std::string Sentence(const WriteFailures::Failure& failure) {
  const std::string key = "SaveFailed_" + Text::Replace(failure.Kind, " ", "_");
  return Localization::Exists(key) ? Localization::Format(key, failure.Where.string()) : std::string();
}

}  // namespace

// Tells the player, over every screen, while something cannot be saved: what, where and why. It goes once
// every kind has been saved again.
class SaveFailureNotice final : public Component {
 public:
  static void Describe(Fields<SaveFailureNotice>& fields) {
    fields.Required("Banner", &SaveFailureNotice::Banner)
        .Required("Message", &SaveFailureNotice::Message)
        .Required("Reason", &SaveFailureNotice::Reason);
  }

 private:
  void OnCreate() override {
    // The template's own text stands in for a kind without one, and for texts that are not yet loaded.
    _fallback = Message->GetText();
    Listen(WriteFailures::OnChanged, &SaveFailureNotice::Refresh);
    Listen(Localization::onLocalize, &SaveFailureNotice::Refresh);
    Refresh();
  }

  void Refresh() {
    std::vector<WriteFailures::Failure> failures = WriteFailures::Current();
    // A folder that is no longer the game's is why every other write in it fails.
    const auto lostFolder =
        std::ranges::find(failures, std::string(WriteFailures::FOLDER_WRITES), &WriteFailures::Failure::Kind);
    if (lostFolder != failures.end()) failures = {*lostFolder};
    Banner->SetActive(!failures.empty());
    if (failures.empty()) return;
    // The player's progress matters most, and its reason is the one shown.
    std::ranges::stable_partition(failures, [](const WriteFailures::Failure& failure) {
      return failure.Kind == WriteFailures::PROGRESS_WRITES;
    });
    std::vector<std::string> sentences;
    for (const WriteFailures::Failure& failure : failures) {
      const std::string sentence = Sentence(failure);
      sentences.push_back(sentence.empty() ? _fallback : sentence);
    }
    Message->SetText(Text::Join(sentences, " "));
    // Writes into a folder that is no longer the game's are not tried again.
    const WriteFailures::Failure& first = failures.front();
    const bool retried = first.Kind != WriteFailures::FOLDER_WRITES && Localization::Exists(REASON);
    Reason->SetText(retried ? Localization::Format(REASON, first.Why) : first.Why);
  }

  Ref<Node> Banner;
  Ref<Label> Message;
  Ref<Label> Reason;

  std::string _fallback;
};

REGISTER_TYPE(SaveFailureNotice);

}  // namespace Zund
