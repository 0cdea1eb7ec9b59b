// A bubble on a 3D tree: a fruit that is growing, or a grown one that a finger can pull off.
#pragma once

#include "engine/ui/pointer.h"

namespace tg {

class Animator;
class FruitTree;
class Image;
class ParticleSystem;
class SoundEffect;
class Text;
class TreeLayoutItem3D;

class TreeLayoutItem3DFruit : public Component, public IDragHandler {
 public:
  void UpdateUI(bool isGrown);
  // As the fruit that `tree` is growing.
  void UpdateUI(FruitTree& tree);
  // A colour that is all zero leaves the authored one.
  void SetColors(const Color& fill, const Color& background);
  void PlayInstaGrowEffect();
  bool IsGrowing() const;
  bool GetIsInDrag() const { return inDrag; }

  static void EnableEventSystems() { Pointer::SetEnabled(true); }
  static void DisableEventSystems() { Pointer::SetEnabled(false); }

  bool TakesDrags() const override { return !IsGrowing() && !inInstaGrow; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDisabled() override { EndCharge(); }

 private:
  void ShowRipe(bool isRipe);
  Routine Charge();
  void EndCharge();

  Ref<SceneObject> fruitDisplayRoot;
  Ref<SceneObject> filledImages;
  Ref<Image> fillImage;
  Ref<Image> backgroundImage;
  Ref<Image> filledImage;
  Ref<Text> countDownText;
  TemplateOf<ParticleSystem> instaGrowChargeParticlesTemplate;
  const SoundEffect* pullSound = nullptr;
  float instaGrowChargeTime = 1;  // Real seconds.

  Ref<TreeLayoutItem3D> treeLayoutItem;
  Ref<Animator> m_Animator;
  Ref<ParticleSystem> currentInstaGrowChargeParticles;
  Vector2 restLocalPos{0};
  float previousRealProgress = 0;  // The whole seconds of growth last seen.
  float progresser = 0;            // The same, run on smoothly.
  bool inDrag = false;
  bool inInstaGrow = false;
};

}  // namespace tg
