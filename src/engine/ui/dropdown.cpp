/*
 * Shows the chosen option in a caption and, when clicked, opens a list of all options to choose
 * from. Open builds the list anew under the root canvas: a blocker over everything, a veil that
 * closes it, and a scrolling, masked column of rows. A click on a row goes through Close and then
 * SetValue, which updates the caption and raises OnValueChanged. _blocker holds the open list and
 * is null while there is none.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

constexpr float ROW_HEIGHT = 110;
constexpr float ROW_GAP = 2;
constexpr float TEXT_MARGIN = 24;
constexpr int MOST_ROWS_SHOWN = 6;
constexpr int LIST_SORTING_ORDER = 30000;
constexpr Color VEIL{0, 0, 0, 0.25f};

// Stretches over the parent's width and hangs from its top edge. The row at index 2 has top 220
// and height 108, so its offsets run from -328 to -220.
Ref<Node> AddBand(std::string name, const Ref<Node>& parent, float top, float height) {
  const Ref<Node> band = Node::Create(std::move(name), parent);
  band->SetAnchors({0, 1}, {1, 1});
  band->SetPivot({0.5f, 1});
  band->SetOffsets({0, -top - height}, {0, -top});
  return band;
}

}  // namespace

REGISTER_TYPE(Dropdown);

void Dropdown::Describe(Fields<Dropdown>& fields) {
  fields.Base<Button>()
      .Required("caption", &Dropdown::_caption)
      .Optional("options", &Dropdown::_options)
      .Optional("value", &Dropdown::_value)
      .Optional("listColor", &Dropdown::_listColor)
      .Optional("chosenColor", &Dropdown::_chosenColor)
      .Optional("textColor", &Dropdown::_textColor)
      .Optional("onValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Rows of an open list stand for indices into the old options, so the list goes first. The value
  // returns to 0 without raising OnValueChanged.
  Close();
  _options = std::move(options);
  _value = 0;
  _caption->SetText(SelectedText());
}

void Dropdown::SetValue(int index) {
  // With five options 9 becomes 4, and with none the result is 0. Clamping comes before the
  // comparison, so asking for 9 while 4 is chosen raises nothing.
  index = std::clamp(index, 0, std::max(0, Count(_options) - 1));
  if (std::exchange(_value, index) == index) return;
  _caption->SetText(SelectedText());
  OnValueChanged.Raise(index);
}

std::string Dropdown::SelectedText() const {
  // The value may come straight from the described fields, unclamped, and there may be no options;
  // either way the caption is then empty.
  return _value >= 0 && _value < Count(_options) ? _options[_value] : "";
}

void Dropdown::OnCreate() {
  _caption->SetText(SelectedText());
  Listen(OnClick, &Dropdown::Open);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  // The list hangs under the root canvas and not under this node, so it would stay up if it were
  // not closed here.
  Close();
}

void Dropdown::Open() {
  const Ref<Canvas> root = Canvas::RootOf(*GetNode());
  if (!root || _options.empty()) return;
  _blocker = Node::Create("DropdownList", root->GetNode());
  _blocker->FillParent();
  // A canvas of its own with a high sorting order lifts the list above the rest of the screen,
  // wherever the dropdown itself stands.
  const Ref<Canvas> layer = _blocker->Add<Canvas>();
  layer->SetOverrideSorting(true);
  layer->SetSortingOrder(LIST_SORTING_ORDER);

  // Created before the list, so that it lies behind it: a tap beside the list lands on the veil
  // and closes it.
  const Ref<Node> veil = Node::Create("Veil", _blocker);
  veil->FillParent();
  veil->Add<Image>()->SetColor(VEIL);
  Listen(veil->Add<Button>()->OnClick, &Dropdown::Close);

  const Ref<Node> list = AddList(_blocker);
  // As tall as all the options together. Eight need 880 units while the list shows at most six
  // rows, 660, and the rest is reached by scrolling.
  const Ref<Node> rows = AddBand("Rows", list, 0, ROW_HEIGHT * static_cast<float>(_options.size()));
  list->Add<ScrollView>()->SetContent(rows);
  for (int index = 0; index < Count(_options); ++index) AddRow(rows, index);
}

void Dropdown::Close() {
  // Does nothing when no list is open; clearing the reference keeps a second call from destroying
  // the node again.
  if (_blocker) _blocker->Destroy();
  _blocker = nullptr;
}

// Below the button, or above it where there is no room below.
Ref<Node> Dropdown::AddList(const Ref<Node>& blocker) const {
  const Rect button = ScreenRectOf(*GetNode());
  // The button and the blocker have different parents, so the button's rect goes by way of the
  // screen into the blocker's space.
  const Vec2 min = ScreenToLocal(*blocker, button.Min).value();
  const Vec2 max = ScreenToLocal(*blocker, button.Max).value();
  const float height = ROW_HEIGHT * static_cast<float>(std::min(Count(_options), MOST_ROWS_SHOWN));
  // With three rows the list is 330 tall. If the blocker ends at -960, a button whose lower edge
  // is at -200 gets it below, from -530; at -800 it would reach -1130, so it starts at the
  // button's upper edge instead.
  const float bottom = min.y - height >= blocker->LocalRect().Min.y ? min.y - height : max.y;

  const Ref<Node> list = Node::Create("List", blocker);
  list->SetOffsets({min.x, bottom}, {max.x, bottom + height});
  // The background shows through the gaps of 2 units between rows, as dividing lines in the text's
  // colour.
  list->Add<Image>()->SetColor(_textColor);
  list->Add<Mask>();
  return list;
}

void Dropdown::AddRow(const Ref<Node>& rows, int index) {
  const Ref<Node> row = AddBand(fmt::format("Option{}", index), rows, ROW_HEIGHT * static_cast<float>(index),
                                ROW_HEIGHT - ROW_GAP);
  row->Add<Image>()->SetColor(index == _value ? _chosenColor : _listColor);
  Listen(row->Add<Button>()->OnClick, [this, index] {
    // Closing first means that listeners of OnValueChanged find no open list, even if they set new
    // options.
    Close();
    SetValue(index);
  });

  const Ref<Node> text = Node::Create("Text", row);
  text->FillParent();
  text->SetOffsets({TEXT_MARGIN, 0}, {-TEXT_MARGIN, 0});
  const Ref<Label> label = text->Add<Label>();
  label->SetText(_options[index]);
  label->SetColor(_textColor);
  label->SetAlign(TextAlign::Left);
}

}  // namespace Engine
