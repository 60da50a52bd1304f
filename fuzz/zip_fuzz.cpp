// Zip archives: any bytes opened as an archive, every entry read, and the
// whole archive unpacked into a scratch folder that is emptied again.
#include <filesystem>
#include <system_error>

#include "FuzzTarget.h"
#include "rt/io/Zip.h"

namespace {
const std::string& scratch() { return fuzz::scratchFolder("zip"); }
}  // namespace

FUZZ_TARGET(zip) {
    fuzz::Quiet quiet;
    auto archive = rt::ZipReader::openBytes(std::vector<uint8_t>(data, data + size));
    if (!archive || scratch().empty()) return 0;
    for (size_t i = 0; i < archive->entries().size() && i < 64; ++i) archive->read(i);
    const std::string out = scratch() + "/out";
    rt::unzipTo(*archive, out);
    std::error_code ec;
    std::filesystem::remove_all(out, ec);
    return 0;
}
