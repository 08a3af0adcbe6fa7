#pragma once

// What nearly every component needs. It is also the precompiled header, so a change to any of these
// rebuilds everything.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/base/text.h"
#include "engine/data/codecs.h"
#include "engine/scene/component.h"
#include "engine/scene/launch_state.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_codecs.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
