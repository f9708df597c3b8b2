#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files and folders. Nothing here throws or logs, and any thread may call it.
namespace bw::Files {

std::optional<std::string> Read(const std::string& path);
// Makes the folders on the way and replaces the file in one step, so that a crash leaves the old contents or
// the new, never a part. On failure `error` gets the reason.
[[nodiscard]] bool Write(const std::string& path, std::string_view contents, std::string* error = nullptr);

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
bool MakeFolders(const std::string& path);
// Removes a file, or a folder with all that is in it. True when it is gone, also if it never was there.
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);

// The names of the files and folders in a folder, sorted.
std::vector<std::string> List(const std::string& folder);
// The files at any depth, as sorted paths relative to the folder.
std::vector<std::string> ListTree(const std::string& folder);

std::string Join(std::string_view folder, std::string_view name);
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
// Whether a name from outside is safe to Join: one path element that cannot lead out of its folder.
bool IsPlainName(std::string_view name);

// The assets of the source tree or the installation that holds the running program; empty when there are
// none.
std::string FindAssetsFolder();
// $XDG_DATA_HOME/<name>, by default ~/.local/share/<name>.
std::string UserDataFolder(std::string_view name);
// $XDG_CACHE_HOME/<name>, by default ~/.cache/<name>: what may be lost at any time.
std::string UserCacheFolder(std::string_view name);

}  // namespace bw::Files
