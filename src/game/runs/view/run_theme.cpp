/*
 * Binds the fields of run themes and makes the random draws from which a run is built. RunTheme
 * picks floors and traps for the path, handing the choice of a trap's look to its TrapGroup, while
 * RunObjectGroup picks scenery and how far it strays from its place. The picks are names, which
 * the caller then takes from the 3D pool.
 */
#include "game/runs/view/run_theme.h"

#include "game/shell/general_zund_helper.h"

namespace Zund {
namespace {

Vec3 RandomWithin(Vec3 reach) {
  // Each axis is drawn by itself: a reach of 2 gives a value between -2 and 2, and a reach of 0
  // leaves that axis unchanged.
  return {Random::Float(-reach.x, reach.x), Random::Float(-reach.y, reach.y),
          Random::Float(-reach.z, reach.z)};
}

}  // namespace

void TrapGroup::Describe(Fields<TrapGroup>& fields) {
  fields.Required("Name", &TrapGroup::Name).Optional("Variations", &TrapGroup::Variations);
}

const std::string& TrapGroup::GetTrap() const {
  // The upper bound is exclusive. With two variations the draw is 0, 1 or 2: 0 stands for the base
  // name, 1 for Variations[0] and 2 for Variations[1]. Without variations it is 0 and gives the
  // base name.
  const int drawn = Random::Int(0, Count(Variations) + 1);
  return drawn == 0 ? Name : Variations[drawn - 1];
}

void RunController::ColorConfiguration::Describe(Fields<ColorConfiguration>& fields) {
  fields.Optional("Hue", &ColorConfiguration::Hue)
      .Optional("Brightness", &ColorConfiguration::Brightness)
      .Optional("Contrast", &ColorConfiguration::Contrast)
      .Optional("Saturation", &ColorConfiguration::Saturation);
}

// Separations and variations start at 0, so a group that sets neither has its objects end to end
// and unshifted.
void RunObjectGroup::Describe(Fields<RunObjectGroup>& fields) {
  fields.Required("Name", &RunObjectGroup::Name)
      .Required("AssetNames", &RunObjectGroup::AssetNames)
      .Optional("NeedsSlot", &RunObjectGroup::NeedsSlot)
      .Optional("MinSeparationDistance", &RunObjectGroup::MinSeparationDistance)
      .Optional("MaxSeparationDistance", &RunObjectGroup::MaxSeparationDistance)
      .Optional("PositionOffsetFromPath", &RunObjectGroup::PositionOffsetFromPath)
      .Optional("InitialZOffset", &RunObjectGroup::InitialZOffset)
      .Optional("PositionVariation", &RunObjectGroup::PositionVariation)
      .Optional("RotationVariation", &RunObjectGroup::RotationVariation)
      .Optional("FrontSlotIsInner", &RunObjectGroup::FrontSlotIsInner)
      .Optional("CompatibleSlotGroups", &RunObjectGroup::CompatibleSlotGroups)
      .Optional("CompatibleSlotTypes", &RunObjectGroup::CompatibleSlotTypes)
      .Optional("ColorConfiguration", &RunObjectGroup::ColorConfiguration);
}

std::string RunObjectGroup::GetRandomObject() const {
  return GeneralZundHelper::GetRandomElement(AssetNames);
}

Vec3 RunObjectGroup::GetRandomPositionVariation() const { return RandomWithin(PositionVariation); }

// The degrees are drawn for each axis first and then turned into one rotation.
Quat RunObjectGroup::GetRandomRotationVariation() const { return FromEuler(RandomWithin(RotationVariation)); }

// By default the start portal stands at -15, right on the back limit, and DropPassed removes what
// is below that limit, not what is on it.
void RunTheme::Describe(Fields<RunTheme>& fields) {
  fields.Required("Name", &RunTheme::Name)
      .Optional("StartPortalZPosition", &RunTheme::StartPortalZPosition)
      .Optional("Limits", &RunTheme::Limits)
      .Optional("ThemeSoundName", &RunTheme::ThemeSoundName)
      .Required("PortalStart", &RunTheme::PortalStart)
      .Required("PortalEnd", &RunTheme::PortalEnd)
      .Required("FloorTileNames", &RunTheme::FloorTileNames)
      .Required("TrapNames", &RunTheme::TrapNames)
      .Optional("Configurations", &RunTheme::Configurations)
      .Optional("SkyboxNames", &RunTheme::SkyboxNames);
}

std::string RunTheme::GetRandomFloor() const { return GeneralZundHelper::GetRandomElement(FloorTileNames); }

const std::string& RunTheme::GetRandomTrap() const {
  // The group is drawn before its look, so variations do not make a trap more frequent. Of two
  // groups, one with three variations, each is drawn half the time, and each of the four looks of
  // the first comes up one time in eight. The list must hold at least one group, and the returned
  // name lives as long as the theme.
  return TrapNames.at(Random::Int(0, Count(TrapNames))).GetTrap();
}

}  // namespace Zund
