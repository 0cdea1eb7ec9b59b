/*
 * Takes a picture in two steps: CaptureAndShare raises a flag and requests a frame, and the
 * camera's callback then reads the pixels, posts the PNG for sharing and records the share.
 */
#include "game/ui/effects/camera_capture.h"

#include "engine/base/device.h"
#include "engine/base/main_thread.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/services/achievement_handler.h"
#include "game/services/analytics_handler.h"
#include "game/services/rating_handler.h"
#include "game/services/social_sharing_handler.h"

namespace tg {

void CameraCaptureSharableRect::Describe(Fields& fields) {
  FIELD(targetCaptureRect);
  OPERATION(CaptureAndShare);
}

void CameraCaptureSharableRect::OnCreated() {
  // Without a camera on the same object nothing subscribes, and requests go unanswered.
  if (Camera* camera = GetComponent<Camera>()) {
    camera->OnRendered.Add(this, &CameraCaptureSharableRect::OnRendered);
  }
}

void CameraCaptureSharableRect::CaptureAndShare() {
  requestSent = true;
  Renderer::RequestFrame();
}

void CameraCaptureSharableRect::OnRendered() {
  // The flag drops even if no rectangle is set, so a request never lingers for a later frame.
  if (!std::exchange(requestSent, false) || !targetCaptureRect) return;
  const Rect area = RectTransform::Of(targetCaptureRect)->ScreenRect();
  // Clipped to the screen: from -20 to 300 across gives corner 0 and width 300.
  const glm::ivec2 corner = glm::max(area.min, 0.f);
  const glm::ivec2 size = glm::min(area.max, Screen::Size()) - glm::max(area.min, 0.f);
  // An element wholly off screen ends here, before anything is recorded.
  if (size.x <= 0 || size.y <= 0) return;
  const std::string png = Renderer::ReadPixels(corner.x, corner.y, size.x, size.y).ToPng();
  // Not in the middle of drawing: the share sheet may add objects to the scene.
  MainThread::Post([png] { SocialSharingHandler::SharePicture({png.begin(), png.end()}); });
  // These follow the capture, without waiting for the outcome of the sharing.
  RatingHandler::QueueRatingAsk();
  AnalyticsHandler::Fruit_Shared();
  AchievementHandler::UnlockAchievement(AchievementTypes::SocialMediaShare);
}

REGISTER_COMPONENT(CameraCaptureSharableRect);

}  // namespace tg
