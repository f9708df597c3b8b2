#pragma once

// Carries the older generation's save over, once. The first launch owes it, and it stays owed until it has
// been tried, even if the player quits at the welcome window.
namespace bw::OldSaveMigration {

// Call before the progress is loaded, which stores a new player's record.
void NoteFirstLaunch();
void RunIfPending();

}  // namespace bw::OldSaveMigration
