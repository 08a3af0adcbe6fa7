#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

using RewardsCheck = Engine::EngineTest;

std::string Drawing(std::string_view viewBox, std::string_view shapes) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="{}">{}</svg>)", viewBox,
      shapes);
}

// An artifact is a square; its parts, its halves. Laid in place over the silhouette, they must cover it.
TEST_F(RewardsCheck, AnArtifactsPartsMustCoverItsSilhouetteInItsFrame) {
  constexpr char FRAME[] = "0 0 128 128";
  const std::string left = R"(<rect x="32" y="32" width="32" height="64" fill="#FFC53D"/>)";
  const std::string right = R"(<rect x="64" y="32" width="32" height="64" fill="#CF8A14"/>)";
  const struct {
    std::string rightHalf;
    bool named;
  } artifacts[] = {
      {Drawing(FRAME, right), false},
      // Drawn centred on itself, as a picture of its own would be, it lies over the other half.
      {Drawing("32 0 128 128", right), true},
      {Drawing(FRAME, ""), true},
  };
  for (int id = 0; id < std::ssize(artifacts); ++id) {
    const std::string name = fmt::format("artifact_{}", id);
    WriteContent("sprites/Artifacts/" + name + ".svg", Drawing(FRAME, left + right));
    WriteContent("sprites/ArtifactParts/" + name + "_part1.svg", Drawing(FRAME, left));
    WriteContent("sprites/ArtifactParts/" + name + "_part2.svg", artifacts[id].rightHalf);
    WriteContent("sprites/ArtifactParts/" + name + "_part3.svg", Drawing(FRAME, ""));
  }

  const Engine::Problems problems = Engine::ContentCheck::Run();
  for (int id = 0; id < std::ssize(artifacts); ++id) {
    const auto named = testing::Contains(
        testing::ContainsRegex(fmt::format("artifact_{}: its parts, laid in place, leave [1-9]", id)));
    if (artifacts[id].named)
      EXPECT_THAT(problems.Lines(), named) << id;
    else
      EXPECT_THAT(problems.Lines(), testing::Not(named)) << id;
  }
}

}  // namespace
}  // namespace Zund
