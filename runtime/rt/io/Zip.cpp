/*
 * Lists, reads and unpacks zip archives through libzip, with a bound on what they may inflate to.
 * Opening a reader lists its entries once, in libzip's index order, and later calls address them
 * by that index. Both read() and unzipTo() test an entry's declared size first, then stream it
 * through readChunks() while an EntryBudget counts the real bytes. unzipTo() also cleans each
 * path, writes to a temporary file and renames it into place, charging the shared UnpackBudget as
 * it goes.
 */
#include "rt/io/Zip.h"

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "rt/core/Limits.h"
#include "rt/core/Trace.h"
#include "rt/io/Files.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

constexpr size_t kRefusalsTold = 10;

// 64 MiB for one entry, 256 MiB for a storage budget, and 200 inflated bytes for each packed byte.
Limit entryLimit{"zip.maxEntryBytes", int64_t(64) << 20};
Limit totalLimit{"zip.maxTotalBytes", int64_t(256) << 20};
Limit ratioLimit{"zip.maxRatio", 200};
// Small entries may pack as tightly as they like, and so may a small archive
// in all; past these floors the ratio holds.
constexpr uint64_t kEntryRatioFloor = uint64_t(64) << 10;
constexpr uint64_t kArchiveRatioFloor = uint64_t(1) << 20;

constexpr const char* kPastTotal = "the archives unpack to more than their storage budget (zip.maxTotalBytes)";
constexpr const char* kPastArchiveRatio = "the archive unpacks to more than its ratio allows (zip.maxRatio)";

// Saturates instead of wrapping: with a ratio of 200, 1000 packed bytes allow 200000, and a
// product too large for 64 bits becomes UINT64_MAX, which no size can exceed.
uint64_t timesRatio(uint64_t packed) {
    const uint64_t ratio = ratioLimit.unsignedValue();
    return packed > UINT64_MAX / ratio ? UINT64_MAX : packed * ratio;
}

// Counts what one entry inflates to against the limits; `room` is what the
// archive may still unpack to (the storage budget left, or what the
// archive's ratio allows, whichever is less).
class EntryBudget {
public:
    // The reason travels with the number because either the storage budget or the archive's ratio
    // may be the tighter bound, and only the caller knows which.
    struct Room {
        uint64_t bytes;
        const char* why;  // said when an entry passes it
    };
    // With 10 MiB of room and an entry limit of 64 MiB, limit_ is 10 MiB and a refusal quotes the
    // room's reason. When both are equal, the entry limit is named.
    EntryBudget(const ZipEntry& e, Room room)
        : packed_(e.compressedSize),
          limit_(std::min(entryLimit.unsignedValue(), room.bytes)),
          ratio_(ratioLimit.unsignedValue()),
          room_(room),
          byRoom_(room.bytes < entryLimit.unsignedValue()) {}

    // The reason an entry is refused before it is read, from what it
    // declares; empty when it may be read.
    static std::string declared(const ZipEntry& e, Room room) {
        // An entry that declares no size counts as 0 here and passes; take() then catches it by
        // the bytes it really yields.
        EntryBudget b(e, room);
        return b.check(e.size);
    }
    // Adds inflated bytes; false once a limit is passed (why() says which).
    bool take(size_t n) {
        // The chunk that breaks the limit is already counted in size_, so after a refusal size()
        // is more than the caller has kept.
        size_ += n;
        why_ = check(size_);
        return why_.empty();
    }
    uint64_t size() const { return size_; }
    const std::string& why() const { return why_; }

private:
    std::string check(uint64_t size) const {
        // Reaching a limit exactly is allowed; only one byte more is refused.
        if (size > limit_)
            return byRoom_ ? std::string(room_.why)
                           : "it unpacks to more than " + std::to_string(limit_) + " bytes (zip.maxEntryBytes)";
        // With a ratio of 200, an entry packed to 1000 bytes may inflate to 200000. One packed to
        // 100 bytes may still reach 65536, although its ratio alone gives 20000.
        if (size > kEntryRatioFloor && size > timesRatio(packed_))
            return "it unpacks to more than " + std::to_string(ratio_) + " times its packed size (zip.maxRatio)";
        return {};
    }
    uint64_t packed_, limit_, ratio_;
    Room room_;
    bool byRoom_;
    uint64_t size_ = 0;
    std::string why_;
};

}  // namespace

std::unique_ptr<ZipReader> ZipReader::open(const std::string& path) {
    int err = 0;
    ::zip* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) {
        // zip_open() reports only a number; the zip_error_t turns it into text and must be
        // finished after the text is used.
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        trace("zip: cannot open", shownPath(path) + ":", zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return nullptr;
    }
    std::unique_ptr<ZipReader> r(new ZipReader());
    r->archive_ = z;
    r->listEntries();
    return r;
}

std::unique_ptr<ZipReader> ZipReader::openBytes(std::vector<uint8_t> bytes) {
    std::unique_ptr<ZipReader> r(new ZipReader());
    // The bytes move into the reader before libzip sees them: the source is created with a free
    // flag of 0 and reads straight from buffer_, which must stay unchanged while the archive is
    // open.
    r->buffer_ = std::move(bytes);
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(r->buffer_.data(), r->buffer_.size(), 0, &ze);
    ::zip* z = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
    if (!z) {
        trace("zip: cannot read archive from memory:", zip_error_strerror(&ze));
        // A failed zip_open_from_source() leaves the source with the caller. After a successful
        // one the archive owns it, and freeing it here would free it twice.
        if (src) zip_source_free(src);
        zip_error_fini(&ze);
        return nullptr;
    }
    zip_error_fini(&ze);
    r->archive_ = z;
    r->listEntries();
    return r;
}

ZipReader::~ZipReader() {
    // Closes without writing anything back. This body runs before the members are destroyed, so
    // buffer_ outlives the archive reading from it. archive_ is null when openBytes() failed.
    if (archive_) zip_discard(archive_);
}

void ZipReader::listEntries() {
    zip_int64_t n = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        ZipEntry e;
        // An entry that cannot be examined is still added, with an empty name, so that positions
        // in entries_ stay equal to libzip's indexes. Fields not marked valid keep their defaults.
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) == 0) {
            if (st.valid & ZIP_STAT_NAME) e.name = st.name;
            if (st.valid & ZIP_STAT_SIZE) e.size = st.size;
            if (st.valid & ZIP_STAT_COMP_SIZE) e.compressedSize = st.comp_size;
            if (st.valid & ZIP_STAT_CRC) e.crc = st.crc;
        }
        e.folder = !e.name.empty() && e.name.back() == '/';
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(archive_, static_cast<zip_uint64_t>(i), 0, &opsys, &attr) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            // Unix archives keep the file mode in the upper 16 bits: 0xA1FF0000 gives octal
            // 120777, whose type bits are those of a symbolic link.
            e.link = ((attr >> 16) & S_IFMT) == S_IFLNK;
        }
        entries_.push_back(std::move(e));
    }
}

// The sink receives bytes before the checksum at the end of the entry has been compared, so a
// caller must discard what it collected when this returns false.
bool ZipReader::readChunks(size_t index, const std::function<bool(const uint8_t*, size_t)>& sink) const {
    if (index >= entries_.size()) return false;
    zip_file_t* f = zip_fopen_index(archive_, index, 0);
    if (!f) return false;
    uint8_t buf[65536];
    bool ok = true;
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
        if (!sink(buf, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    // Zero is the normal end; a negative count means bad data or a checksum mismatch.
    if (n < 0) ok = false;
    zip_fclose(f);
    return ok;
}

std::optional<std::vector<uint8_t>> ZipReader::read(size_t index) const {
    if (index >= entries_.size()) return std::nullopt;
    // Each call gets the full setting as its room and spends no UnpackBudget.
    const EntryBudget::Room room{totalLimit.unsignedValue(), kPastTotal};
    if (auto why = EntryBudget::declared(entries_[index], room); !why.empty()) {
        trace("zip: refused entry", "\"" + entries_[index].name + "\"", "(" + why + ")");
        return std::nullopt;
    }
    EntryBudget budget(entries_[index], room);
    std::vector<uint8_t> out;
    if (!readChunks(index, [&](const uint8_t* p, size_t n) {
            if (!budget.take(n)) return false;
            out.insert(out.end(), p, p + n);
            return true;
        })) {
        // Only a passed limit is traced here; a damaged entry gives nullopt without a line.
        if (!budget.why().empty())
            trace("zip: refused entry", "\"" + entries_[index].name + "\"", "(" + budget.why() + ")");
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<uint8_t>> ZipReader::read(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        // The comparison is exact, including case, and the first of several entries with the same
        // name wins.
        if (entries_[i].name == name) return read(i);
    }
    return std::nullopt;
}

// Turns "a\.\b//c" into "a/b/c". A ".." step is refused wherever it stands, even in "a/../b",
// which would stay inside.
std::optional<std::string> safeEntryPath(std::string_view entryName) {
    std::string name(entryName);
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    if (name.front() == '/') return std::nullopt;
    // "C:..." is a drive path on the system that wrote the archive.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        return std::nullopt;
    }
    std::string out;
    size_t start = 0;
    // Running up to and including the size lets a trailing slash yield one last empty part, which
    // is skipped; start then passes the end and the loop stops.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        std::string part = name.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        out += part;
    }
    // Names made only of "." steps and slashes leave nothing to create.
    if (out.empty()) return std::nullopt;
    return out;
}

// The setting is read once, at construction; changing it later does not alter a budget in use.
UnpackBudget::UnpackBudget() : left_(totalLimit.unsignedValue()) {}

UnzipReport unzipTo(const std::string& archivePath, const std::string& folder, const ZipNameMap& rename,
                    UnpackBudget* budget) {
    auto reader = ZipReader::open(archivePath);
    if (!reader) return UnzipReport{};
    return unzipTo(*reader, folder, rename, budget);
}

UnzipReport unzipTo(ZipReader& archive, const std::string& folder, const ZipNameMap& rename, UnpackBudget* budget) {
    UnzipReport report;
    if (!makeFolders(folder)) {
        trace("zip: cannot create folder", folder);
        return report;
    }
    // Stays false when the target folder cannot be created, even though the archive itself was
    // readable.
    report.opened = true;
    // The first few refusals are told one by one, the rest in one line with
    // their count: an archive of hundreds of bad entries is one flood.
    size_t refusals = 0;
    const auto refuse = [&](const ZipEntry& e, const std::string& why) {
        // Every refusal enters the report, including those too many to be traced.
        report.rejected.push_back(e.name);
        if (refusals++ < kRefusalsTold) trace("zip: refused entry", "\"" + e.name + "\"", "(" + why + ")");
    };
    std::error_code ec;
    // Resolves links in the target folder's own path, so later checks start from its real
    // location. If that fails, the path is used as given.
    fs::path root = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) root = fs::path(folder);
    const auto& entries = archive.entries();
    UnpackBudget own;
    UnpackBudget& storage = budget ? *budget : own;
    // The whole archive may unpack to its packed size times the ratio (past
    // a floor), within the storage budget left.
    uint64_t packed = 0;
    // A sum that cannot wrap: the running total is first cut to what still leaves space for this
    // entry, so huge declared sizes stop at UINT64_MAX.
    for (const ZipEntry& e : entries) packed = std::min(UINT64_MAX - e.compressedSize, packed) + e.compressedSize;
    // With a ratio of 200, 1000 packed bytes give 200000, so the 1 MiB floor applies; 10000 packed
    // bytes give 2000000, which is above it.
    const uint64_t byRatio = std::max(kArchiveRatioFloor, timesRatio(packed));
    uint64_t unpacked = 0;
    // Must be asked anew for each entry, since both remainders shrink. At zero room an empty entry
    // still passes, because 0 is not more than 0.
    const auto room = [&]() -> EntryBudget::Room {
        const uint64_t ratioLeft = byRatio - std::min(byRatio, unpacked);
        if (ratioLeft < storage.left()) return {ratioLeft, kPastArchiveRatio};
        return {storage.left(), kPastTotal};
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const ZipEntry& e = entries[i];
        auto rel = safeEntryPath(e.name);
        // The map sees the cleaned path and is applied to files only; folder entries keep their
        // names.
        if (rel && rename && !e.folder) rel = safeEntryPath(rename(*rel));
        if (!rel || e.link) {
            refuse(e, e.link ? "a link" : "leads outside the folder");
            continue;
        }
        if (e.folder) {
            if (!prepareBelow(root.string(), *rel, LastStep::Folder)) {
                trace("zip: cannot create folder", *rel);
                report.failed.push_back(e.name);
            } else {
                report.folders.push_back(*rel);
            }
            continue;
        }
        // Comes before any folder or file is made, so an entry refused by its declared size leaves
        // nothing on disk.
        if (auto why = EntryBudget::declared(e, room()); !why.empty()) {
            refuse(e, why);
            continue;
        }
        if (!prepareBelow(root.string(), *rel, LastStep::File)) {
            refuse(e, "path through a link or a file");
            continue;
        }
        fs::path target = root / *rel;
        fs::path temp = target;
        // The temporary file sits beside its target so the rename stays within one folder, and the
        // process id keeps two processes apart: "a.png" becomes "a.png.unzip412" in process 412.
        temp += ".unzip" + std::to_string(::getpid());
        std::FILE* out = std::fopen(temp.c_str(), "wb");
        bool ok = out != nullptr;
        EntryBudget entry(e, room());
        if (ok) {
            // take() runs before fwrite(), so no chunk past a limit reaches the disk. A failed
            // write leaves why() empty, which separates failure from refusal below.
            ok = archive.readChunks(
                i, [&](const uint8_t* p, size_t n) { return entry.take(n) && std::fwrite(p, 1, n, out) == n; });
            // fclose() stands first so that it runs even after a failed read; its result matters
            // because buffered bytes may fail to be written only then.
            ok = (std::fclose(out) == 0) && ok;
        }
        if (!entry.why().empty()) {
            fs::remove(temp, ec);
            refuse(e, entry.why());
            continue;
        }
        // Charged before success is known: a damaged entry also uses up the bytes it inflated,
        // while a refused one has already left the loop.
        unpacked += entry.size();
        storage.spend(entry.size());
        if (ok) {
            // Renaming over an existing link replaces the link, never its target.
            fs::rename(temp, target, ec);
            ok = !ec;
        }
        if (!ok) {
            // An earlier file at the target is untouched, since only a complete entry is renamed
            // over it.
            fs::remove(temp, ec);
            trace("zip: cannot unpack entry", "\"" + e.name + "\"");
            report.failed.push_back(e.name);
            continue;
        }
        report.files.push_back(*rel);
    }
    // With 250 refusals, ten lines are followed by "240 more entries refused, 250 in all".
    if (refusals > kRefusalsTold) trace("zip:", refusals - kRefusalsTold, "more entries refused,", refusals, "in all");
    return report;
}

}  // namespace rt
