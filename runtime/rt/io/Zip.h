#pragma once
// Reading zip archives (libzip): list the entries, read one, or unpack the
// whole archive into a folder. Unpacking never writes outside the target
// folder, whatever the archive says: entries with an absolute path, a drive
// letter, a ".." step or a NUL byte are refused, so are symbolic-link
// entries, and nothing is written through a link that already exists below
// the target.
//
// Archives come from the resource server, so what they unpack to is bounded
// by settings (docs/settings.md): an entry may unpack to at most
// "zip.maxEntryBytes", and, past its first 64 KiB, to at most "zip.maxRatio"
// times its packed size; a whole archive, past its first MiB, to at most
// that ratio times the packed size of its entries; and everything unpacked
// with one storage budget (UnpackBudget: a download run holds one for all
// its archives) to at most "zip.maxTotalBytes". The bounds hold for the
// bytes actually inflated, whatever sizes the archive declares. An entry
// beyond one is refused with one diagnostic line (its partial file
// removed) and the rest goes on.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace rt {

struct ZipEntry {
    std::string name;  // as stored in the archive
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    uint32_t crc = 0;
    bool folder = false;  // the name ends in '/'
    bool link = false;    // a symbolic link (Unix attributes)
};

class ZipReader {
public:
    // Null, with a diagnostic, when the file is missing or not an archive.
    static std::unique_ptr<ZipReader> open(const std::string& path);
    static std::unique_ptr<ZipReader> openBytes(std::vector<uint8_t> bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<ZipEntry>& entries() const { return entries_; }
    // The inflated bytes of an entry; nullopt when damaged (bad data or
    // checksum), out of range or beyond the entry limits.
    std::optional<std::vector<uint8_t>> read(size_t index) const;
    std::optional<std::vector<uint8_t>> read(const std::string& name) const;
    // Streams an entry to `sink` in chunks; false when damaged or when the
    // sink says stop. No limits: callers bound what they take.
    bool readChunks(size_t index, const std::function<bool(const uint8_t*, size_t)>& sink) const;

private:
    ZipReader() = default;
    void listEntries();
    ::zip* archive_ = nullptr;
    std::vector<uint8_t> buffer_;  // backing bytes for openBytes()
    std::vector<ZipEntry> entries_;
};

// The entry name as a clean relative path ('\' read as '/', "." and empty
// steps dropped), or nullopt when it would lead outside the folder it is
// unpacked into.
std::optional<std::string> safeEntryPath(std::string_view entryName);

struct UnzipReport {
    bool opened = false;                // the archive could be read at all
    std::vector<std::string> files;     // relative paths written
    std::vector<std::string> folders;   // relative folders created
    std::vector<std::string> rejected;  // entry names refused (unsafe, or beyond a limit)
    std::vector<std::string> failed;    // entries that could not be unpacked
    bool ok() const { return opened && rejected.empty() && failed.empty(); }
};

// Maps a clean relative entry path to the path it is written under (for
// instance renaming extensions). The result is checked again.
using ZipNameMap = std::function<std::string(const std::string&)>;

// The bytes archives may still unpack to: "zip.maxTotalBytes" at the start,
// less what each unpacked entry wrote.
class UnpackBudget {
public:
    UnpackBudget();
    uint64_t left() const { return left_; }
    void spend(uint64_t bytes) { left_ -= std::min(left_, bytes); }

private:
    uint64_t left_;
};

// Unpacks every entry, in archive order, below `folder` (created when
// missing), spending `budget` (without one, a budget of the archive's own).
// Refused and damaged entries are skipped, each with one diagnostic line,
// and the rest goes on; once the budget or the archive's ratio is used up
// every later entry with content is refused.
UnzipReport unzipTo(const std::string& archivePath, const std::string& folder, const ZipNameMap& rename = {},
                    UnpackBudget* budget = nullptr);
UnzipReport unzipTo(ZipReader& archive, const std::string& folder, const ZipNameMap& rename = {},
                    UnpackBudget* budget = nullptr);

}  // namespace rt
