/*
 * Runs the one-time move from the older save, steered by a flag in the key-value store. The flag
 * is set when no progress record exists and removed after the attempt, so it survives a restart in
 * between.
 */
#include "progress/old_save/old_save_migration.h"

#include "app/app_controller.h"
#include "base/log.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "progress/old_save/data_merger.h"
#include "progress/old_save/old_data_loader.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "social/viral/viral_controller.h"

namespace bw::OldSaveMigration {
namespace {

constexpr std::string_view PENDING_KEY = "OldSavePending";

void Migrate() {
  const auto old = OldDataLoader::LoadOldData();
  if (!old) return;
  DataMerger::MergeOldDataWithUserData(*old, UserDataHolder::Data());
  DataMerger::MergeOldDataWithOptionsData(*old, UserDataHolder::Options());
  // Stored only after both merges, so each record is written once, complete.
  UserDataHolder::WriteUserData();
  UserDataHolder::SaveOptions();
  ViralController::MergeWithOldData(*old);

  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  // Starts from the current session, so that fields the merge doesn't set go back unchanged.
  SocialData session = hub.GetSocialData();
  DataMerger::MergeOldDataWithSocialData(*old, session);
  hub.SetSocialData(std::move(session));
}

}  // namespace

void NoteFirstLaunch() {
  if (!PlayerPrefsSaver::IsHaveUserData()) GetStore().SetInt(PENDING_KEY, 1);
}

void RunIfPending() {
  if (!GetStore().Has(PENDING_KEY)) return;
  // A second try would overwrite whatever the player has won since.
  Log::Guard(Migrate);
  // Also reached when no old save was found, so later launches don't search again.
  GetStore().Delete(PENDING_KEY);
  GetStore().Flush();
}

}  // namespace bw::OldSaveMigration
