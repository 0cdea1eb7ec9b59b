// The steps that turn authored content into assets that the engine can load.
#pragma once

#include "bake/content.h"

namespace tg {

// Steps that convert each asset by itself. Tests run them on their own small content too.
void ImportAssets(Content& content);
// Steps that need the whole content, or files other than YAML.
void GenerateAssets(Content& content);
// Makes the assets findable. Two of one kind and name are an error.
void MountAssets(Content content);

}  // namespace tg
