#include "sdk/backend/economy/item_transaction.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

// A new player on the second expedition, whose tasks pay the pieces of the Post Horn and whose completion
// pays the horn itself.
class ArtifactScreens : public GameTest {
 protected:
  ArtifactScreens() { Play("include common/arrive.play\nisland go 2\ntasks complete\ntasks drop 3"); }
};

// Until the expedition pays the artifact, its card stays a silhouette and its set counts it as missing, while
// its tip counts the pieces that tasks have paid and names the expedition whose completion pays the artifact.
TEST_F(ArtifactScreens, AMissingArtifactsTipCountsThePiecesInHand) {
  Play(R"(tap Task0
          until visible Task0/Description
          tap Task1
          until visible Task1/Description
          tap Task2
          reward pass
          until visible Goal/Part1
          tap BottomBar/Artifacts
          until text ArtifactSetGridItem[0]/Amount 0/3
          expect visible ArtifactGridItem[0]/Missing
          tap ArtifactGridItem[0]/Missing
          until text TooltipController/Text "Yet to be found. Pieces in hand: 1 of 3. It is yours once you chart Buttercup Cove."
          expect tidy
          tap ArtifactGridItem[2]/Missing
          until text TooltipController/Text "Yet to be found. The expeditions turn up artifacts piece by piece. It is yours once you chart Frostfoot Bay."
          expect tidy)");

  ItemTransaction pieces;
  pieces.ItemName = "artifact_0_part";
  pieces.Amount = 2;
  pieces.ApplyTransaction("Test", false);
  Play(R"(tap ArtifactGridItem[0]/Missing
          until text TooltipController/Text "Yet to be found. Pieces in hand: 3 of 3. It is yours once you chart Buttercup Cove."
          expect visible ArtifactGridItem[0]/Missing
          expect text ArtifactSetGridItem[0]/Amount 0/3)");
}

}  // namespace
}  // namespace Zund
