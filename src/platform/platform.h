// The game's way to the outside services. Include the header of the service that you call.
#pragma once

#include <memory>

namespace tg {

class AchievementService;
class AdService;
class AlertService;
class AnalyticsService;
class AttributionService;
class ConsentService;
class LeaderboardService;
class NotificationService;
class PurchaseService;
class PushService;
class ReviewService;
class SavedGamesService;
class ServiceRuntime;
class SharingService;
class SignInService;

struct PlatformServices {
  std::shared_ptr<ServiceRuntime> runtime;
  std::shared_ptr<AdService> ads;
  std::shared_ptr<PurchaseService> purchases;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<AttributionService> attribution;
  std::shared_ptr<PushService> push;
  std::shared_ptr<SignInService> signIn;
  std::shared_ptr<LeaderboardService> leaderboard;
  std::shared_ptr<AchievementService> achievements;
  std::shared_ptr<SavedGamesService> savedGames;
  std::shared_ptr<NotificationService> notifications;
  std::shared_ptr<ConsentService> consent;
  std::shared_ptr<AlertService> alerts;
  std::shared_ptr<ReviewService> review;
  std::shared_ptr<SharingService> sharing;
};

// The services of this build, made on first use; none is ever empty. A test may replace one before
// the game first calls it.
PlatformServices& Platform();

}  // namespace tg
