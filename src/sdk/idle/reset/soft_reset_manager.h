#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/services/analytics/analytics_data.h"

namespace KolbrinSdk {

struct DataUpdateModel;

// The table "soft_reset".
struct SoftResetModel {
  static constexpr char TABLE[] = "soft_reset";
  static void Describe(Fields<SoftResetModel>& fields);

  // One more of them is in force after each reset. They must carry the tag "SoftReset".
  GameplayModifiers SoftResetEffects;
  TextMap<Value> CustomData;
  // Loaded after a reset that asks for a scene change.
  std::string SceneName;
};

// Starts the idle progress over, and counts how often it did.
class SoftResetManager : public LoadableSingleton<SoftResetManager> {
 public:
  static inline Event<> OnSoftReset;

  void StartLoading() override;

  // Takes the effects off too: they come back, one more of them, at the next load.
  virtual void SoftReset(bool changeScene);
  virtual void ApplySoftResetEffects();

  // The configuration. Null for an index without an effect.
  std::shared_ptr<GameplayModifierModel> GetResetRewards(int modifierIndex) const;
  const TextMap<Value>& GetSoftResetCustomData() const { return _model.CustomData; }

 protected:
  virtual void TrackEvent(AnalyticsData data);
  virtual void SetDataToUpdate(TextMap<DataUpdateModel>& dataToUpdate);
  static void RecordReset();

 private:
  SoftResetModel _model;
};

}  // namespace KolbrinSdk
