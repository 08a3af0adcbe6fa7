/*
 * Stores a step's result before raising its event, because listeners receive just the id and must
 * read IsLoaded themselves.
 */
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

void ILoadable::Describe(Fields<ILoadable>& fields) {
  fields.Optional("Dependencies", &ILoadable::Dependencies).Optional("Triggers", &ILoadable::Triggers);
}

void ILoadable::OnEnable() { Id = NodeName(); }

void ILoadable::FinishedLoading(bool success) {
  IsLoaded = success;
  OnFinishedLoading.Raise(Id);
}

}  // namespace KolbrinSdk
