/*
 * Checks text from markup to fitted label: parsing tags into items, breaking items into lines at a
 * given width, and the label's font size, style and height. Parsing and line breaking are tested
 * by direct calls, while fitting and styles are tested by showing a template and reading the label
 * or its node back.
 */
#include "engine/assets/theme.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"
#include "tests/support/interface_test.h"

namespace Engine {
namespace {

using LabelTest = InterfaceTest;

TEST_F(LabelTest, TagsNestAndEnd) {
  // Colour and size tags make no items of their own but sprites do, which gives six. The size of
  // 80 counts against the base size of 40, giving 2, and is not multiplied by the 50% around it.
  const auto items = ParseRichText(
      R"(a<color=#FF0000>b<size=50%>c<size=80>d</size></size></color><sprite=1><sprite name="icons_soft">)",
      40);

  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].Tint, std::nullopt);
  EXPECT_EQ(items[3].Tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(items[2].Scale, 0.5f);
  EXPECT_EQ(items[3].Scale, 2);
  EXPECT_EQ(items[4].Scale, 1);
  EXPECT_EQ(items[4].Icon->Name(), "icons_clock");
  EXPECT_EQ(items[5].Icon->Name(), "icons_soft");
}

TEST_F(LabelTest, ColoursAreGivenInHexByTheThemeOrByPlainName) {
  const std::pair<const char*, Color> cases[] = {{"<color=#0000FF>a", Color{0, 0, 1, 1}},
                                                 {"<color=danger>a", Theme::GetColor("danger")},
                                                 {"<color=\"go\">a", Theme::GetColor("go")},
                                                 {"<color=Cyan>a", Color::FromHex("#35C4D8").value()}};
  for (const auto& [text, color] : cases) EXPECT_EQ(ParseRichText(text, 40).at(0).Tint, color) << text;
}

TEST_F(LabelTest, MalformedTagsShowAsText) {
  const Ref<Label> label = Make<Label>();
  for (const char* text : {"1 < 2 > 0", "<color=#12>x", "<size=-4>", "<size=>", "<sprite=99>",
                           "<sprite name=\"none\">", "<color=red", "é€😀<"}) {
    label->SetText(text);
    EXPECT_EQ(label->PlainText(), text);
  }
  // The first angle bracket stays as text while the tag after it works, and the cut-off UTF-8
  // sequence becomes one replacement character.
  label->SetText("<<color=red>cut \xE2\x82");
  EXPECT_EQ(label->PlainText(), "<cut \uFFFD");
}

TEST_F(LabelTest, PairsAreKerned) {
  EXPECT_LT(Font::Get().Kerning(U'A', U'V'), 0);
  // The same letters in another order, so a narrower line can come from kerning alone.
  EXPECT_LT(LayOutText(ParseRichText("AVAV", 40), 40, 1, UNLIMITED_WIDTH).Size.x,
            LayOutText(ParseRichText("AAVV", 40), 40, 1, UNLIMITED_WIDTH).Size.x);
}

TEST_F(LabelTest, LinesBreakAtSpacesAndLineEnds) {
  const auto items = ParseRichText("one two three\nfour", 40);
  const TextBlock block = LayOutText(items, 40, 1, 170);

  ASSERT_EQ(block.Lines.size(), 3u);
  // The space at the break does not open the new line; its first item is the next word's letter.
  EXPECT_EQ(items[block.Lines[1].First].Character, U't');
  EXPECT_EQ(items[block.Lines[2].First].Character, U'f');
  EXPECT_FALSE(block.SplitsWord);
  EXPECT_TRUE(LayOutText(items, 40, 1, 50).SplitsWord);
}

TEST_F(LabelTest, ShrinksToFitAndGrowsBack) {
  const Ref<Label> label = Show(R"({"size": [300, 70], "Label": {"size": 60, "minSize": 20}})")->Get<Label>();
  for (const char* text : {"Far too many words for it", "1,234,567,890,123"}) {
    label->SetText(text);
    EXPECT_LT(label->FittedFontSize(), 45);
    EXPECT_LE(label->FittedSize().x, 300);
  }
  // A short text returns to the full 60, so an earlier shrink must not become the new upper limit.
  label->SetText("Go");
  EXPECT_EQ(label->FittedFontSize(), 60);
}

TEST_F(LabelTest, OwnFieldsWinOverTheStyleInAnyOrderAndInClones) {
  // The style comes last in the template and its own size is 64, so reading 50 shows that the
  // label's field wins.
  const Ref<Node> own = Show(R"({"Label": {"size": 50, "color": "go", "style": "title"}})");
  for (const Ref<Node>& node : {own, own->Clone(CanvasNode)}) {
    EXPECT_EQ(node->Get<Label>()->FontSize(), 50);
    EXPECT_EQ(node->Get<Label>()->GetColor(), Theme::GetColor("go"));
  }
  EXPECT_EQ(Show(R"({"Label": {"style": "title"}})")->Get<Label>()->FontSize(), 64);
  EXPECT_THROW(Show(R"({"Label": {"style": "none"}})"), DataError);
}

TEST_F(LabelTest, AFitterFollowsTheTextAndThenRests) {
  const Ref<Node> node =
      Show(R"({"size": [300, 0], "Label": {"text": "Short"}, "SizeFitter": {"vertical": "preferred"}})");
  Step();
  const float oneLine = node->Size().y;
  node->Get<Label>()->SetText("A text that is long enough for three lines");
  Step();
  EXPECT_FLOAT_EQ(node->Size().y, 3 * oneLine);

  // Setting the same text again must not cause a rebuild.
  const int rebuilds = Layout::RebuildCount();
  node->Get<Label>()->SetText("A text that is long enough for three lines");
  Step(3);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);

  // The layout element's height takes precedence over what the label would prefer.
  node->Add<LayoutElement>()->SetPreferredHeight(20);
  Step();
  EXPECT_EQ(node->Size().y, 20);
}

}  // namespace
}  // namespace Engine
