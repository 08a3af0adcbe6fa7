#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A member of the theme's "textStyles".
struct TextStyle {
  static void Describe(Fields<TextStyle>& fields);

  float Size = 36;
  float MinSize = 28;
  Color TextColor = Color::BLACK;
  float Outline = 0;
  Color OutlineColor = Color::BLACK;
};

// A text that wraps and shrinks to fit its rect. It understands <color=#RRGGBB>, <color=name>, <size=N>,
// <size=N%>, <sprite name="x"> and <sprite=N>. For text in the 3D scene, put it below a world Canvas.
// Besides Graphic's fields:
//   "text"
//   "style"        a member of the theme's "textStyles", "body" by default; the label's own fields win
//   "size", "minSize"  the font size, and how far it shrinks
//   "align"        a TextAlign
//   "wrap", "lineSpacing" (a factor), "outline" (a width), "outlineColor"
//   "tags"         false shows tags as plain text
//   "arc"          the radius of an arch that the text follows; negative bends it into a smile
class Label : public Graphic {
 public:
  static void Describe(Fields<Label>& fields);

  Label();
  ~Label() override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  // What a reader sees: the text without its tags and sprites.
  std::string PlainText();
  // The same, line by line as it is drawn, with no blanks at the ends of a line.
  std::vector<std::string> ShownLines();

  // Its look
  float FontSize() const { return _size.value_or(_style.Size); }
  void SetFontSize(float size);
  void SetAlign(TextAlign align);
  void SetOutline(float width, Color color);
  void SetReadsTags(bool reads);

  // Measuring
  // The size that the text takes at its full font size: on one line, and wrapped to the rect's width.
  float PreferredWidth();
  float PreferredHeight();
  // The font size and extent of the text as it is drawn.
  float FittedFontSize();
  Vec2 FittedSize();
  // The rect in the node's space that the lines take as they are drawn, aligned in its rect.
  Rect FittedRect();
  LayoutSizes GetLayoutSizes(int axis) override;

  // How many texts have been laid out in this launch.
  static int LayoutCount();

 private:
  struct Typeset;

  void OnSizeChanged() override;
  void BuildShape(UiMesh& mesh, float pixelsPerUnit) override;
  void ApplyStyle(const std::string& style);
  void Invalidate();
  Typeset& Parsed();
  Typeset& Fitted();

  std::string _text;
  std::string _styleName;
  TextStyle _style;
  std::optional<float> _size;
  std::optional<float> _minSize;
  bool _hasOwnColor = false;
  TextAlign _align = TextAlign::Center;
  bool _wrap = true;
  bool _tags = true;
  float _lineSpacing = 1;
  std::optional<float> _outline;
  std::optional<Color> _outlineColor;
  float _arc = 0;

  std::unique_ptr<Typeset> _typeset;
};

}  // namespace Engine
