#pragma once
// Pictures kept decoded between runs. The first load of a picture file
// decodes it and writes its pixels, as the renderer holds them, into the
// cache folder; later loads read them back, several times quicker than
// decoding a large PNG (the launcher's splash is one). A cached copy is
// checked whenever it is read: its header, its size, the size and checksum
// of the picture file it was made from, and a checksum of its pixels. A
// copy made from another version of the file is made again; a damaged one
// is reported in one diagnostic line, the picture is decoded from its file
// and the copy written anew. Nothing is written outside the cache folder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class BitmapData;

class PictureCache {
public:
    explicit PictureCache(std::string folder);

    // The picture of `file` (a native path): from its cached copy when that
    // is sound, else decoded from the file, its copy then written. Null,
    // with the reason in *why when given, when the file cannot be read or
    // is no picture.
    std::shared_ptr<BitmapData> load(const std::string& file, std::string* why = nullptr);

    // Where the copy of `file` lies in the cache folder.
    std::string copyPath(const std::string& file) const;

    // The bytes of a copy of `picture` made from the picture file `source`
    // (exposed for tests, which damage them).
    static std::vector<uint8_t> encode(const BitmapData& picture, const std::vector<uint8_t>& source);

private:
    std::string folder_;
};

}  // namespace rt
