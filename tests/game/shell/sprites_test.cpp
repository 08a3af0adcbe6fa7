/*
 * Follows sprites from a name to the picture on a component: through the mapped lists, through
 * grouped loads that share one end callback, through loaders tied to a node's activity, and
 * through a scene's preload list. Loading takes some frames, so the checks come after a few steps.
 * What cannot be found becomes the default sprite and a logged error.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/shell/sprites/sprite_loader.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/errors/error_report_manager.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "tests/support/engine_test.h"

namespace Zund {
namespace {

class SpritesTest : public EngineTest {
 protected:
  SpritesTest() {
    // The list mixes both kinds of line end. The first of two rows for close wins, a row of two
    // cells holds the whole key, and the row with four cells is not accepted, so odd stays
    // unmapped.
    WriteContent("lists/Sprites/a.txt",
                 "close,icon_close,UI\r\nclose,icon_ok,UI\nplus,UI/icon_plus\nodd,a,b,c\n");
    Make<ErrorReportManager>();
    Build(R"({"SpriteManager": {"DefaultSpriteKey": "UI/default"}, "ZundSpriteManager": {}})");
    // The managers read the list in their first frames, so names can be asked for only after these
    // steps.
    Step(2);
  }
};

TEST_F(SpritesTest, MappedNamesResolveOrGiveTheDefault) {
  for (const auto& [name, key] :
       {std::pair{"close", "UI/icon_close"}, {"plus", "UI/icon_plus"}, {"odd", "UI/default"}}) {
    std::string delivered;
    SpriteManager::Instance->GetMappedSprite(LaunchOwner(), name,
                                             [&](auto sprite) { delivered = sprite->Key(); });
    Step(3);
    EXPECT_EQ(delivered, key);
  }
  ExpectError("Missing mapped sprite odd");
}

TEST_F(SpritesTest, AGroupEndsOnceAfterItsLastSpriteUnlessItsCallerHasGone) {
  const auto caller = Make<Image>();
  int ends = 0;
  const auto end = [&] {
    ++ends;
    EXPECT_EQ(caller->GetSprite()->Key(), "UI/default");
  };
  {
    // This owner dies at the closing brace, before its load is done, so its callback must not run.
    // The other two loads share a living caller and end together, which makes the count 1 and not
    // 3.
    Owner gone;
    ZundSpriteManager::Load(caller, "UI", "icon_ok", gone, end);
  }
  ZundSpriteManager::Load(caller, "Nowhere", "icon_plus", *caller, end);
  ZundSpriteManager::Load(caller, "UI", "icon_ok", *caller, end);
  Step(4);
  EXPECT_EQ(ends, 1);
  ExpectError("Missing sprite Nowhere[icon_plus]");
}

TEST_F(SpritesTest, ADynamicLoaderLoadsOnEnableAndReleasesOnDisable) {
  const auto image =
      Build(
          R"({"Image": {}, "DynamicSpriteLoaderUI": {"Target": "@", "LoadOnEnable": true, "Key": "UI/icon_ok"}})")
          ->Get<Image>();
  Step(2);
  EXPECT_EQ(image->GetSprite()->Key(), "UI/icon_ok");
  image->SetActive(false);
  // There is no step in between: disabling the node releases the sprite at once, and nothing else
  // holds it.
  EXPECT_FALSE(Assets::IsLoaded<Sprite>("UI/icon_ok"));
}

TEST_F(SpritesTest, ADynamicLoaderFillsARendererFromAnAtlas) {
  // The atlas key and the element are joined, so UI and icon_ok give the sprite UI/icon_ok.
  const auto renderer = Build(R"({"SpriteRenderer": {}, "DynamicSpriteLoader": {"Target": "@",
      "LoadOnEnable": true, "LoaderType": "SpriteAtlas", "Key": "UI", "SpriteElement": "icon_ok"}})")
                            ->Get<SpriteRenderer>();
  Step(2);
  ASSERT_TRUE(renderer->GetSprite());
  EXPECT_EQ(renderer->GetSprite()->Key(), "UI/icon_ok");
}

TEST_F(SpritesTest, TheScenesPreloadListToleratesWindowsLineEndsAndBlankLines) {
  // The file is chosen by the active scene's name. A row may name its type, as the atlas does, and
  // a bare key is loaded as a sprite.
  WriteContent("lists/SpriteLoader_" + KolbrinSceneManager::GetActiveScene() + ".txt",
               "UI,SpriteAtlas\r\n\r\nUI/icon_ok\r\n\n");
  const auto loader = Make<SpriteLoader>();
  loader->StartLoading();
  RunUntil([&] { return loader->IsLoaded; });
  Step(3);
  // A key that kept its "\r", or an empty one, would have logged a failed load.
  EXPECT_TRUE(Assets::IsLoaded<SpriteAtlas>("UI"));
  // This key stands after a blank line, so it also shows that reading does not stop there.
  EXPECT_TRUE(Assets::IsLoaded<Sprite>("UI/icon_ok"));
}

}  // namespace
}  // namespace Zund
