/*
 * Stores the scrap balance before each badge update, so a subclass's IsDue can read the current
 * amount from cachedScrap.
 */
#include "game/ui/widgets/notification_badge.h"

#include "game/profile/player_profile_handler.h"

namespace tg {

void ScrapNotificationBadge::OnEnabled() {
  cachedScrap = PlayerProfileHandler::GetPlayerProfile_Scrap();
  UpdateBadge();
}

void ScrapNotificationBadge::OnFrame() {
  const int scrap = PlayerProfileHandler::GetPlayerProfile_Scrap();
  if (std::exchange(cachedScrap, scrap) != scrap) UpdateBadge();
}

}  // namespace tg
