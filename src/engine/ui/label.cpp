/*
 * Lays out text in stages and keeps each result until it no longer holds. Parsed turns the string
 * into items, the Preferred methods measure them for the layout, Fitted fits them to the node's
 * size, and BuildShape makes the mesh from that. Invalidate drops all stages at once, while
 * SetAlign and SetOutline spare them and renew just the mesh.
 */
#include "engine/ui/label.h"

#include "engine/assets/theme.h"
#include "engine/base/text.h"
#include "engine/ui/text/text_mesh.h"

namespace Engine {
namespace {

constexpr const char* DEFAULT_STYLE = "body";

// Shared by the labels. LayoutCount goes up when text is really laid out, not when a kept result
// is returned.
struct LabelState {
  LabelState()
      : Styles(FromValue<TextMap<TextStyle>>(Theme::Section("textStyles"), Reader::Mode::Authored,
                                             "theme.json")) {}

  TextMap<TextStyle> Styles;
  int LayoutCount = 0;
};

LabelState& State() { return LaunchState<LabelState>(); }

// Tags are not read here, so markup shows as typed, one item to a code point.
std::vector<TextItem> PlainItems(std::string_view text) {
  std::vector<TextItem> items;
  for (char32_t character : DecodeUtf8(text)) items.emplace_back().Character = character;
  return items;
}

// Where the lines stand in the rect, from its left and its top: 0, one half or 1 each way.
Vec2 AlignmentOf(TextAlign align) {
  // Relies on the alignments being numbered in rows of three from the top left: 5 gives column 2
  // and row 1, so (1, 0.5), the right edge at half height. The row needs the integer division.
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace

// What has been worked out since the text or its size last changed.
struct Label::Typeset {
  std::vector<TextItem> Items;
  std::optional<float> Width;
  std::optional<Vec2> WrappedSize;  // The width that it was given, and the height that it took.
  // The box that Block was fitted to; empty until the first fit.
  std::optional<Vec2> FittedBox;
  TextBlock Block;
};

REGISTER_TYPE(Label);

void TextStyle::Describe(Fields<TextStyle>& fields) {
  fields.Optional("size", &TextStyle::Size)
      .Optional("minSize", &TextStyle::MinSize)
      .Optional("color", &TextStyle::TextColor)
      .Optional("outline", &TextStyle::Outline)
      .Optional("outlineColor", &TextStyle::OutlineColor);
}

void Label::Describe(Fields<Label>& fields) {
  fields.Base<Graphic>()
      .Property("text", &Label::GetText, &Label::SetText)
      .Property("style", &Label::_styleName, &Label::ApplyStyle)
      .Property("color", &Label::GetColor,
                [](Label& label, Color color) {
                  label.SetColor(color);
                  // Lets a colour from the data outlast the style's, whichever of the two is read
                  // first.
                  label._hasOwnColor = true;
                })
      .Property("size", &Label::FontSize, &Label::SetFontSize)
      .Optional("minSize", &Label::_minSize)
      .Optional("align", &Label::_align)
      .Optional("wrap", &Label::_wrap)
      .Optional("tags", &Label::_tags)
      .Optional("lineSpacing", &Label::_lineSpacing)
      .Optional("outline", &Label::_outline)
      .Optional("outlineColor", &Label::_outlineColor)
      .Optional("arc", &Label::_arc);
}

Label::Label() {
  SetTouchable(false);
  // ApplyStyle throws on an unknown name, so a theme without this style must not reach it.
  if (State().Styles.contains(DEFAULT_STYLE)) ApplyStyle(DEFAULT_STYLE);
}

Label::~Label() = default;

int Label::LayoutCount() { return State().LayoutCount; }

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

namespace {

std::string ReadItems(const std::vector<TextItem>& items, size_t first, size_t end) {
  std::u32string plain;
  for (size_t i = first; i < end; ++i) {
    // Icons have no character to read out, and a no-break space reads as a plain one.
    if (!items[i].Icon) plain += items[i].Character == U'\u00A0' ? U' ' : items[i].Character;
  }
  return EncodeUtf8(plain);
}

}  // namespace

std::string Label::PlainText() {
  const std::vector<TextItem>& items = Parsed().Items;
  return ReadItems(items, 0, items.size());
}

std::vector<std::string> Label::ShownLines() {
  const Typeset& typeset = Fitted();
  std::vector<std::string> lines;
  for (const TextBlock::Line& line : typeset.Block.Lines) {
    // First and End index the items that were fitted, with End just past the line's last one.
    std::string shown = Text::Trim(ReadItems(typeset.Items, line.First, line.End));
    lines.push_back(std::move(shown));
  }
  return lines;
}

void Label::SetFontSize(float size) {
  // Parsing rich text takes the font size too, so a new size starts again from the text.
  if (std::exchange(_size, size) != size) Invalidate();
}

void Label::SetAlign(TextAlign align) {
  // Alignment moves finished lines without breaking them anew, so the typeset text stays.
  _align = align;
  MarkShapeStale();
}

void Label::SetOutline(float width, Color color) {
  _outline = width;
  _outlineColor = color;
  MarkShapeStale();
}

void Label::SetReadsTags(bool reads) {
  _tags = reads;
  Invalidate();
}

float Label::PreferredWidth() {
  Typeset& typeset = Parsed();
  if (!typeset.Width) {
    ++State().LayoutCount;
    // Rounded up, so that a rect of this width holds the whole line: 81.2 becomes 82.
    typeset.Width = std::ceil(LayOutText(typeset.Items, FontSize(), _lineSpacing, UNLIMITED_WIDTH).Size.x);
  }
  return *typeset.Width;
}

float Label::PreferredHeight() {
  Typeset& typeset = Parsed();
  // A node that has no width yet measures as if unwrapped, instead of breaking everywhere.
  const float width = _wrap && GetNode()->Size().x > 0 ? GetNode()->Size().x : UNLIMITED_WIDTH;
  // The height holds for one width only, so it is measured again when the node's width changes.
  if (!typeset.WrappedSize || typeset.WrappedSize->x != width) {
    ++State().LayoutCount;
    typeset.WrappedSize = Vec2(width, LayOutText(typeset.Items, FontSize(), _lineSpacing, width).Size.y);
  }
  return typeset.WrappedSize->y;
}

float Label::FittedFontSize() { return Fitted().Block.FontSize; }
Vec2 Label::FittedSize() { return Fitted().Block.Size; }

Rect Label::FittedRect() {
  const Vec2 size = FittedSize();
  const Rect area = GetNode()->LocalRect();
  const Vec2 alignment = AlignmentOf(_align);
  // The y axis points up while the alignment counts from the top: text 40 high, centred in a rect
  // 100 high, starts 30 below the rect's upper edge.
  const float top = area.Max.y - (area.Height() - size.y) * alignment.y;
  const float left = area.Min.x + (area.Width() - size.x) * alignment.x;
  return {{left, top - size.y}, {left + size.x, top}};
}

LayoutSizes Label::GetLayoutSizes(int axis) {
  // The height depends on the node's present width, so a layout must settle the width before it
  // asks for axis 1.
  return {.Min = 0, .Preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

// A new width can change the wrapped height, and with it the size that the label prefers.
void Label::OnSizeChanged() { Layout::MarkForRebuild(*GetNode()); }

void Label::BuildShape(UiMesh& mesh, float pixelsPerUnit) {
  // The outline shrinks by the square root of the text's shrinking, so that small text keeps a
  // visible edge: text of size 36 fitted at 9 has half its outline, not a quarter.
  const Typeset& typeset = Fitted();
  const TextPlacement placement{
      .Area = GetNode()->LocalRect(),
      .Alignment = AlignmentOf(_align),
      .Outline = _outline.value_or(_style.Outline) * std::sqrt(typeset.Block.FontSize / FontSize()),
      .OutlineColor = _outlineColor.value_or(_style.OutlineColor),
      .ArcRadius = _arc,
      .PixelsPerUnit = pixelsPerUnit};
  BuildTextMesh(typeset.Items, typeset.Block, placement, mesh);
}

void Label::ApplyStyle(const std::string& style) {
  if (style.empty()) return;
  // Checked before anything is stored, so a failed call leaves the old style in place.
  if (!State().Styles.contains(style))
    throw DataError(fmt::format("theme.json has no text style \"{}\"", style));
  _styleName = style;
  _style = State().Styles[style];
  if (!_hasOwnColor) SetColor(_style.TextColor);
  Invalidate();
}

void Label::Invalidate() {
  _typeset.reset();
  MarkContentChanged();
}

// The reference that this returns, like those taken from it, is good only until Invalidate
// destroys the typeset text.
Label::Typeset& Label::Parsed() {
  if (!_typeset) {
    _typeset = std::make_unique<Typeset>();
    _typeset->Items = _tags ? ParseRichText(_text, FontSize()) : PlainItems(_text);
  }
  return *_typeset;
}

Label::Typeset& Label::Fitted() {
  Typeset& typeset = Parsed();
  // A rect with no extent along an axis sets no limit there.
  const Vec2 size = GetNode()->Size();
  const Vec2 box(size.x > 0 ? size.x : UNLIMITED_WIDTH, size.y > 0 ? size.y : UNLIMITED_WIDTH);
  // An empty FittedBox equals no box, so the first call after Invalidate goes on to fit the text.
  if (typeset.FittedBox == box) return typeset;

  ++State().LayoutCount;
  typeset.FittedBox = box;
  // The label's own least size goes before the style's.
  typeset.Block =
      FitText(typeset.Items, {FontSize(), _minSize.value_or(_style.MinSize), _lineSpacing, _wrap}, box);
  return typeset;
}

}  // namespace Engine
