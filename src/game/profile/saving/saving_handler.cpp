// PENDING: profile puts the cloud half in (cp /tmp/profile_saving_handler.cpp over this file)
#include "game/profile/saving/saving_handler.h"

#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/file_handler.h"

namespace tg {
static bool savingRestricted = false;
void SavingHandler::LoadPlayerProfile(OnLoadedAction loadCallback) {
  auto profile = std::make_unique<PlayerProfile>();
  if (const auto chunk = FileHandler::LoadChunkFromFile()) profile->LoadFromChunk(*chunk);
  loadCallback(std::move(profile));
}
void SavingHandler::SavePlayerProfile() {
  if (!savingRestricted)
    FileHandler::SaveChunkToFile(PlayerProfileHandler::GetPlayerProfile().GetSavableChunk());
}
void SavingHandler::DeleteSave() { DeleteFileSaveOnly(); }
void SavingHandler::DeleteFileSaveOnly() { FileHandler::DeleteSaveFile(); }
void SavingHandler::RestrictSaving() { savingRestricted = true; }
void SavingHandler::LiftSavingRestriction() { savingRestricted = false; }
}  // namespace tg
