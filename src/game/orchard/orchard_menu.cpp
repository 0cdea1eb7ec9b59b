/*
 * Runs the orchard screen: makes sure the player has a tree, shows the row of trees and carries a
 * picked fruit on to the next stage. OnCreated publishes the menu as the instance that several
 * static calls go through; without it they do nothing or return a default. PickFruit builds a
 * valued fruit from the chosen tree, and ContinueToFruitPickedMenus stores the fruit it is given
 * and opens the stage that fits. The tree stage switches to the orchard camera, asks the menu for
 * its layout items and refreshes the arrows each frame.
 */
#include "game/orchard/orchard_menu.h"

#include "engine/render/camera.h"
#include "game/core/asset_loader.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/date_time_utilities.h"
#include "game/orchard/carousel/layout_items.h"
#include "game/orchard/carousel/orchard_slot_dot.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/picking/tree_layout_item_3d.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/characters/character.h"
#include "game/services/rating_handler.h"
#include "game/ui/main_menu/mountain.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/swipe_handler.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;

FruitTreePtr NewTree(std::string_view definitionName) {
  return FruitTree::CreateInstance(AssetLoader::GetTreeDefinition(std::string(definitionName)),
                                   DateTimeUtilities::GetDateTime());
}

void PlayPickSound(const FruitDefinition& kind) {
  // A fruit kind may have no character, and a character no audio; then nothing plays.
  const CharacterDefinition* character = kind.GetCharacterDefinition();
  const CharacterAudioDefinition* audio = character ? character->GetAudioDefinition() : nullptr;
  if (audio) AudioManager::PlaySound(audio->fruitPicked);
}

}  // namespace

REGISTER_COMPONENT(OrchardMenu);
REGISTER_COMPONENT(MenuStageOrchardTrees);
REGISTER_COMPONENT(OrchardCamera);

void OrchardMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  REQUIRED_FIELD(layoutItemGroup);
  REQUIRED_FIELD(treesFrame);
  REQUIRED_FIELD(orchardSlotDotsLayoutGroup);
  REQUIRED_FIELD(treeLayoutItemTemplate);
  REQUIRED_FIELD(buyTreeLayoutItemTemplate);
  REQUIRED_FIELD(buySlotLayoutItemTemplate);
  REQUIRED_FIELD(treeLayoutItem3DTemplate);
  REQUIRED_FIELD(orchardSlotDotTemplate);
  FIELD(treeLayoutItem3DOffset);
  FIELD(openMainMenuOnClose);
  OPERATION(LeftArrowButton);
  OPERATION(RightArrowButton);
}

void OrchardMenu::OnCreated() {
  Menu::OnCreated();
  instance = this;
}

void OrchardMenu::OnEnabled() {
  GivePlayerTestDefaultsIfTheyDontHaveThem();
  GiveSpecialTreeIfAvailable();
  // Inactive children are searched too, so a handler that is switched off at this moment is still
  // found.
  swipeHandler = Object()->GetComponentInChildren<UI_SwipeHandler>(Inactive::Include);
}

void OrchardMenu::OpenMenu() {
  Menu::OpenMenu();
  MountainVisuals::SetMountainVisualsActive(false);
}

void OrchardMenu::CloseMenu() {
  Menu::CloseMenu();
  if (openMainMenuOnClose) UIHandler::OpenMenu_MainMenu();
  MountainVisuals::SetMountainVisualsActive(true);
}

void OrchardMenu::CloseSceneOrchardMenu() {
  if (!instance) return;
  // Cleared before closing, since CloseMenu reads it to decide whether to open the main menu.
  instance->openMainMenuOnClose = false;
  instance->CloseMenu();
}

SceneObject* OrchardMenu::GetTreesFrame() {
  return instance ? instance->treesFrame.Get() : nullptr;
}

void OrchardMenu::SetSwipingEnabled(bool state) {
  if (!instance || !instance->swipeHandler) return;
  state ? instance->swipeHandler->EnableSwiping() : instance->swipeHandler->DisableSwiping();
}

bool OrchardMenu::IsSwipingEnabled() {
  // With no menu or handler, swiping counts as enabled, while SetSwipingEnabled does nothing.
  return !instance || !instance->swipeHandler || instance->swipeHandler->CanSwipe();
}

double OrchardMenu::GetTreeValue(const FruitTreePtr& tree) {
  // Fruit of a special tree is priced by the orchard's average instead of the tree's own base
  // value.
  return Profile::IsSpecialFruitTree(tree) ? Profile::GetAverageValueOfOrchard() : tree->GetValue();
}

void OrchardMenu::GivePlayerTestDefaultsIfTheyDontHaveThem() {
  // Lets both OnEnabled and the tree stage call this: once a tree is owned, a further call changes
  // nothing.
  if (!Profile::GetPlayerProfile_Trees().empty()) return;
  LogInfo("Player does not have any trees.  Giving them starting tree.");
  const FruitTreePtr tree = NewTree(STARTING_TREE_DEFINITION_NAME);
  if (Profile::GetPlayerProfile_TreeSlots().empty()) {
    Profile::GivePlayerProfile_SlotAndTree(tree);
  } else {
    // The player has slots but no tree, so the first slot takes it.
    Profile::GivePlayerProfile_TreeAtSlot(tree, 0);
  }
}

void OrchardMenu::GiveSpecialTreeIfAvailable() {
  const FruitTreePtr current = Profile::GetPlayerProfile_SpecialTreeSlot();
  if (SPECIAL_TREE_DEFINITION_NAME.empty()) {
    if (current) Profile::SetPlayerProfile_SpecialTreeSlot(nullptr);
    return;
  }
  // Keeps the tree, and with it its fruit and levels, as long as the name is unchanged; a new tree
  // on each enable would reset them.
  if (current && current->GetDefinition()->Name() == SPECIAL_TREE_DEFINITION_NAME) return;
  const FruitTreePtr tree = NewTree(SPECIAL_TREE_DEFINITION_NAME);
  // A name that yields no definition leaves the slot as it was.
  if (tree->GetDefinition()) Profile::SetPlayerProfile_SpecialTreeSlot(tree);
}

std::optional<Fruit> OrchardMenu::PickFruit() {
  // The back key can close the screen while a finger still holds a fruit.
  const bool isShown = UIHandler::CurrentlyOpenMenu() == this && stages[kTrees]->IsOpen();
  if (!isShown || !chosenFruitTree || chosenFruitTree->GetNumberOfFruitOnTree() == 0) return {};
  // The fruit is not taken off the tree here; only its value and health are filled in. A tree
  // worth 40 and a kind with multiplier 1.5 give a value of 60.
  Fruit fruit = chosenFruitTree->GetRandomFruitFromTreePool();
  fruit.SetValue(GetTreeValue(chosenFruitTree) * fruit.GetDefinition()->GetValueMultiplier());
  fruit.SetFruitHealthMultiplier(chosenFruitTree->GetFruitHealth());
  OnFruitPicked.Raise();
  return fruit;
}

void OrchardMenu::ContinueToFruitPickedMenus(const Fruit& fruit) {
  chosenFruit = fruit;
  stages[kTrees]->CloseMenuStage();
  const FruitDefinition& kind = *fruit.GetDefinition();
  FruitStatsProfile& stats = Profile::GetPlayerProfile_FruitStats();
  // Asked before the discovery is recorded, or a new kind would look known. A known kind goes to
  // the keep-or-compost stage with its sound, a new one to the discovery stage.
  if (stats.HasDiscoveredFruit(kind.GetFruitType(), kind.Name())) {
    stages.at(kKeepOrCompost)->OpenMenuStage();
    return PlayPickSound(kind);
  }
  stats.UpdateFruitDiscovery(&kind);
  // Reached only on a first discovery, so picking the same legendary kind again queues nothing.
  if (kind.GetFruitRarity() == FruitRarity::Legendary) RatingHandler::QueueRatingAsk();
  stages.at(kDiscovery)->OpenMenuStage();
}

void MenuStageOrchardTrees::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(leftArrow);
  REQUIRED_FIELD(rightArrow);
}

void MenuStageOrchardTrees::OpenMenuStage() {
  MenuStage::OpenMenuStage();
  MainMenuCameraHandler::ActivateCamera(OrchardCamera::GetCamera());
  // The stage must sit under an OrchardMenu, since the request below and OnFrame go through this
  // pointer.
  orchardMenu = Object()->GetComponentInParent<OrchardMenu>();
  // Comes before the request, so that the row is built with at least the starting tree in the
  // profile.
  OrchardMenu::GivePlayerTestDefaultsIfTheyDontHaveThem();
  orchardMenu->RequestCreateLayoutItems();
}

void MenuStageOrchardTrees::OnFrame() {
  leftArrow->SetActive(orchardMenu->CanMoveLeft());
  rightArrow->SetActive(orchardMenu->CanMoveRight());
}

void OrchardCamera::OnCreated() {
  // A camera that fails to claim the instance stops here, so its cam stays unset.
  if (!ClaimInstance()) return LogWarning("There is more than one OrchardCamera!");
  cam = GetComponent<Camera>();
}

Camera* OrchardCamera::GetCamera() {
  // Null comes back in two cases, each logged: no orchard camera, or one that found no Camera
  // component.
  if (!instance) {
    LogError("There is no OrchardCamera instance!");
    return nullptr;
  }
  if (!instance->cam) LogError("There is no camera for the OrchardCamera!");
  return instance->cam;
}

}  // namespace tg
