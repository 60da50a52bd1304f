// Local stores: any bytes as a store file, opened, measured, written back
// and opened again.
#include <filesystem>
#include <system_error>

#include "FuzzTarget.h"
#include "rt/io/Files.h"
#include "rt/io/LocalStore.h"

namespace {
const std::string& scratch() { return fuzz::scratchFolder("store"); }
}  // namespace

FUZZ_TARGET(store) {
    fuzz::Quiet quiet;
    // Without a scratch folder the target stops before it sets user data or writes a file.
    if (scratch().empty()) return 0;
    rt::Folders::setUserData(scratch());
    rt::LocalStore::closeAll();
    // The file gets the name that fileNameFor gives for "fuzz", the same name the store is opened
    // under below.
    const std::string path = rt::joinPath(scratch(), rt::LocalStore::fileNameFor("fuzz"));
    rt::writeFileBytes(path, data, size);
    if (auto store = rt::LocalStore::open("fuzz")) {
        store->size();
        store->flush();
        rt::LocalStore::closeAll();
        rt::LocalStore::open("fuzz");
    }
    rt::LocalStore::closeAll();
    // These overloads report a failed folder open or removal through ec instead of throwing.
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(scratch(), ec)) std::filesystem::remove(e.path(), ec);
    rt::Folders::setUserData("");
    return 0;
}
