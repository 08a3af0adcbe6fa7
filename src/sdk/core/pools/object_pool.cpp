/*
 * Keeps one record per template, with the instances that are free at the moment. StartLoading
 * loads the templates, makes the first instances and only then marks the pool ready; requests made
 * earlier get nothing. Each request finds its record by name, uses a free instance or makes a new
 * one, and reports it to OnObjectInstantiated. Instances in use are not tracked: PoolObject finds
 * their record again by the node's name.
 */
#include "sdk/core/pools/object_pool.h"

#include "engine/ui/canvas.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(ObjectPool);

void ObjectPoolAsset::Describe(Fields<ObjectPoolAsset>& fields) {
  fields.Optional("AssetReference", &ObjectPoolAsset::AssetReference)
      .Optional("GameObjectReference", &ObjectPoolAsset::GameObjectReference)
      .Optional("AmountToSpawn", &ObjectPoolAsset::AmountToSpawn);
}

// A record with an AssetReference has no name until its template is there, so lookups pass over it
// meanwhile. A record that only copies a node can be found at once.
std::string_view ObjectPoolAsset::Name() const {
  if (Loaded) return Loaded->Name();
  if (!AssetReference && GameObjectReference) return GameObjectReference->Name();
  return {};
}

void ObjectPool::Describe(Fields<ObjectPool>& fields) {
  fields.Base<ILoadable>()
      .Optional("ObjectPoolAssets", &ObjectPool::ObjectPoolAssets)
      .Optional("InitializeOnStart", &ObjectPool::InitializeOnStart);
}

void ObjectPool::OnStart() {
  if (InitializeOnStart && !_inited) StartLoading();
}

void ObjectPool::OnDestroy() {
  // Only records whose template arrived have something to release.
  for (const auto& record : ObjectPoolAssets) {
    if (record->Loaded) Assets::Release<Template>(record->AssetReference.Key());
  }
}

void ObjectPool::StartLoading() {
  // A ready pool reports again to whoever asks. While loading is under way a further call does
  // nothing, as the report comes at its end.
  if (_inited) return FinishedLoading(true);
  if (std::exchange(_initing, true)) return;

  _assetsToLoad = static_cast<int>(std::ranges::count_if(
      ObjectPoolAssets, [](const auto& record) { return bool(record->AssetReference); }));
  LoadTemplates(
      ObjectPoolAssets, [this] { ++_assetsLoaded; },
      [this] {
        // The instances are made before the pool is marked ready, so the first request already
        // finds them free.
        SpawnFirstInstances();
        CompleteLoading();
      });
}

void ObjectPool::CompleteLoading() {
  _inited = true;
  FinishedLoading(true);
}

void ObjectPool::LoadTemplates(const PoolAssets& records, Action eachLoaded, Action allLoaded) {
  // The count is shared because the callbacks may run after this method has returned. With three
  // records, one of them without an AssetReference, it starts from 2.
  const auto pending = std::make_shared<int>(0);
  for (const auto& record : records) {
    if (!record->AssetReference) continue;
    ++*pending;
    // The callback holds its own pointer to the record, which keeps the record alive while its
    // template loads.
    Assets::Load<Template>(*this, record->AssetReference.Key(), [=](std::shared_ptr<Template> loaded) {
      record->Loaded = std::move(loaded);
      Call(eachLoaded);
      // A template that comes back null lowers the count too, so one failure does not keep the
      // others waiting.
      if (--*pending == 0) Call(allLoaded);
    });
  }
  if (*pending == 0) Call(allLoaded);
}

void ObjectPool::SpawnFirstInstances() {
  // Walks a copy of the list, since OnObjectInstantiated may be overridden and could change the
  // pool's own list.
  for (const auto& record : PoolAssets(ObjectPoolAssets)) {
    if (record->Name().empty()) continue;
    // One wrong template must not hold up the whole start-up.
    Log::Catching([&] {
      while (Count(record->Instances) < record->AmountToSpawn) {
        record->Instances.push_back(MakeInstance(*record, GetNode(), false));
        OnObjectInstantiated(record->Instances.back());
      }
    });
  }
}

void ObjectPool::AddAndLoad(const PoolAssets& records, Action callback) {
  for (const auto& record : records) {
    if (!Contains(ObjectPoolAssets, record)) ObjectPoolAssets.push_back(record);
  }
  // No action is passed for single templates, so AssetsLoaded keeps to the records of the first
  // loading.
  LoadTemplates(records, {}, std::move(callback));
}

void ObjectPool::Unload(const PoolAssets& records) {
  for (const auto& record : records) {
    // A record that this pool does not serve is skipped, so its template is not released a second
    // time.
    if (std::erase(ObjectPoolAssets, record) == 0) continue;
    // Only free instances are listed here; those handed out live on, but can no longer be given
    // back once their record is gone.
    for (const Ref<Node>& instance : std::exchange(record->Instances, {})) {
      if (instance) instance->Destroy();
    }
    // Clearing Loaded also empties the name of a record with an AssetReference, which
    // GetObjectForTypeAsync checks after its wait.
    if (std::exchange(record->Loaded, nullptr)) Assets::Release<Template>(record->AssetReference.Key());
  }
}

void ObjectPool::AddObjectToPool(Ref<Node> original) {
  const auto record = std::make_shared<ObjectPoolAsset>();
  record->GameObjectReference = std::move(original);
  // Counts only when the node is added before the first instances are made. Later, copies are made
  // on request.
  record->AmountToSpawn = 1;
  ObjectPoolAssets.push_back(record);
}

Ref<Node> ObjectPool::Take(const std::string& objectName, Ref<Node> parent) {
  const auto record = RecordToServe(objectName);
  if (!record)
    throw std::runtime_error(fmt::format("The pool {} has no object '{}'", NodeName(), objectName));

  // A reused instance may have been moved, turned or scaled by its last user, so the record's
  // values are put back below.
  Ref<Node> instance = TakeFree(*record, parent, Keep::LocalValues);
  if (!instance) instance = MakeInstance(*record, parent, false);
  instance->SetLocalPosition({0, 0, record->Depth});
  instance->SetAnchoredPosition(record->AnchoredPosition);
  instance->SetLocalRotation(record->Rotation);
  instance->SetLocalScale(record->Scale);
  OnObjectInstantiated(instance);
  // PoolObject switches off either the canvas or the node, so both are switched on here, after the
  // hook has run.
  if (const Ref<Canvas> canvas = instance->Get<Canvas>()) canvas->SetEnabled(true);
  instance->SetActive(true);
  return instance;
}

void ObjectPool::ThrowMissingComponent(const std::string& objectName, const std::type_info& type) {
  throw std::runtime_error(fmt::format("The pooled object '{}' has no {}", objectName, ClassName(type)));
}

// Returns null where Take throws, and leaves position, rotation and scale to the caller.
Ref<Node> ObjectPool::GetObjectForType(const std::string& objectName, Ref<Node> newParent) {
  const auto record = RecordToServe(objectName);
  if (!record) return nullptr;
  Ref<Node> instance = TakeFree(*record, newParent, Keep::WorldPlacement);
  if (!instance) instance = MakeInstance(*record, newParent, true);
  OnObjectInstantiated(instance);
  return instance;
}

// The name is taken by value because the routine can pause and go on after the caller's string is
// gone.
RoutineOf<Ref<Node>> ObjectPool::GetObjectForTypeAsync(std::string objectName, Ref<Node> newParent) {
  const Ref<ObjectPool> self = this;
  const auto record = RecordToServe(objectName);
  if (!record) co_return nullptr;
  Ref<Node> instance = TakeFree(*record, newParent, Keep::WorldPlacement);
  if (!instance) {
    // Only making a new instance costs a frame; a free one is returned without waiting.
    co_await NextFrame();
    // This runs as part of the caller's routine, which may outlast the pool or the record.
    if (!self || record->Name().empty()) co_return nullptr;
    instance = MakeInstance(*record, newParent, false);
  }
  OnObjectInstantiated(instance);
  co_return instance;
}

// An instance must keep its template's name while in use, or its record is not found and it is
// refused.
bool ObjectPool::PoolObject(Ref<Node> instance, bool changeParent) {
  const auto record = instance ? FindRecord(instance->Name()) : nullptr;
  // An instance listed twice would be handed to two users at once.
  if (!record || Contains(record->Instances, instance)) return false;

  record->Instances.push_back(instance);
  // With a canvas the node itself stays active, so its components are not stopped by being pooled.
  if (const Ref<Canvas> canvas = instance->Get<Canvas>()) {
    canvas->SetEnabled(false);
  } else {
    instance->SetActive(false);
  }
  if (changeParent) instance->SetParent(GetNode(), Keep::LocalValues);
  return true;
}

std::shared_ptr<ObjectPoolAsset> ObjectPool::FindRecord(std::string_view objectName) const {
  if (objectName.empty()) return nullptr;
  // When two records share a name, the first in the list serves it.
  return FirstWhere(ObjectPoolAssets, [&](const auto& record) { return record->Name() == objectName; });
}

// Too early a request starts the loading but is not kept: the caller gets null, or an exception
// from Take, and has to ask again.
std::shared_ptr<ObjectPoolAsset> ObjectPool::RecordToServe(const std::string& objectName) {
  if (_inited) return FindRecord(objectName);
  StartLoading();
  LogHelper::LogWarning("Calling pool before it is inited");
  return nullptr;
}

Ref<Node> ObjectPool::TakeFree(ObjectPoolAsset& record, const Ref<Node>& parent, Keep keep) {
  // An instance that was given back where it stood goes down with its parent.
  std::erase_if(record.Instances, [](const Ref<Node>& free) { return !free || free->IsBeingDestroyed(); });
  if (record.Instances.empty()) return nullptr;
  // The instance that has been free longest goes first: give back A, then B, and A is the next one
  // out.
  const Ref<Node> instance = record.Instances.front();
  record.Instances.erase(record.Instances.begin());
  instance->SetParent(parent, keep);
  return instance;
}

Ref<Node> ObjectPool::MakeInstance(ObjectPoolAsset& record, const Ref<Node>& parent, bool active) {
  const Ref<Node> instance =
      record.Loaded ? record.Loaded->InstantiateInactive(parent) : record.GameObjectReference->Clone(parent);
  // Read straight after creation, before a user can move the instance, as Take restores later ones
  // from these values.
  record.AnchoredPosition = instance->AnchoredPosition();
  record.Depth = instance->LocalPosition().z;
  record.Rotation = instance->LocalRotation();
  record.Scale = instance->LocalScale();
  instance->SetActive(active);
  return instance;
}

}  // namespace KolbrinSdk
