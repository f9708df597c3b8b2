/*
 * Shortens the way to the social worker; the app controller and its worker must exist before the
 * call.
 */
#pragma once

#include "app/app_controller.h"
#include "server/hub/social_worker.h"

namespace bw {

inline SocialWorker& SocialHub() {
  return *AppController::GetInstance().SocialWorker;
}

}  // namespace bw
