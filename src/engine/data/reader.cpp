/*
 * Tracks where a reading stands and gives its errors that place. Steps push names and indexes on a
 * path for their lifetime, Place joins the path with the source and the node, and Attempt decides
 * whether an error goes on up or is collected so that reading can continue.
 */
#include "engine/data/reader.h"

#include "engine/assets/content_check.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// An error whose message already begins with its place.
class PlacedError final : public DataError {
 public:
  using DataError::DataError;
};

std::string WithPlace(const std::string& place, std::string_view message) {
  return place.empty() ? std::string(message) : fmt::format("{}: {}", place, message);
}

}  // namespace

Reader::Step::Step(Reader& reader, std::string_view member) : _reader(reader) {
  reader._path.push_back({member});
}

Reader::Step::Step(Reader& reader, size_t index) : _reader(reader) { reader._path.push_back({{}, index}); }

std::string Reader::Place() const {
  std::string field;
  for (const PathStep& step : _path) {
    if (step.Member.empty()) {
      field += fmt::format("[{}]", step.Index);
    } else {
      field.append(field.empty() ? "" : ".").append(step.Member);
    }
  }
  std::vector<std::string> pieces{_source, Context ? Context->Path() : "", field};
  std::erase(pieces, "");
  return Text::Join(pieces, ": ");
}

void Reader::Fail(std::string_view message) const { throw PlacedError(WithPlace(Place(), message)); }

void Reader::Attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const PlacedError& error) {
    // It was placed where it was thrown, so it goes on unchanged. This handler must come first, as
    // a PlacedError is a DataError too.
    if (!Check && !Damage) throw;
    Collect(error.what());
  } catch (const DataError& error) {
    // Steps made inside are already unwound, so the place is that of this call.
    if (!Check && !Damage) Fail(error.what());
    Collect(WithPlace(Place(), error.what()));
  }
}

void Reader::Collect(const std::string& problem) {
  if (Check) return Check->Add(problem);
  Damage->push_back(problem);
}

}  // namespace Engine
