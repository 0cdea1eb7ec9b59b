// A component for trying out a drop table of templates.
#include "engine/scene/component.h"
#include "game/studio/random_drop_table.h"

namespace tg {

class DropTestComponent : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELD(templatesToSpawn);
    OPERATION(SpawnObject);
  }

  void SpawnObject() {
    Instantiate(static_cast<const Template*>(templatesToSpawn.GetRandomDrop()), Vector3(0));
  }

 private:
  RandomDropTable templatesToSpawn{
      RandomDropTableTypeRestrictionAttribute{AssetFilter::Of<Template>()}};
};

REGISTER_COMPONENT(DropTestComponent);

}  // namespace tg
