/*
 * Keeps one pool per template in a shared map and hands out the pool's copies in a ring.
 * GetObjectPool finds or makes the pool; GetObject activates the next copy even if it is still in
 * use, so the pool size limits how many can be seen at once.
 */
#include "game/core/object_pool.h"

namespace tg {
namespace {

constexpr Vector3 kOutOfSight{0, -20, 0};

std::map<const Template*, Ref<ObjectPool>> poolDictionary;

}  // namespace

ObjectPool* ObjectPool::GetObjectPool(const Template* baseObject, int poolSize) {
  Ref<ObjectPool>& pool = poolDictionary[baseObject];
  // An empty entry is either new or left by a pool that has ended; both get a new pool.
  if (!pool) pool = MakeNewPool(baseObject, poolSize);
  return pool;
}

SceneObject* ObjectPool::GetObject() {
  if (objectArray.empty()) CreateCopies();
  Ref<SceneObject>& copy = objectArray[targetObjectIndex];
  // A copy destroyed by its user is replaced in its own slot, so the ring keeps its length.
  if (!copy || copy->IsDestroyed()) {
    copy = CreateCopy();
    copy->SetPosition(kOutOfSight);
  }
  copy->SetActive(true);
  // With a size of 3 the indexes run 0, 1, 2, 0.
  targetObjectIndex = (targetObjectIndex + 1) % poolSize;
  return copy;
}

void ObjectPool::DestroyPool() {
  for (SceneObject* copy : objectArray) {
    if (copy) copy->Destroy();
  }
  poolDictionary.erase(baseObject);
  Object()->Destroy();
}

ObjectPool* ObjectPool::MakeNewPool(const Template* baseObject, int poolSize) {
  auto* pool =
      SceneObject::Create("Object Pool: " + baseObject->Name())->AddComponent<ObjectPool>();
  pool->baseObject = baseObject;
  // At least one copy, or the modulo in GetObject would divide by zero.
  pool->poolSize = std::max(poolSize, 1);
  pool->CreateCopies();
  return pool;
}

void ObjectPool::CreateCopies() {
  targetObjectIndex = 0;
  objectArray.clear();
  for (int i = 0; i < poolSize; ++i) objectArray.push_back(CreateCopy());
}

SceneObject* ObjectPool::CreateCopy() {
  SceneObject* copy = Instantiate(baseObject, Object());
  copy->SetActive(false);
  return copy;
}

}  // namespace tg
