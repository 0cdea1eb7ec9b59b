// A line of the market's sold notice that names something which the player can now afford.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Image;
class LocalizedText;
class Sprite;

class AvailableUpgradeNotice : public Component {
 public:
  enum class Upgrades { Trees, Mounts, Cannon };

  // What the profile's money and scrap would buy, in the order of the enumeration.
  static std::vector<Upgrades> FindAffordable();

  void Init(Upgrades upgrade);

  void Describe(Fields& fields) override;

 private:
  static constexpr char TREES[] = "Market/NewTree";
  static constexpr char MOUNTS[] = "Market/NewMount";
  static constexpr char CANNON[] = "Market/NewCannon";
  static constexpr char TREECOLOUR[] = "Assets/SuperTitleFont";
  static constexpr char MOUNTCOLOUR[] = "Assets/SuperTitleFontBlue";
  static constexpr char CANNONCOLOUR[] = "Assets/SuperTitleFontYellow";

  std::array<const Sprite*, 3> mountainIcons{};  // By kind.
  Ref<Image> icon;
  Ref<LocalizedText> text;
};

}  // namespace tg
