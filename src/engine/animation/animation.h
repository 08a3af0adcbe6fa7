#pragma once

#include "engine/core.h"

namespace Engine {

// The clips of one kind of thing and the rules that lead from one to the next:
// content/animations/<key>.json, in the format that docs/content.md describes. An Animator plays it.
class Animation {
 public:
  // Something that clips change, written "Path:property".
  struct Channel {
    enum class Kind { At, Offset, Turn, Scale, Size, Active, Field };

    std::string Name;
    std::string NodePath;  // Empty for the animator's own node.
    Kind What = Kind::Field;
    std::string ComponentName;
    std::string FieldName;
  };

  // A channel's value. Numbers blend; anything else switches at its key.
  struct Sample {
    static Sample Of(const Value& value);
    Value ToValue() const;
    Sample BlendedTo(const Sample& other, float t) const;

    Vec4 Numbers{0};
    int Count = 0;
    Value Other;
  };

  struct Key {
    float Time = 0;
    Sample Content;
    Ease Arrival = Ease::InOutSine;
  };

  struct Track {
    // With a `loopLength` above 0 the last key leads back to the first.
    Sample At(float time, float loopLength) const;

    size_t ChannelIndex = 0;
    std::vector<Key> Keys;
  };

  struct Cue {
    static void Describe(Fields<Cue>& fields);

    float Time = 0;
    Value Call;
  };

  struct State {
    static void Describe(Fields<State>& fields);

    float Length = 1;
    bool Loop = false;
    std::string CycleOffset;  // The float parameter that shifts a loop, as a fraction of it.
    std::string Next;
    float Fade = 0.1f;  // Seconds into Next.
    std::vector<Cue> Events;
    TextMap<Value> AuthoredTracks;
    std::vector<Track> Tracks;
  };

  struct Transition {
    static void Describe(Fields<Transition>& fields);

    std::vector<std::string> From;  // Any state when empty.
    std::string To;
    std::string Trigger;
    std::string If;
    std::string Unless;
    float Fade = 0.1f;
  };

  static std::shared_ptr<Animation> Load(const std::string& key);
  static std::shared_ptr<Animation> Parse(std::string_view json);
  static void Describe(Fields<Animation>& fields);

  std::string Start;
  TextMap<State> States;
  std::vector<Transition> Transitions;
  std::vector<Channel> Channels;

 private:
  void Compile();
  Track CompileTrack(const std::string& name, const Value& keys);
  void RequireState(const std::string& name) const;
};

}  // namespace Engine
