/*
 * Declares a console, its sections and a pinned log as three separate components. The console is
 * the singleton of the three, and it refers to sections by template rather than to live ones.
 */
#pragma once

#include "engine/assets/template.h"
#include "game/game.h"
#include "sdk/core/loading/singleton.h"

// The parts of a developers' console of gameplay figures. They hold references and do nothing themselves.

namespace Engine {
class Image;
class Label;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Zund {

class GameplayStatsConsole final : public Singleton<GameplayStatsConsole> {
 public:
  static void Describe(Fields<GameplayStatsConsole>& fields);

  Ref<Image> Arrow;
  Ref<Node> ContentContainer;
  // The member has the same name as its class, so the type must be written with its namespace.
  Ref<Engine::ScrollView> ScrollView;
  Asset<Template> MainSectionTemplate, SectionTemplate;
  Asset<Sprite> MinimizedSprite, MaximizedSprite;
};

class GameplayStatsSectionUI final : public Component {
 public:
  static void Describe(Fields<GameplayStatsSectionUI>& fields);

  // Points to a component of the same class, so sections can form a chain of parents.
  Ref<GameplayStatsSectionUI> parentSection;

 private:
  Ref<Label> _label, _text;
  Ref<Toggle> _toggle;
};

class GameplayStatsPinnedLog final : public Component {
 public:
  static void Describe(Fields<GameplayStatsPinnedLog>& fields);

  Ref<Node> content;
  Ref<Toggle> scrollToggle;
  Ref<ScrollView> scrollView;

 private:
  Ref<Label> _stats;
};

}  // namespace Zund
