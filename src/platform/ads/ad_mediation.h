#pragma once

#include "engine/core.h"

namespace Platform {

enum class AdFormat { Interstitial, RewardedVideo };
enum class BannerPlace { Bottom, Top };

// Serves ads by unit id. Its events never come inside the call that leads to them.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual void OpenDebugger() = 0;

  // Full-screen ads. A load of a unit that is loading or ready does nothing; showing uses the unit up.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  // The placement may be empty.
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  virtual void ShowBanner(const std::string& unitId, BannerPlace place) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  Engine::Event<> OnInitialized;
  Engine::Event<AdFormat> OnLoaded;
  // These two carry an error code.
  Engine::Event<AdFormat, int> OnLoadFailed;
  Engine::Event<AdFormat, int> OnDisplayFailed;
  Engine::Event<AdFormat> OnDisplayed;
  Engine::Event<AdFormat> OnClicked;
  // For a video watched to its end, before its OnHidden.
  Engine::Event<> OnRewardEarned;
  Engine::Event<AdFormat> OnHidden;
};

}  // namespace Platform
