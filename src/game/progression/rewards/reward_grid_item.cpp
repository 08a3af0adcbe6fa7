/*
 * Fills one reward card for whatever type of reward it is given, either as a small card or as a
 * maximized one. Populate first resets the card, since cards are refilled, then hands over to the
 * branch for the type, which chooses pictures and texts. Content stays hidden until the sprites
 * have loaded. Token cards then count up in a coroutine that FinishCounting can cut short, and
 * artifact part cards get their pieces from a later call to SetArtifactPartsCount.
 */
#include "game/progression/rewards/reward_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {
namespace {

constexpr float TOKEN_COUNT_SECONDS = 0.5f;
constexpr float PUNCH_SECONDS = 0.3f;
constexpr Vec3 PUNCH{0.3f};

// The amount already includes the multiplier, so the base is worked back from it and the bonus is
// what remains. An amount of 125 at 1.5 gives a base of 83 and a bonus of 42. Taking the bonus by
// subtraction keeps the two adding up to the whole amount in spite of the rounding. The multiplier
// must not be zero.
std::string SoftAmountText(double amount, double multiplier) {
  const int base = RoundToInt(amount / multiplier);
  return fmt::format("x{}<color=#00BB00> +{}</color>", FormatHelper::FormatNumber(base),
                     FormatHelper::FormatNumber(TruncateToInt(amount) - base));
}

}  // namespace

REGISTER_TYPE(RewardGridItem);

void RewardGridItem::Describe(Fields<RewardGridItem>& fields) {
  fields.Required("Content", &RewardGridItem::Content)
      .Required("Icon", &RewardGridItem::Icon)
      .Required("RunnerIcon", &RewardGridItem::RunnerIcon)
      .Required("RunnerPortrait", &RewardGridItem::RunnerPortrait)
      .Required("RunnerBg", &RewardGridItem::RunnerBg)
      .Required("TitleGO", &RewardGridItem::TitleGO)
      .Required("Title", &RewardGridItem::Title)
      .Required("Name", &RewardGridItem::Name)
      .Required("SubtitleGO", &RewardGridItem::SubtitleGO)
      .Required("Subtitle", &RewardGridItem::Subtitle)
      .Required("Amount", &RewardGridItem::Amount)
      .Required("RarityLabel", &RewardGridItem::RarityLabel)
      .Required("RaritiesConfig", &RewardGridItem::RaritiesConfig)
      .Required("LegendaryParticle", &RewardGridItem::LegendaryParticle)
      .Required("ArtifactBg", &RewardGridItem::ArtifactBg)
      .Required("TokenProgressBar", &RewardGridItem::TokenProgressBar)
      .Required("TierUpArrow", &RewardGridItem::TierUpArrow)
      .Required("Parts", &RewardGridItem::Parts)
      .Required("BottomSection", &RewardGridItem::BottomSection)
      .Required("BottomMaximizedPos", &RewardGridItem::BottomMaximizedPos)
      .Required("BottomMinimizedPos", &RewardGridItem::BottomMinimizedPos)
      .Optional("MaximizedScale", &RewardGridItem::MaximizedScale)
      .Optional("MaximizedPos", &RewardGridItem::MaximizedPos)
      .Optional("PicturePos", &RewardGridItem::PicturePos)
      .Optional("LonePicturePos", &RewardGridItem::LonePicturePos)
      .Optional("LonePictureScale", &RewardGridItem::LonePictureScale)
      .Optional("PartsAppearOrbitRadius", &RewardGridItem::PartsAppearOrbitRadius)
      .Optional("PartsAppearOrbitOffsetAngle", &RewardGridItem::PartsAppearOrbitOffsetAngle)
      .Optional("PartsAppearRadius", &RewardGridItem::PartsAppearRadius);
}

void RewardGridItem::Populate(const std::string& type, const std::string& key, double amount,
                              bool maximized) {
  _type = type;
  _key = key;
  _maximized = maximized;
  // The fields are set first because Reset places and scales the card by _maximized, and the
  // branches below read _key.
  Reset();

  // Every card names what it holds, and counts what comes in numbers.
  if (type == "Currency" || type == "Resource") ShowTitle(RewardName(type, key));
  if (type == "Currency") return ShowAmount(CurrencyIcon(key), amount);
  if (type == "Resource") return ShowAmount(RESOURCE_ICON, amount);
  if (type == "Token") return ShowToken(TruncateToInt(amount));
  if (type == "Gear") return ShowGear();
  if (type == "Artifact") return ShowArtifact();
  if (type == "ArtifactPart") return ShowArtifactPart();

  if (type == "QuestItem") ShowIcon("QuestItems", key);
  if (type == "Map") ShowIcon("UI", "icon_map");
  if (type == "Key") ShowIcon("UI", type);
  // ShowIcon switches Icon on, and Reset has switched it off, so an inactive Icon means that no
  // branch knew the type. The card then stays hidden.
  if (!Icon->IsActiveSelf()) return;
  ShowTitle(RewardName(type, key));
  if (type != "Map") return ShowCount(amount);
  // A map comes once and is not counted: its picture takes the room that a count would have had.
  Icon->GetNode()->SetAnchoredPosition(LonePicturePos);
  Icon->GetNode()->SetLocalScale(LonePictureScale);
}

void RewardGridItem::Reset() {
  // Ends a token count still running from the previous reward, which would otherwise write its
  // numbers over the new one.
  StopAllRoutines();
  for (const Ref<Node>& node :
       {Content, Amount->GetNode()->Parent(), RunnerBg->GetNode(), ArtifactBg->GetNode(), Icon->GetNode(),
        TitleGO, Name->GetNode(), SubtitleGO, LegendaryParticle, RarityLabel->GetNode(),
        TokenProgressBar->GetNode(), TierUpArrow}) {
    node->SetActive(false);
  }
  // Hidden parts also tell SetArtifactPartsCount that they have yet to drop in, so after a reset
  // each owned part drops again.
  for (const Ref<Image>& part : Parts) part->SetActive(false);
  // A map moves and enlarges its picture, so both are put back before the next reward uses the
  // card.
  Icon->GetNode()->SetAnchoredPosition(PicturePos);
  Icon->GetNode()->SetLocalScale(1);
  BottomSection->SetAnchoredPosition(_maximized ? BottomMaximizedPos : BottomMinimizedPos);
  Content->SetAnchoredPosition(_maximized ? MaximizedPos : Vec2(0));
  Content->SetLocalScale(_maximized ? MaximizedScale : 1);
}

void RewardGridItem::Activate() { Content->SetActive(true); }

// Every sprite is loaded with this card as its owner, so the sprites form one group, and Activate
// shows the content once that group has come. A picture loaded without this callback could appear
// late on a visible card.
void RewardGridItem::LoadInto(const Ref<Image>& image, const std::string& atlas, const std::string& sprite) {
  ZundSpriteManager::Load(image, atlas, sprite, *this, [this] { Activate(); });
}

void RewardGridItem::ShowIcon(const std::string& atlas, const std::string& sprite) {
  LoadInto(Icon, atlas, sprite);
  Icon->SetActive(true);
}

// The runner widgets serve gear as well as tokens, since both are pictures framed by rarity.
void RewardGridItem::ShowFramed(const std::string& atlas, const std::string& sprite, int rarity) {
  FramedPicture{RunnerIcon, RunnerBg, RunnerPortrait}.Load(atlas, sprite, rarity, *this,
                                                           [this] { Activate(); });
  ShowRarityOf(rarity);
}

// The text goes to both labels, but one alone is shown: Name on a small card and Title on a
// maximized one. Callers that want another caption on a small card overwrite Name afterwards.
void RewardGridItem::ShowTitle(std::string text) {
  Name->SetText(text);
  Name->SetActive(!_maximized);
  Title->SetText(std::move(text));
  TitleGO->SetActive(_maximized);
}

void RewardGridItem::ShowSubtitle(const std::string& textKey) {
  Subtitle->SetText(Localization::Get(textKey));
  SubtitleGO->SetActive(_maximized);
}

// On a small card the particle and the label stay hidden, as Reset left them.
void RewardGridItem::ShowRarityOf(int rarity) {
  if (!_maximized) return;
  LegendaryParticle->SetActive(rarity == static_cast<int>(RarityType::LEGENDARY));
  SetRarityLabel(rarity);
}

void RewardGridItem::SetRarityLabel(int rarity) { ShowRarity(*RarityLabel, RaritiesConfig, rarity); }

// The multiplier applies to soft currency alone. At exactly 1 there is no bonus to show, and the
// amount appears as a plain count.
void RewardGridItem::ShowAmount(const std::string& sprite, double amount) {
  ShowIcon("UI", sprite);
  const double multiplier = _key == "soft" ? SoftCurrencyMultiplier() : 1;
  if (multiplier == 1) return ShowCount(amount);
  Amount->SetText(SoftAmountText(amount, multiplier));
  Amount->GetNode()->Parent()->SetActive(true);
}

// The label's parent is switched, not the label, because that is the node which Reset hides.
// Setting the text alone would show nothing.
void RewardGridItem::ShowCount(double amount) {
  Amount->SetText("x" + FormatHelper::FormatNumber(amount, "Idle"));
  Amount->GetNode()->Parent()->SetActive(true);
}

void RewardGridItem::ShowToken(int amount) {
  const auto runner = RunnerOfToken(_key);
  // Without a runner no sprite is requested, so nothing activates the content and the card stays
  // hidden.
  if (!runner) return;
  const std::string& name = runner->RunnerName;
  ShowFramed("Runners", name + "_icon", static_cast<int>(runner->Rarity));
  ShowTitle(RewardName("Token", _key));
  // The bar shows only the sum, and so the name or the subtitle also says how many came.
  Subtitle->SetText(Localization::Format("reward_tokens_won", Localization::Get("token"), amount));
  SubtitleGO->SetActive(_maximized);
  // Name already holds the title that ShowTitle put there, and this wraps it together with the
  // amount. It must therefore come after ShowTitle.
  if (!_maximized) Name->SetText(Localization::Format("reward_token_gain", Name->GetText(), amount));

  // A runner whom these tokens bring is revealed next: her card says that she joins, where a count of her
  // tokens against her next tier would read as the tokens she still lacks to join. With no bar for them to
  // fill, a small card names the tokens that it counts, as a task's card does.
  const RunnersManager& roster = *RunnersManager::Instance;
  if (std::ranges::any_of(roster.GetRewardedRunners(),
                          [&](const auto& joining) { return joining->RunnerName == name; })) {
    if (!_maximized) {
      const std::string tokens = Localization::Format(
          amount == 1 ? "reward_runner_token" : "reward_runner_tokens", RewardName("Token", _key));
      Name->SetText(Localization::Format("reward_caption_amount", amount, tokens));
    }
    Amount->SetText(Localization::Get("reward_runner_joins"));
    Amount->GetNode()->Parent()->SetActive(true);
    return;
  }
  // The balance is read as already containing these tokens, so the count starts at the balance
  // less the amount. With 30 owned, 10 of them new, and a cost of 40, a maximized card runs from
  // 20/40 to 30/40. A small card starts at 30 and does not count. The start is kept at zero or
  // above in case some tokens have been spent already.
  const int owned = PlayerManager::Instance->GetItemBalance(_key, GameModeManager::CurrentGameMode());
  // A runner without a user model, or without a further cost, leaves the cost null. It is stored
  // as 0, which the methods below take to mean that there is no goal.
  const auto cost = roster.GetRunnerUserModel(name) ? roster.GetTierUpCost(name) : nullptr;
  TokenProgressBar->SetActive(true);
  // The end values are kept in fields and set before the routine starts, so that both the routine
  // and FinishCounting can jump straight to them.
  _tokensTo = owned;
  _tokensCost = cost ? cost->Amount : 0;
  _tokenCount = Start(CountTokens(_maximized ? std::max(0, owned - amount) : owned, owned, _tokensCost));
}

// Halfway through, at 0.25 seconds, a count from 20 to 30 shows 25. Equal ends skip the loop, so
// the final state appears without waiting a frame.
Routine RewardGridItem::CountTokens(int from, int to, int cost) {
  for (float time = 0; from != to && time < TOKEN_COUNT_SECONDS; time += Time::UnscaledDelta()) {
    ShowTokens(Lerp<double>(from, to, time / TOKEN_COUNT_SECONDS), cost);
    co_await NextFrame();
  }
  // The loop stops before the interpolation is sure to reach its end, so the exact total is
  // written here, and the arrow appears only now.
  ShowCountedTokens();
}

void RewardGridItem::ShowCountedTokens() {
  ShowTokens(_tokensTo, _tokensCost);
  // The cost must be above zero, or a runner without a goal would pass the comparison at any
  // balance. With a cost of 40 the arrow shows at 40 tokens and not at 39.
  TierUpArrow->SetActive(_tokensCost > 0 && _tokensTo >= _tokensCost);
}

// Lets a caller skip the animation. The routine is stopped before the totals are written, so that
// it cannot put an intermediate value back over them.
void RewardGridItem::FinishCounting() {
  if (!_tokenCount) return;
  _tokenCount.Stop();
  ShowCountedTokens();
}

// The bar takes the fractional value and so moves smoothly, while the label is cut to whole
// tokens: 25.7 of 40 reads 25/40. Without a cost the tokens serve as their own maximum, and the
// label shows the bare number.
void RewardGridItem::ShowTokens(double tokens, int cost) {
  TokenProgressBar->UpdateValues(tokens, cost > 0 ? cost : tokens);
  const int whole = TruncateToInt(tokens);
  TokenProgressBar->SetLabelValue(cost > 0 ? fmt::format("{}/{}", whole, cost) : std::to_string(whole));
}

void RewardGridItem::ShowGear() {
  const auto gear = GearManager::Instance->GetGearItemModel(_key);
  if (!gear) return;
  const int rarity = static_cast<int>(gear->Rarity);
  ShowFramed("Gear", gear->Id, rarity);
  // On a small card this caption is replaced below by the name of the piece, so the slot text is
  // seen on maximized cards.
  ShowTitle(Localization::Format("New_slot_found", Localization::Get(EnumName(gear->Slot))));
  ShowSubtitle("New_Item");
  // A maximized card names the piece under its picture, its rarity below. A small card has no ribbon or
  // rarity label: it names the piece, and its rarity where an amount would be.
  Amount->GetNode()->Parent()->SetActive(true);
  if (_maximized) return Amount->SetText(RewardName("Gear", _key));
  Name->SetText(RewardName("Gear", _key));
  Amount->SetText(Localization::Get(fmt::format("rarity_{}", rarity)));
}

void RewardGridItem::ShowArtifact() {
  const auto artifact = ArtifactsManager::Instance->GetArtifact(_key);
  if (!artifact) return;
  const std::string picture = artifact->ItemName();
  ShowIcon("Artifacts", picture);
  // The same picture goes into the background and the icon. The parts stay hidden, since the
  // artifact is shown whole.
  LoadInto(ArtifactBg, "Artifacts", picture);
  ArtifactBg->SetActive(true);
  ShowTitle(RewardName("Artifact", picture));
  ShowSubtitle("complete!");
  ShowRarityOf(artifact->Rarity);
}

void RewardGridItem::ShowArtifactPart() {
  const std::string artifact = ArtifactOfPart(_key);
  LoadInto(ArtifactBg, "Artifacts", artifact);
  ArtifactBg->SetActive(true);
  // All the part sprites are loaded now but left inactive. SetArtifactPartsCount can then switch
  // them on without waiting for a load.
  for (int i = 0; i < Count(Parts); ++i) LoadInto(Parts[i], "ArtifactParts", PartSprite(artifact, i));
  ShowTitle(Localization::Get("artifact_piece"));
  ShowSubtitle("???");
  // A small card has neither: it names the artifact, and its set where an amount would be.
  if (_maximized) return;
  Name->SetText(RewardName("ArtifactPart", _key));
  Amount->SetText(ArtifactSetName(artifact));
  Amount->GetNode()->Parent()->SetActive(true);
}

// Shows the first parts up to the balance: 3 owned of 5 switches on parts 0 to 2 and switches off
// the others. The balance is capped by partsCount, which also keeps the index within the positions
// generated for that count. The returned punch length lets a caller wait for the animation, and it
// is the same when nothing is animated.
float RewardGridItem::SetArtifactPartsCount(int partsBalance, int partsCount, bool animated) {
  GeneratePiecesSpawnPosition(partsCount);
  for (int i = 0; i < Count(Parts); ++i) {
    const bool owned = i < std::min(partsBalance, partsCount);
    // The active flag is tested before it is set below, so a part drops in when it first appears,
    // and one already in place is left where it is. Raising the balance from 2 to 3 drops the
    // third part alone, though the punch that follows plays on all three.
    if (owned && !Parts[i]->IsActiveSelf()) DropPart(Parts[i], _partsSpawnPositions[i]);
    if (owned && animated) Animate(Parts[i]).PunchScale(PUNCH, PUNCH_SECONDS, 0, 1);
    Parts[i]->SetActive(owned);
  }
  if (animated) {
    Animate(ArtifactBg).PunchScale(PUNCH, PUNCH_SECONDS, 10, 0);
    SpawnHitUIPArticles();
  }
  return PUNCH_SECONDS;
}

void RewardGridItem::GeneratePiecesSpawnPosition(int partsCount) {
  _partsSpawnPositions =
      ScatterParts(partsCount, PartsAppearOrbitRadius, PartsAppearOrbitOffsetAngle, PartsAppearRadius);
}

void RewardGridItem::SpawnHitUIPArticles() { SpawnHitEffect(*ArtifactBg->GetNode()); }

}  // namespace Zund
