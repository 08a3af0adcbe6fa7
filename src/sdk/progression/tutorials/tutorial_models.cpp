/*
 * Lists the fields of a stage and of a tutorial's saved progress under the names used in the data;
 * a stage's Name is the one required field, and the others, the progress's TutorialId included,
 * are optional.
 */
#include "sdk/progression/tutorials/tutorial_models.h"

namespace KolbrinSdk {

void TutorialStageModel::Describe(Fields<TutorialStageModel>& fields) {
  fields.Required("Name", &TutorialStageModel::Name)
      .Optional("IsMilestone", &TutorialStageModel::IsMilestone)
      .Optional("UseOverlay", &TutorialStageModel::UseOverlay)
      .Optional("OverridePanelManagerId", &TutorialStageModel::OverridePanelManagerId)
      .Optional("OverridenPanelManagerId", &TutorialStageModel::OverridenPanelManagerId);
}

void TutorialProgressModel::Describe(Fields<TutorialProgressModel>& fields) {
  fields.Optional("TutorialId", &TutorialProgressModel::TutorialId)
      .Optional("CurrentStage", &TutorialProgressModel::CurrentStage);
}

}  // namespace KolbrinSdk
