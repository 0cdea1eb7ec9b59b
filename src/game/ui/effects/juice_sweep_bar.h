// The celebration banner: it sweeps in from the left, shows its news and sweeps out, on real time.
#pragma once

#include "engine/scene/singleton.h"
#include "engine/text/localization.h"

namespace tg {

class LocalizedText;
class Text;

class JuiceSweepBar : public Component {
 public:
  enum class Format { FruitHealth, GrowTime, FruitCapacity };

  // Each starts the sweep afresh.
  void Setup(std::string_view titleTerm);
  void Setup(std::string_view titleTerm, const TermParameters& titleParameters,
             std::string_view detail, bool isDetailATerm);
  void Setup(std::string_view titleTerm, Format format, double start, double end);

  // The listener is (this, &Class::Operation) or (this, lambda). It is called as the banner
  // reaches the middle.
  void SubscribeToOnCovered(auto... listener) { OnCovered.Add(listener...); }
  std::string ApplyFormat(double value) const;
  void AddToDestoyOnFinish(SceneObject* object);
  void DestroyAll();

  void Describe(Fields& fields) override;
  void OnDisabled() override;

 private:
  void Begin(std::initializer_list<const Component*> shownTexts);
  void MoveTo(float x);
  Routine Animate();
  Routine SweepTo(float x);
  Routine CountDetail();
  Routine ScaleDetailTo(float scale);

  Ref<SceneObject> moveThis;
  Ref<LocalizedText> titleText;
  Ref<LocalizedText> titleForDetailText;
  Ref<Text> detailText;
  Ref<LocalizedText> localizedDetailText;
  Ref<SceneObject> layoutGroup;

  bool animateDetail = false;
  Format animateDetailFormat = Format::FruitHealth;
  double animateDetailStart = 0;
  double animateDetailEnd = 0;
  std::vector<Ref<SceneObject>> destroyOnFinish;
  Event<> OnCovered;
  RoutineHandle animation;
};

// Each operation puts a banner into `boundingBox` and its confetti into `particleTarget`.
class JuiceSweepBarSystemHandler : public Component, public Singleton<JuiceSweepBarSystemHandler> {
 public:
  static JuiceSweepBar* JuiceTitleOnly(SceneObject* boundingBox, std::string_view titleLocTerm,
                                       SceneObject* particleTarget);
  static JuiceSweepBar* JuiceTitleWithDetail(SceneObject* boundingBox,
                                             std::string_view titleLocTerm,
                                             const TermParameters& titleOptionalParams,
                                             std::string_view detail, SceneObject* particleTarget);
  // The detail is a term.
  static JuiceSweepBar* JuiceTitleWithLocDetail(SceneObject* boundingBox,
                                                std::string_view titleLocTerm,
                                                const TermParameters& titleOptionalParams,
                                                std::string_view detail,
                                                SceneObject* particleTarget);
  static JuiceSweepBar* JuiceTitleWithDetailAnimation(SceneObject* boundingBox,
                                                      std::string_view titleLocTerm,
                                                      JuiceSweepBar::Format format,
                                                      double detailStart, double detailEnd,
                                                      SceneObject* particleTarget);
  // Creates the handler if need be. True when both templates exist.
  static bool InstanceCheck();

 private:
  template <class... Args>
  static JuiceSweepBar* Show(SceneObject* boundingBox, SceneObject* particleTarget,
                             const Args&... setup);

  static inline TemplateOf<JuiceSweepBar> bannerTemplate;
  static inline const Template* confettiTemplate = nullptr;
};

}  // namespace tg
