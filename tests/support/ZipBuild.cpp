/*
 * Writes an archive in one pass: each item is added as a folder or a deflated file and may be
 * marked as a link before the archive is closed.
 */
#include "ZipBuild.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace testsupport {

void buildZip(const std::string& path, const std::vector<ZipItem>& items) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& it : items) {
        zip_int64_t idx;
        if (it.folder) {
            idx = zip_dir_add(z, it.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // With 0 as the last argument libzip borrows the bytes, so `items` must stay alive
            // until zip_close has read them.
            zip_source_t* src = zip_source_buffer(z, it.content.data(), it.content.size(), 0);
            idx = zip_file_add(z, it.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            ASSERT_GE(idx, 0) << it.name;
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 9);
        }
        ASSERT_GE(idx, 0) << it.name;
        if (it.link) {
            // Unix keeps the mode in the upper 16 bits: 0120777 octal, 0xA1FF, becomes 0xA1FF0000.
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace testsupport
