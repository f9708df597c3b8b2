#pragma once

#include <string>

namespace bw {

// Keeps a second copy of the game out of a data folder while it lives. The system drops the lock when the
// process ends, however it ends.
class DataFolderLock {
 public:
  // Makes the folder when it is missing. Throws std::runtime_error with one line for the player when the
  // folder cannot be written or another copy holds it.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _file = -1;
};

}  // namespace bw
