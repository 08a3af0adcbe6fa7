#pragma once

#include "platform/ads/ad_mediation.h"

namespace Platform {

// Ads with no advertiser: a full-screen ad is the template "ads/VideoCard", and a banner "ads/Banner".
// Loading and displaying fail as the Network says.
class EmbeddedAdMediation final : public AdMediation {
 public:
  static constexpr int UNREACHABLE = 503;
  static constexpr int NOT_READY = 404;

  void Initialize(const std::string& appKey) override;
  // Writes the units' states to the log.
  void OpenDebugger() override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override { return _ready.contains(unitId) && !IsShowing(); }
  void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

  void ShowBanner(const std::string& unitId, BannerPlace place) override;
  void HideBanner(const std::string& unitId) override;

 private:
  bool IsShowing() const { return _card && _card->IsActiveSelf(); }
  void ShowCard(AdFormat format);

  std::set<std::string> _loading;
  std::set<std::string> _ready;
  std::vector<AdFormat> _loadedWhileShowing;
  Engine::Ref<Engine::Node> _card;
  std::map<std::string, Engine::Ref<Engine::Node>> _banners;
  Engine::Owner _work;
};

}  // namespace Platform
