/*
 * Wraps POSIX calls and std::filesystem so that failures come back as return values. Write goes
 * through Replace, which fills a temporary file and renames it over the target, while Read gathers
 * a whole file in chunks. The path helpers work on text alone, and the folder finders build on
 * them, the environment and the program's own location. No state is shared between calls.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace bw::Files {
namespace {

namespace fs = std::filesystem;

// write may take only part of the contents, so the rest is tried again, as is a call that a signal
// interrupted. On failure errno still holds the reason for Replace.
bool WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return true;
}

// Answers 0, or the system's error number.
int Replace(const std::string& path, std::string_view contents) {
  // Beside the target, since rename cannot cross file systems: "a/b.txt" is written as "a/.b.txt."
  // plus six random characters.
  std::string temporary = Join(FolderOf(path), "." + NameOf(path) + ".XXXXXX");
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return errno;

  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file. errno is taken before close can change it.
  int failure = WriteAll(file, contents) && fdatasync(file) == 0 ? 0 : errno;
  close(file);
  if (!failure && rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (failure) unlink(temporary.c_str());
  return failure;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;

  std::string contents;
  char buffer[1 << 16];
  ssize_t count = 0;
  do {
    count = read(file, buffer, sizeof buffer);
    if (count > 0) contents.append(buffer, count);
  } while (count > 0 || (count < 0 && errno == EINTR));
  close(file);
  // An error midway drops what was read, so a partial file is never returned.
  if (count < 0) return std::nullopt;
  return contents;
}

bool Write(const std::string& path, std::string_view contents, std::string* error) {
  // The result can be ignored: a bare name has no folder to make, and a folder that is truly
  // missing makes Replace fail with the reason.
  MakeFolders(FolderOf(path));
  const int failure = Replace(path, contents);
  if (failure && error) *error = std::generic_category().message(failure);
  return !failure;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories answers false for a folder that already exists, so the outcome is checked
  // instead.
  return IsFolder(path);
}

bool Remove(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

bool Rename(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error, at the start or midway, turns the iterator into the end, so the names found so far
  // are returned.
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> ListTree(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) paths.push_back(entry->path().lexically_relative(folder));
  }
  std::ranges::sort(paths);
  return paths;
}

std::string Join(std::string_view folder, std::string_view name) {
  return std::string(folder).append(folder.empty() || folder.ends_with('/') ? "" : "/").append(name);
}

std::string FolderOf(std::string_view path) {
  return fs::path(path).parent_path();
}

std::string NameOf(std::string_view path) {
  return fs::path(path).filename();
}

bool IsPlainName(std::string_view name) {
  // Compared as unsigned, so that UTF-8 bytes above 127 do not count as control characters.
  return !name.empty() && name != "." && name != ".." &&
         std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

std::string FindAssetsFolder() {
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error);
  // Climbs from the program's folder to the root: for /usr/bin/game it looks in /usr/bin, /usr and
  // then /. An unreadable link leaves an empty path and skips the loop.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    for (const char* place : {"assets", "share/bramblewick/assets"}) {
      if (IsFolder(folder / place)) return folder / place;
    }
  }
  return {};
}

std::string UserDataFolder(std::string_view name) {
  const std::string dataHome = Environment("XDG_DATA_HOME");
  // A relative or unset value gives way to the default.
  return Join(dataHome.starts_with('/') ? dataHome : Join(Environment("HOME"), ".local/share"), name);
}

std::string UserCacheFolder(std::string_view name) {
  const std::string cacheHome = Environment("XDG_CACHE_HOME");
  return Join(cacheHome.starts_with('/') ? cacheHome : Join(Environment("HOME"), ".cache"), name);
}

}  // namespace bw::Files
