#include "platform/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "base/text.h"
#include "platform/files.h"

namespace bw {

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (!Files::IsFolder(folder)) {
    // Say why the folder could not be made, not why a file inside it could not be opened.
    const std::string parent = std::filesystem::path(folder).parent_path().string();
    const std::string why = Files::Exists(folder) ? "a file of that name is in the way"
                            : made == std::errc::no_such_file_or_directory && Files::IsFolder(parent)
                                ? Format("{0} does not take new folders", parent)
                                : made.message();
    throw std::runtime_error(Format("Cannot make the data folder {0}: {1}", folder, why));
  }
  if (access(folder.c_str(), W_OK) == 0) {
    _file = open(Files::Join(folder, "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }
  if (_file < 0) {
    throw std::runtime_error(
        Format("Cannot write to the data folder {0}: {1}", folder, std::strerror(errno)));
  }
  // Any other failure means a file system with no locks, which is no reason to refuse to start.
  if (flock(_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_file);
    throw std::runtime_error("Another copy of the game is already running on the data folder " + folder);
  }
}

DataFolderLock::~DataFolderLock() {
  close(_file);
}

}  // namespace bw
