/*
 * Stores an Atmosphere on a component and picks the one that a camera should use. Enabled
 * components put themselves in a shared list, which For() searches when the camera's own node has
 * no enabled lighting. The result is a copy, so adjusting it for one camera leaves the component
 * as it was.
 */
#include "engine/render/lighting.h"

#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/render/material.h"

namespace Engine {

namespace {

// Exposes one member of Air as a field of Lighting itself; the member pointer is captured so that
// one template serves every type.
template <class Member>
void DescribeAir(Fields<Lighting>& fields, std::string_view name, Member Atmosphere::* member) {
  fields.Property(
      name, [member](const Lighting& lighting) { return lighting.Air.*member; },
      [member](Lighting& lighting, Member value) { lighting.Air.*member = value; });
}

// The member has no alpha, so an alpha that is read in is dropped.
void DescribeColor(Fields<Lighting>& fields, std::string_view name, Vec3 Atmosphere::* member) {
  fields.Property(
      name,
      [member](const Lighting& lighting) {
        const Vec3 color = lighting.Air.*member;
        return Color{color.r, color.g, color.b};
      },
      [member](Lighting& lighting, Color color) { lighting.Air.*member = Vec3(ToVector(color)); });
}

Atmosphere ChooseAir(const Camera& camera) {
  if (const Ref<Lighting> own = camera.Get<Lighting>(); own && own->IsEnabled()) return own->Air;
  Atmosphere air;
  for (const Ref<Lighting>& lighting : EnabledList<Lighting>::All()) {
    // Lighting on a camera's node never serves other cameras. There is no break, so the last match
    // in the list wins; with no match the default Atmosphere stays.
    if (!lighting->Get<Camera>() && camera.Sees(lighting->GetNode()->Layer())) air = lighting->Air;
  }
  return air;
}

}  // namespace

REGISTER_TYPE(Lighting);

void Lighting::Describe(Fields<Lighting>& fields) {
  DescribeAir(fields, "toSun", &Atmosphere::ToSun);
  DescribeColor(fields, "sun", &Atmosphere::Sun);
  DescribeColor(fields, "skyFill", &Atmosphere::SkyFill);
  DescribeColor(fields, "groundFill", &Atmosphere::GroundFill);
  DescribeAir(fields, "shadowStrength", &Atmosphere::ShadowStrength);
  DescribeAir(fields, "shadowDistance", &Atmosphere::ShadowDistance);
  DescribeAir(fields, "sky", &Atmosphere::HasSky);
  DescribeColor(fields, "zenith", &Atmosphere::Zenith);
  DescribeColor(fields, "horizon", &Atmosphere::Horizon);
  DescribeAir(fields, "fogStart", &Atmosphere::FogStart);
  DescribeAir(fields, "fogEnd", &Atmosphere::FogEnd);
}

Atmosphere Lighting::For(const Camera& camera) {
  Atmosphere air = ChooseAir(camera);
  if (camera.BackgroundColor.A < 1) {
    air.HasSky = false;
    // A fog range of no length stands for no fog.
    air.FogEnd = air.FogStart;
  }
  return air;
}

void Lighting::OnEnable() { EnabledList<Lighting>::Join(this); }

void Lighting::OnDisable() { EnabledList<Lighting>::Leave(this); }

}  // namespace Engine
