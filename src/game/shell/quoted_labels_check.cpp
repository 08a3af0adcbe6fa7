#include <map>
#include <set>

#include "engine/assets/content_check.h"
#include "engine/data/type_description.h"
#include "engine/ui/label.h"
#include "game/game.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/localization/byte_reader.h"
#include "sdk/core/localization/ui_localize.h"
#include "sdk/progression/tutorials/stages/tutorial_stage.h"

// A text that names a label in quotes, as in `Tap "Run"`, must name it as the screen that shows the text
// shows it, so that the help does not drift from the screen.
namespace Zund {
namespace {

struct ShownText {
  std::string File;
  std::string Text;
};

// What the templates and scenes show and which texts they refer to, gathered tree by tree.
struct Screens {
  std::map<std::string, ShownText> Texts;
  std::set<std::string> AllLabels;
  // Per tree: the texts of its labels, and the texts that its components name.
  std::map<std::string, std::set<std::string>> LabelsOf;
  std::map<std::string, std::set<std::string>> KeysOf;
  // A tutorial stage points at the things of other screens.
  std::set<std::string> Stages;

  Screens() {
    for (const std::string& file : TextAsset::FilesOf(TextAsset::LOCALIZATION)) {
      const std::string bytes = Content::Read(file);
      ByteReader reader(bytes);
      reader.ReadCSV();
      while (const auto row = reader.ReadCSV()) {
        if (row->size() > 1) Texts.try_emplace(row->front(), ShownText{file, (*row)[1]});
      }
    }
  }
};

// The quoted phrases of a text, leaving out the quotes inside tags and quoted sentences, which are speech.
std::vector<std::string> QuotedLabels(std::string_view text) {
  std::string plain;
  int depth = 0;
  for (const char letter : text) {
    if (letter == '<') ++depth;
    if (depth == 0) plain += letter;
    if (letter == '>' && depth > 0) --depth;
  }
  std::vector<std::string> labels;
  size_t from = 0;
  while (true) {
    const size_t open = plain.find('"', from);
    if (open == std::string::npos) break;
    const size_t close = plain.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string quoted = plain.substr(open + 1, close - open - 1);
    if (!quoted.empty() && std::string_view(".!?").find(quoted.back()) == std::string_view::npos)
      labels.push_back(quoted);
    from = close + 1;
  }
  return labels;
}

void AddTexts(const Value& value, std::set<std::string>& keys) {
  if (value.IsText() && !value.AsText().empty()) keys.insert(value.AsText());
  if (!value.IsList()) return;
  for (const Value& element : value.AsList()) AddTexts(element, keys);
}

// Every text that a field meant for texts names: a label's own, a help button's, a stage's note.
void AddReferredTexts(Component& component, std::set<std::string>& keys) {
  const RegisteredType* type = TypeRegistry::Find(typeid(component));
  if (!type) return;
  void* object = dynamic_cast<void*>(&component);
  for (const TypeDescription* description = &type->Description(); description;
       description = description->Base) {
    for (const TypeDescription::Field& field : description->OwnFields) {
      if (field.RefersTo == "text") AddTexts(type->Description().GetField(field.Name, object), keys);
    }
  }
}

void GatherScreen(const std::string& path, Node& root, Problems&) {
  Screens& screens = LaunchState<Screens>();
  std::set<std::string>& labels = screens.LabelsOf[path];
  std::set<std::string>& keys = screens.KeysOf[path];
  if (root.Get<TutorialStage>()) screens.Stages.insert(path);
  for (const Ref<Label>& label : root.GetAllInChildren<Label>(Search::All)) {
    const Ref<UILocalize> localized = label->Get<UILocalize>();
    if (!localized) {
      labels.insert(label->GetText());
    } else if (const auto text = screens.Texts.find(localized->key); text != screens.Texts.end()) {
      labels.insert(text->second.Text);
    }
  }
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Search::All)) {
    AddReferredTexts(*component, keys);
  }
  screens.AllLabels.insert(labels.begin(), labels.end());
}

void CheckQuotedLabels(Problems& problems) {
  Screens& screens = LaunchState<Screens>();
  for (const auto& [key, shown] : screens.Texts) {
    const std::vector<std::string> quoted = QuotedLabels(shown.Text);
    if (quoted.empty()) continue;
    std::vector<std::string> showers;
    for (const auto& [path, keys] : screens.KeysOf) {
      if (keys.contains(key) && !screens.Stages.contains(path)) showers.push_back(path);
    }
    const std::string place = fmt::format("{}: {}", shown.File, key);
    for (const std::string& label : quoted) {
      if (showers.empty() && !screens.AllLabels.contains(label)) {
        problems.Add(place, fmt::format("quotes \"{}\", which no label shows", label));
      }
      for (const std::string& path : showers) {
        if (screens.LabelsOf[path].contains(label)) continue;
        problems.Add(place, fmt::format("quotes \"{}\", which no label of {} shows", label, path));
      }
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(GatherScreen);
REGISTER_CONTENT_CHECK(CheckQuotedLabels);

}  // namespace Zund
