#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Zund {

// An active quest's icon on the map; a tap shows what the quest needs.
class QuestGridItem final : public Component {
 public:
  static void Describe(Fields<QuestGridItem>& fields);

  void Populate(int id);
  int QuestId() const { return _questId; }
  // Shows its switch on while its bubble is open.
  void ShowOpen(bool open);

  Ref<Node> RT;

 private:
  void Activate();
  void OpenBubble();
  // Its switch: opens or closes the bubble unless it already is so.
  void ShowBubble(bool open);

  Ref<Image> Icon;
  int _questId = 0;
};

// A quest item: with the amount owned in the inventory, and with the amount needed too in a quest's bubble.
class QuestItemGridItem final : public Component {
 public:
  static void Describe(Fields<QuestItemGridItem>& fields);

  void Populate(const std::string& questItem, int amount);
  void Populate(const std::string& questItem, int current, int total);

 private:
  void Show(const std::string& questItem, const std::string& amount);

  Ref<Image> Icon;
  Ref<Label> Amount;
};

}  // namespace Zund
