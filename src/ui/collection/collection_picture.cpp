/*
 * Looks up a season's picture by its storage name, turning a LevelDataError into a logged warning
 * and null; other exceptions still reach the caller.
 */
#include "ui/collection/collection_picture.h"

#include "app/app_controller.h"
#include "base/log.h"
#include "engine/resources/resources.h"
#include "engine/services.h"
#include "level_data/level_data_error.h"

namespace bw {

PicturePtr FindCollectionPicture(int season) {
  try {
    return GetResources().FindPicture(AppController::GetInstance().GetItemStorageName(season));
  } catch (const LevelDataError& error) {
    Log::Warning(error.what());
    return nullptr;
  }
}

}  // namespace bw
