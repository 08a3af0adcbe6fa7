/*
 * Turns authored JSON into states with compiled tracks, and samples those tracks at a given time.
 * Load and Parse both read the fields first and then run Compile, which checks the state names and
 * replaces each state's authored tracks with sorted keys. Tracks refer by index to one list of
 * channels that all states share, so a player can keep one binding per channel. Mistakes in the
 * content surface as DataError while reading, which lets sampling rely on tracks that have keys
 * and on lengths above 0.
 */
#include "engine/animation/animation.h"

#include "engine/assets/content_check.h"
#include "engine/assets/theme.h"

namespace Engine {
namespace {

using Kind = Animation::Channel::Kind;

constexpr std::string_view FOLDER = "animations/";
constexpr std::string_view EXTENSION = ".json";

// Splits at the first colon: "Arm/Hand:turn" is the Turn of node Arm/Hand, while "Light.power" has
// no path and means the field power of component Light on the animator's own node. A property
// outside the table must have exactly one dot.
Animation::Channel ParseChannel(const std::string& name) {
  static const TextMap<Kind> NODE_PROPERTIES = {{"at", Kind::At},     {"offset", Kind::Offset},
                                                {"turn", Kind::Turn}, {"scale", Kind::Scale},
                                                {"size", Kind::Size}, {"active", Kind::Active}};
  Animation::Channel channel;
  channel.Name = name;
  const size_t colon = name.find(':');
  if (colon != std::string::npos) channel.NodePath = name.substr(0, colon);
  const std::string property = colon == std::string::npos ? name : name.substr(colon + 1);
  channel.What = NODE_PROPERTIES.GetOr(property, Kind::Field);
  if (channel.What != Kind::Field) return channel;

  const std::vector<std::string> pieces = Text::Split(property, '.');
  if (pieces.size() != 2)
    throw DataError("expected at, offset, turn, scale, size, active or Component.field");
  channel.ComponentName = pieces[0];
  channel.FieldName = pieces[1];
  return channel;
}

// Gives the short forms of a node's properties all three axes.
Animation::Sample ReadSample(const Value& value, Kind kind) {
  // A bool is no number, so its sample has Count 0 and switches instead of blending.
  if (kind == Kind::Active) return Animation::Sample::Of(value.AsBool());
  Animation::Sample sample = Animation::Sample::Of(value);
  if (kind == Kind::Field) return sample;
  if (sample.Count == 0) throw DataError("expected a number or a list of numbers, not " + value.ToJson());

  const float first = sample.Numbers.x;
  // A lone number means a turn about z or the same scale on each axis: 90 becomes (0, 0, 90) for a
  // turn and 2 becomes (2, 2, 2) for a scale. A scale given as a pair gets z 1, as 0 would flatten
  // the node; other pairs keep z 0.
  if (sample.Count == 1) sample.Numbers = kind == Kind::Turn ? Vec4(0, 0, first, 0) : Vec4(first);
  if (sample.Count == 2 && kind == Kind::Scale) sample.Numbers.z = 1;
  sample.Count = 3;
  return sample;
}

// Reading is the whole check, because it also runs Compile.
void CheckAnimations(Problems& problems) {
  for (const std::string& path : Content::List("animations", EXTENSION)) {
    problems.Read<Animation>(path, Reader::Mode::Authored);
  }
}
REGISTER_CONTENT_CHECK(CheckAnimations);

}  // namespace

// A number, a list of up to four numbers or the name of a theme color becomes Numbers, with Count
// telling how many are in use. Whatever else comes in, such as text that names no color, is kept
// whole in Other with Count 0.
Animation::Sample Animation::Sample::Of(const Value& value) {
  if (value.IsNumber()) return {Vec4(value.AsFloat(), 0, 0, 0), 1, {}};
  if (value.IsText()) {
    if (const auto color = Theme::FindColor(value.AsText()))
      return {{color->R, color->G, color->B, color->A}, 4, {}};
  }
  if (!value.IsList() || value.AsList().size() > 4 ||
      !std::ranges::all_of(value.AsList(), &Value::IsNumber)) {
    return {Vec4(0), 0, value};
  }
  Sample sample;
  for (const Value& number : value.AsList()) sample.Numbers[sample.Count++] = number.AsFloat();
  return sample;
}

Value Animation::Sample::ToValue() const {
  if (Count == 0) return Other;
  // One number goes back as a plain number, not as a list of one.
  if (Count == 1) return Numbers.x;
  Value::List list;
  for (int i = 0; i < Count; ++i) list.emplace_back(Numbers[i]);
  return list;
}

Animation::Sample Animation::Sample::BlendedTo(const Sample& other, float t) const {
  // Without numbers on both sides the earlier value stays, so such a key holds until the time of
  // the next one.
  if (Count == 0 || other.Count == 0) return *this;
  return {Numbers + (other.Numbers - Numbers) * t, other.Count, {}};
}

Animation::Sample Animation::Track::At(float time, float loopLength) const {
  // The first key later than `time`. A key therefore counts as reached at its exact time, and of
  // several keys at one time the last wins.
  const auto after = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  const bool beforeFirst = after == Keys.begin();
  const bool afterLast = after == Keys.end();
  if (loopLength <= 0 && beforeFirst) return Keys.front().Content;
  if (loopLength <= 0 && afterLast) return Keys.back().Content;

  const Key& from = beforeFirst ? Keys.back() : *(after - 1);
  const Key& to = afterLast ? Keys.front() : *after;
  // In a loop the gap between the last and the first key spans the seam. With keys at 0.2 and 0.8
  // and a length of 1, time 0.9 lies between 0.8 and 1.2, so t is 0.25; time 0.1 lies between -0.2
  // and 0.2, so t is 0.75.
  const float t =
      InverseLerp(from.Time - (beforeFirst ? loopLength : 0), to.Time + (afterLast ? loopLength : 0), time);
  // The ease belongs to the key being approached, so the first key's ease matters only in a loop.
  return from.Content.BlendedTo(to.Content, Evaluate(to.Arrival, t));
}

void Animation::Cue::Describe(Fields<Cue>& fields) {
  fields.Required("time", &Cue::Time).Required("call", &Cue::Call);
}

void Animation::State::Describe(Fields<State>& fields) {
  fields.Required("length", &State::Length)
      .Optional("loop", &State::Loop)
      .Optional("cycleOffset", &State::CycleOffset)
      .Optional("next", &State::Next)
      .Optional("fade", &State::Fade)
      .Optional("events", &State::Events)
      .Optional("tracks", &State::AuthoredTracks);
}

void Animation::Transition::Describe(Fields<Transition>& fields) {
  fields.Optional("from", &Transition::From)
      .Required("to", &Transition::To)
      .Optional("trigger", &Transition::Trigger)
      .Optional("if", &Transition::If)
      .Optional("unless", &Transition::Unless)
      .Optional("fade", &Transition::Fade);
}

void Animation::Describe(Fields<Animation>& fields) {
  fields.Optional("start", &Animation::Start)
      .Required("states", &Animation::States)
      .Optional("transitions", &Animation::Transitions)
      .AfterRead(&Animation::Compile);
}

std::shared_ptr<Animation> Animation::Load(const std::string& key) {
  const std::string path = fmt::format("{}{}{}", FOLDER, key, EXTENSION);
  return std::make_shared<Animation>(
      FromValue<Animation>(Content::ReadJson(path), Reader::Mode::Authored, path));
}

std::shared_ptr<Animation> Animation::Parse(std::string_view json) {
  return std::make_shared<Animation>(FromValue<Animation>(Value::Parse(json), Reader::Mode::Authored));
}

void Animation::Compile() {
  if (!Start.empty()) RequireState(Start);
  for (const Transition& transition : Transitions) {
    RequireState(transition.To);
    for (const std::string& from : transition.From) RequireState(from);
  }
  for (auto& [stateName, state] : States) {
    // Playing divides by the length and wraps time with it, so 0 cannot be let through.
    if (state.Length <= 0) throw DataError(fmt::format("the length of '{}' must be above 0", stateName));
    if (!state.Next.empty()) RequireState(state.Next);
    for (const auto& [trackName, keys] : state.AuthoredTracks) {
      try {
        state.Tracks.push_back(CompileTrack(trackName, keys));
      } catch (const DataError& error) {
        // Wraps the error again to say which track of which state it came from.
        throw DataError(fmt::format("track '{}' of '{}': {}", trackName, stateName, error.what()));
      }
    }
    // The compiled tracks take over from here; entries left in place would be compiled a second
    // time if this ran again.
    state.AuthoredTracks.clear();
  }
}

Animation::Track Animation::CompileTrack(const std::string& name, const Value& keys) {
  Track track;
  // When no channel has this name yet, the index equals the size of the list, which is where the
  // new channel is then added. Two states with a track "Arm:turn" thus get the same index.
  track.ChannelIndex = std::ranges::find(Channels, name, &Channel::Name) - Channels.begin();
  if (track.ChannelIndex == Channels.size()) Channels.push_back(ParseChannel(name));

  for (const Value& authored : keys.AsList()) {
    const Value::List& items = authored.AsList();
    if (items.size() < 2 || items.size() > 3)
      throw DataError("a key is [time, value] or [time, value, ease]");
    // The channel must exist by now, since its kind decides how the short forms of a value are
    // read.
    Key key{items[0].AsFloat(), ReadSample(items[1], Channels[track.ChannelIndex].What)};
    if (items.size() == 3) key.Arrival = FromValue<Ease>(items[2], Reader::Mode::Authored);
    // At relies on sorted keys for its binary search. Equal times are allowed and make a jump:
    // after [1, 0] and [1, 5] the value at time 1 is 5.
    if (!track.Keys.empty() && key.Time < track.Keys.back().Time)
      throw DataError("the keys are out of order");
    track.Keys.push_back(std::move(key));
  }
  if (track.Keys.empty()) throw DataError("it has no keys");
  return track;
}

void Animation::RequireState(const std::string& name) const {
  if (!States.contains(name)) throw DataError(fmt::format("there is no state '{}'", name));
}

}  // namespace Engine
