/*
 * Stores painted bitmaps as checksummed files named by a digest of their source, size and painter
 * version. A lookup first takes what the reader thread has loaded, waiting for it if need be, and
 * otherwise goes to the disk. Between the start and end of a launch it also notes the names asked
 * for, and that list feeds the next launch's reader. One mutex guards the list and the loaded
 * bitmaps, while files are replaced by renaming, so a reader never meets a half-written one under
 * its final name.
 */
#include "platform/desktop/graphics/paint_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "base/cipher.h"
#include "base/text.h"
#include "platform/desktop/graphics/pango_cairo_library.h"
#include "platform/desktop/graphics/svg_library.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Raised whenever the layout of a file or the way a painting is made changes.
constexpr std::uint32_t FORMAT = 1;
constexpr std::array<char, 4> MAGIC{'B', 'W', 'P', 'C'};
// A start paints some 20 MB; the rest is room for the map's landscapes and the windows.
constexpr std::uintmax_t MOST_BYTES = std::uintmax_t{160} << 20;
// Leaves a running game ample time to finish a temporary file before Trim in another takes it for
// a leftover.
constexpr auto ABANDONED_AFTER = std::chrono::hours(1);
// What a start asked for before its first complete frame, one name a line.
constexpr const char* START_LIST = "first-frame.list";
// Bounds both the names read from the list and the names noted for the next one.
constexpr std::size_t MOST_READ_AHEAD = 256;
constexpr std::uintmax_t MOST_BYTES_READ_AHEAD = std::uintmax_t{64} << 20;
// A SHA-256 digest has 32 bytes, each written as two hex digits.
constexpr std::size_t NAME_LENGTH = 64;

// Written to disk as it lies in memory, followed directly by the pixels, so a change to the fields
// or their order needs a new FORMAT.
struct Header {
  std::array<char, 4> magic = MAGIC;
  std::uint32_t format = FORMAT;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t checksum = 0;
};

// Cheap enough for every read, and enough to catch a file cut short or zeroed by a crash of the machine. Four
// lanes keep the multiplications from waiting on each other.
std::uint64_t Checksum(const std::vector<std::uint32_t>& pixels) {
  constexpr std::uint64_t PRIME = 0x100000001b3;
  std::array<std::uint64_t, 4> lanes{0xcbf29ce484222325, 1, 2, 3};
  // Eight pixels fill one 64-bit word in each of the four lanes. Of 19 pixels, 16 go this way and
  // the last 3 go one by one into the first lane.
  const std::size_t whole = pixels.size() / 8 * 8;
  for (std::size_t i = 0; i < whole; i += 8) {
    for (std::size_t lane = 0; lane < 4; ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, &pixels[i + lane * 2], sizeof word);
      lanes[lane] = (lanes[lane] ^ word) * PRIME;
    }
  }
  for (std::size_t i = whole; i < pixels.size(); ++i) lanes[0] = (lanes[0] ^ pixels[i]) * PRIME;
  return ((lanes[0] * PRIME ^ lanes[1]) * PRIME ^ lanes[2]) * PRIME ^ lanes[3];
}

// A read may return fewer bytes than asked, so it repeats until all have come. The end of the file
// before that counts as failure.
bool ReadAll(int file, void* bytes, std::size_t size) {
  auto* at = static_cast<char*>(bytes);
  while (size > 0) {
    const ssize_t read = ::read(file, at, size);
    if (read <= 0) return false;
    at += read;
    size -= static_cast<std::size_t>(read);
  }
  return true;
}

bool WriteAll(int file, const void* bytes, std::size_t size) {
  const auto* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = ::write(file, at, size);
    if (written <= 0) return false;
    at += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

std::optional<Header> ReadHeader(int file) {
  Header header;
  if (!ReadAll(file, &header, sizeof header) || header.magic != MAGIC || header.format != FORMAT)
    return std::nullopt;
  return header;
}

// Expects the file to stand just behind the header, where ReadHeader leaves it.
std::optional<Bitmap> ReadPixels(int file, const Header& header) {
  const auto width = static_cast<int>(header.width);
  const auto height = static_cast<int>(header.height);
  Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  if (!ReadAll(file, bitmap.pixels.data(), bitmap.pixels.size() * 4)) return std::nullopt;
  if (Checksum(bitmap.pixels) != header.checksum) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> ReadPainting(int file, int width, int height) {
  const std::optional<Header> header = ReadHeader(file);
  // Compared before the pixels are read, so a file of another size costs only its header.
  if (!header || header->width != static_cast<std::uint32_t>(width) ||
      header->height != static_cast<std::uint32_t>(height)) {
    return std::nullopt;
  }
  return ReadPixels(file, *header);
}

// Only names that the cache itself gives, so that an edited list cannot reach outside the folder.
bool IsPaintingName(std::string_view name) {
  return name.size() == NAME_LENGTH &&
         std::ranges::all_of(name, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::vector<std::string> ReadStartList(const std::string& path) {
  std::vector<std::string> names;
  std::ifstream file(path);
  for (std::string name; names.size() < MOST_READ_AHEAD && std::getline(file, name);) {
    if (IsPaintingName(name)) names.push_back(name);
  }
  return names;
}

// The painters' versions, so that a new librsvg or cairo paints everything again.
const std::string& PainterVersion() {
  // Built at the first call and kept; the language makes the other threads wait until it is ready.
  static const std::string version = [] {
    const SvgLibrary* const svg = SvgLibrary::Load();
    return Format("rsvg {0} cairo {1}", svg ? svg->version : std::string("none"),
                  PangoCairo().cairo_version_string());
  }();
  return version;
}

}  // namespace

PaintCache::PaintCache(std::string folder) : _folder(std::move(folder)) {}

PaintCache::~PaintCache() = default;

std::optional<Bitmap> PaintCache::Find(std::string_view source, int width, int height) const {
  const std::string name = NameFor(source, width, height);
  if (std::optional<Bitmap> read = TakeReadAhead(name)) {
    // The reader takes the size from the file's header without knowing which was wanted, so it is
    // compared here. On a mismatch the disk is tried.
    if (read->width == width && read->height == height) return read;
  }
  const int file = open((_folder + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::optional<Bitmap> bitmap = ReadPainting(file, width, height);
  // Touched, so that trimming removes the paintings unused for longest.
  if (bitmap) futimens(file, nullptr);
  close(file);
  return bitmap;
}

void PaintCache::Keep(std::string_view source, int width, int height, const Bitmap& bitmap) {
  std::call_once(_trimmed, [this] { Trim(); });
  std::error_code error;
  fs::create_directories(_folder, error);
  const std::string path = _folder + "/" + NameFor(source, width, height);
  // Two threads or two games may paint the same picture; each writes a file of its own and the last rename
  // wins.
  static std::atomic<unsigned> written = 0;
  // The process, thread and counter make the name unique. The leading dot tells Trim that it is no
  // finished painting, and staying in the same folder lets the rename replace the target in one
  // step.
  const std::string temporary = Format("{0}/.{1}.{2}.{3}", _folder, getpid(),
                                       std::hash<std::thread::id>()(std::this_thread::get_id()), written++);
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return;
  Header header;
  header.width = static_cast<std::uint32_t>(bitmap.width);
  header.height = static_cast<std::uint32_t>(bitmap.height);
  header.checksum = Checksum(bitmap.pixels);
  const bool whole = WriteAll(file, &header, sizeof header) &&
                     WriteAll(file, bitmap.pixels.data(), bitmap.pixels.size() * 4);
  close(file);
  if (!whole || rename(temporary.c_str(), path.c_str()) != 0) unlink(temporary.c_str());
}

std::string PaintCache::NameFor(std::string_view source, int width, int height) const {
  std::string made(source);
  // The separators keep 1x23 and 12x3 from giving the same digest.
  made += Format("\n{0}x{1}\n{2}\n{3}", width, height, PainterVersion(), FORMAT);
  return Cipher::Sha256Hex(made);
}

void PaintCache::BeginStart() {
  const std::lock_guard lock(_mutex);
  if (std::exchange(_started, true)) return;
  _starting = true;
  _lastStart = ReadStartList(_folder + "/" + START_LIST);
  // Every name gets its entry before the thread starts, so an early Find waits for the reader
  // instead of missing it and reading the file twice.
  for (const std::string& name : _lastStart) _ahead[name];
  // The thread goes through _lastStart without the lock, so the list must not change after this.
  if (!_lastStart.empty())
    _reader = std::jthread([this](const std::stop_token& stop) { ReadAheadOf(_lastStart, stop); });
}

void PaintCache::EndStart() {
  std::unique_lock lock(_mutex);
  if (!std::exchange(_starting, false)) return;
  // The reader then opens no further files but still marks the remaining names done, which frees
  // whoever waits for them.
  _reader.request_stop();
  // Unfinished entries stay, so that a Find waiting for one still gets what the reader delivers.
  std::erase_if(_ahead, [](const auto& entry) { return entry.second.done; });
  const std::vector<std::string> asked = std::exchange(_asked, {});
  _askedNames.clear();
  if (asked == _lastStart) return;
  // The file is written without the lock, so that lookups need not wait for the disk.
  lock.unlock();

  std::string list;
  for (const std::string& name : asked) list += name + "\n";
  std::error_code error;
  fs::create_directories(_folder, error);
  const std::string path = _folder + "/" + START_LIST;
  const std::string temporary = Format("{0}/.{1}.list", _folder, getpid());
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return;
  const bool whole = WriteAll(file, list.data(), list.size());
  close(file);
  if (!whole || rename(temporary.c_str(), path.c_str()) != 0) unlink(temporary.c_str());
}

// Waits for a painting that is being read ahead, since reading it again would only take longer.
std::optional<Bitmap> PaintCache::TakeReadAhead(const std::string& name) const {
  std::unique_lock lock(_mutex);
  // Noted whether or not it was read ahead, once per name and in the order of first asking.
  if (_starting && _asked.size() < MOST_READ_AHEAD && _askedNames.insert(name).second) _asked.push_back(name);
  // A name that was never listed has no entry and does not wait.
  _readAhead.wait(lock, [&] {
    const auto entry = _ahead.find(name);
    return entry == _ahead.end() || entry->second.done;
  });
  const auto entry = _ahead.find(name);
  if (entry == _ahead.end()) return std::nullopt;
  // Handed out once: the bitmap is moved out and its entry erased, so a second request for the
  // name reads the disk.
  std::optional<Bitmap> bitmap = std::move(entry->second.bitmap);
  _ahead.erase(entry);
  return bitmap;
}

void PaintCache::ReadAheadOf(const std::vector<std::string>& names, const std::stop_token& stop) {
  std::uintmax_t bytes = 0;
  for (const std::string& name : names) {
    std::optional<Bitmap> bitmap;
    if (!stop.stop_requested() && bytes < MOST_BYTES_READ_AHEAD) {
      const int file = open((_folder + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
      if (file >= 0) {
        const std::optional<Header> header = ReadHeader(file);
        // Widened before multiplying, since the product of two 32-bit sizes may not fit in 32
        // bits.
        const std::uintmax_t size = header ? std::uintmax_t{header->width} * header->height * 4 : 0;
        // A painting that would pass the limit is skipped, but a later, smaller one may still fit:
        // after 60 MB, one of 6 MB is passed over and one of 3 MB is read.
        if (header && size > 0 && bytes + size <= MOST_BYTES_READ_AHEAD) {
          bytes += size;
          bitmap = ReadPixels(file, *header);
          if (bitmap) futimens(file, nullptr);
        }
        close(file);
      }
    }
    // Reached for every name, also when nothing was read. Without the done mark a Find for that
    // name would wait forever.
    const std::lock_guard lock(_mutex);
    if (const auto entry = _ahead.find(name); entry != _ahead.end()) {
      entry->second = {true, std::move(bitmap)};
      _readAhead.notify_all();
    }
  }
}

// Once a launch, before the first painting is added: the oldest paintings go until a quarter of the room is
// free.
void PaintCache::Trim() {
  struct Kept {
    fs::path path;
    fs::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Kept> kept;
  std::uintmax_t total = 0;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  // With the error code, a folder that does not exist yet gives an empty loop instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error)) {
    const fs::file_time_type used = entry.last_write_time(error);
    if (error) continue;
    if (entry.path().filename().string().starts_with('.')) {
      if (now - used > ABANDONED_AFTER) fs::remove(entry.path(), error);
      continue;
    }
    const std::uintmax_t bytes = entry.file_size(error);
    if (error) continue;
    kept.push_back({entry.path(), used, bytes});
    total += bytes;
  }
  if (total <= MOST_BYTES) return;
  // Find and the reader renew a file's time whenever they use it, so the front of this order is
  // what was unused for longest.
  std::ranges::sort(kept, std::less(), &Kept::used);
  for (const Kept& painting : kept) {
    // Going down to 120 MB, not just below 160, leaves room for new paintings before the next trim
    // has to remove any.
    if (total <= MOST_BYTES / 4 * 3) break;
    // Only what was really removed is subtracted, so a file that cannot be deleted makes the loop
    // go on to the next.
    if (fs::remove(painting.path, error)) total -= painting.bytes;
  }
}

}  // namespace bw
