// What the content check looks at in models, their pictures and the animators that move them.

#include "engine/animation/animator.h"
#include "engine/assets/content_check.h"
#include "engine/models/model.h"
#include "engine/models/model_part.h"
#include "engine/models/model_picture.h"

namespace Engine {
namespace {

// A file may be a mere part that needs the colours and joints of its user, so it is only read here. It is
// built with each template and picture that shows it.
void CheckModelFiles(Problems& problems) {
  for (const std::string& path : Content::List("models", ".json")) {
    problems.Read<ModelPart>(path, Reader::Mode::Authored);
  }
}

void CheckPictures(Problems& problems) {
  for (const std::string& path : Content::List("sprites", ".json")) {
    problems.Attempt(path, [&] { ModelPicture::Read(path).Verify(); });
  }
}

void CheckModelsAndAnimators(const std::string& path, Node& root, Problems& problems) {
  for (const Ref<Model>& model : root.GetAllInChildren<Model>(Search::All)) {
    problems.Attempt(fmt::format("{}: {}: Model", path, model->GetNode()->Path()),
                     [&] { model->Assemble(); });
  }
  for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Search::All)) {
    problems.Attempt(fmt::format("{}: {}: Animator", path, animator->GetNode()->Path()),
                     [&] { animator->Verify(); });
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckModelFiles);
REGISTER_CONTENT_CHECK(CheckPictures);
REGISTER_CONTENT_CHECK(CheckModelsAndAnimators);

}  // namespace Engine
