/*
 * Registers the pool, reads its optional RunAssets list and loads that list when LoadRunAssets is
 * called.
 */
#include "game/shell/zund_ui_object_pool.h"

namespace Zund {

REGISTER_TYPE(ZundUIObjectPool);

void ZundUIObjectPool::Describe(Fields<ZundUIObjectPool>& fields) {
  fields.Base<ObjectPool>().Optional("RunAssets", &ZundUIObjectPool::RunAssets);
}

void ZundUIObjectPool::LoadRunAssets(Action callback) { AddAndLoad(RunAssets, std::move(callback)); }

}  // namespace Zund
