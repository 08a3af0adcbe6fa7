#pragma once

#include "engine/assets/template.h"
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// One template of a pool, with its free instances. It goes by the template's name.
struct ObjectPoolAsset {
  static void Describe(Fields<ObjectPoolAsset>& fields);

  // Empty until its template has loaded.
  std::string_view Name() const;

  Asset<Template> AssetReference;
  // Copied when there is no AssetReference.
  Ref<Node> GameObjectReference;
  // How many are made while the pool loads; more are made whenever none is free.
  int AmountToSpawn = 0;

  std::shared_ptr<Template> Loaded;
  std::vector<Ref<Node>> Instances;
  // How its template stands under a parent, known once an instance has been made.
  Vec2 AnchoredPosition{0};
  float Depth = 0;
  Quat Rotation = NO_ROTATION;
  Vec3 Scale{1};
};

using PoolAssets = std::vector<std::shared_ptr<ObjectPoolAsset>>;

// Hands out instances of its templates by name and takes them back:
//   const Ref<RewardTile> tile = pool->Take<RewardTile>("RewardTile", Row);
//   pool->PoolObject(tile);
class ObjectPool : public ILoadable {
 public:
  static void Describe(Fields<ObjectPool>& fields);

  // Loading: the templates, then the first instances. A pool that is ready reports so at once.
  void StartLoading() override;
  bool IsInited() const { return _inited; }
  int AssetsToLoad() const { return _assetsToLoad; }
  int AssetsLoaded() const { return _assetsLoaded; }

  // Taking an instance that is ready to show: active, with its template's position, rotation and scale
  // under `parent`. These throw when the pool has no such object, or the object no T.
  Ref<Node> Take(const std::string& objectName, Ref<Node> parent);
  template <class T>
  Ref<T> Take(const std::string& objectName, Ref<Node> parent) {
    const Ref<T> component = Take(objectName, std::move(parent))->template Get<T>();
    if (!component) ThrowMissingComponent(objectName, typeid(T));
    return component;
  }

  // Taking one as it lies. A free instance keeps its place in the world and stays inactive, or keeps its
  // canvas disabled; a new one is active. False for an unknown name or a pool not yet ready.
  virtual Ref<Node> GetObjectForType(const std::string& objectName, Ref<Node> newParent);
  template <class T>
  Ref<T> GetObjectForType(const std::string& objectName, Ref<Node> newParent) {
    const Ref<Node> instance = GetObjectForType(objectName, std::move(newParent));
    return instance ? instance->Get<T>() : nullptr;
  }
  // A new instance takes a frame, and comes inactive too.
  virtual RoutineOf<Ref<Node>> GetObjectForTypeAsync(std::string objectName, Ref<Node> newParent);

  // Giving back: the instance is deactivated, or only its canvas disabled when it has one. With
  // `changeParent` it moves under the pool. False when it is gone, free already or not of this pool.
  virtual bool PoolObject(Ref<Node> instance, bool changeParent = true);
  template <std::derived_from<Component> T>
  bool PoolObject(const Ref<T>& instance, bool changeParent = true) {
    return instance && PoolObject(instance->GetNode(), changeParent);
  }
  // Gives back all of a list, and empties it.
  template <class T>
  void PoolAll(std::vector<Ref<T>>& instances) {
    for (const Ref<T>& instance : std::exchange(instances, {})) PoolObject(instance);
  }

  // Serves copies of a node, under the node's name.
  void AddObjectToPool(Ref<Node> original);

  // Searched in order.
  PoolAssets ObjectPoolAssets;
  // Loads by itself when the scene starts. Leave it off for a pool that a loader must hold back.
  bool InitializeOnStart = true;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  // For each instance that is made while loading or handed out.
  virtual void OnObjectInstantiated(Ref<Node> /*instance*/) {}

  // Groups of records that come and go while the pool runs. They get no first instances.
  // Calls back when all their templates have loaded or failed to; at once when there is none.
  void AddAndLoad(const PoolAssets& records, Action callback);
  // Stops serving them, and destroys their free instances.
  void Unload(const PoolAssets& records);

  // Marks the pool ready and tells the loader.
  void CompleteLoading();

 private:
  [[noreturn]] static void ThrowMissingComponent(const std::string& objectName, const std::type_info& type);
  void LoadTemplates(const PoolAssets& records, Action eachLoaded, Action allLoaded);
  void SpawnFirstInstances();
  std::shared_ptr<ObjectPoolAsset> FindRecord(std::string_view objectName) const;
  std::shared_ptr<ObjectPoolAsset> RecordToServe(const std::string& objectName);
  Ref<Node> TakeFree(ObjectPoolAsset& record, const Ref<Node>& parent, Keep keep);
  Ref<Node> MakeInstance(ObjectPoolAsset& record, const Ref<Node>& parent, bool active);

  bool _inited = false;
  bool _initing = false;
  int _assetsToLoad = 0;
  int _assetsLoaded = 0;
};

}  // namespace KolbrinSdk
