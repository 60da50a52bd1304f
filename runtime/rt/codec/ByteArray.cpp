/*
 * Implements the buffer on a vector and one position shared by reads and writes. Every write ends
 * in put(), which overwrites and then grows; fixed-size reads go through take(), which is all or
 * nothing, while text and block reads return whatever is left. The methods here keep the position
 * at or before the end, which the unsigned subtraction in bytesAvailable() depends on. The zlib
 * helpers at the end work on plain buffers and replace the whole content when called from
 * compress() and uncompress().
 */
#include "rt/codec/ByteArray.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace rt {

ByteArray::ByteArray(const void* bytes, size_t length)
    : data_(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + length) {}

void ByteArray::setLength(size_t length) {
    data_.resize(length, 0);
    // Without this a cut would leave the position past the end and bytesAvailable() would wrap to
    // a huge number.
    if (pos_ > length) pos_ = length;
}

void ByteArray::clear() {
    data_.clear();
    pos_ = 0;
    overrun_ = false;
}

// Overwrites from the position and grows only by what does not fit: with length 4 and position 3,
// writing 4 bytes replaces the last byte, makes the length 7 and leaves the position at 7.
void ByteArray::put(const void* bytes, size_t n) {
    if (n == 0) return;
    if (pos_ + n > data_.size()) data_.resize(pos_ + n);
    std::memcpy(data_.data() + pos_, bytes, n);
    pos_ += n;
}

// Gives all n bytes or none: a 4-byte read with 2 bytes left yields zero, skips those 2 and sets
// the overrun flag. Later reads of one or more bytes then fail the same way, so a reader can check
// once at the end.
bool ByteArray::take(size_t n, uint8_t* out) {
    if (bytesAvailable() < n) {
        std::memset(out, 0, n);
        pos_ = data_.size();
        overrun_ = true;
        return false;
    }
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
    return true;
}

void ByteArray::writeUnsignedByte(uint8_t v) { put(&v, 1); }

// Bytes are split by shifts, so the stored order is the same on any host: 0x1234 is written as 34
// 12.
void ByteArray::writeUnsignedShort(uint16_t v) {
    uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    put(b, 2);
}

void ByteArray::writeUnsignedInt(uint32_t v) {
    uint8_t b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
    put(b, 4);
}

void ByteArray::writeInt64(int64_t v) {
    auto u = static_cast<uint64_t>(v);
    uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
    put(b, 8);
}

void ByteArray::writeFloat(float v) {
    uint32_t u;
    // Copies the bit pattern instead of converting the value, so readFloat() gets back exactly the
    // same bits.
    std::memcpy(&u, &v, 4);
    writeUnsignedInt(u);
}

void ByteArray::writeDouble(double v) {
    int64_t u;
    std::memcpy(&u, &v, 8);
    writeInt64(u);
}

bool ByteArray::writeUTF(std::string_view text) {
    // Checked before the count is written, so a refused text leaves buffer and position untouched.
    if (text.size() > 0xFFFF) return false;
    writeUnsignedShort(static_cast<uint16_t>(text.size()));
    put(text.data(), text.size());
    return true;
}

void ByteArray::writeBytes(const void* bytes, size_t length) { put(bytes, length); }

void ByteArray::writeBytes(const ByteArray& from, size_t offset, size_t length) {
    if (offset >= from.length()) return;
    size_t n = from.length() - offset;
    // A length beyond the end is cut to what is there: from 10 bytes, offset 8 and length 5 write
    // 2.
    if (length != 0 && length < n) n = length;
    if (&from == this) {
        // Writing a buffer into itself needs a copy, since put() may reallocate the storage it
        // would be reading from, and the two ranges may overlap.
        std::vector<uint8_t> copy(from.data_.begin() + static_cast<std::ptrdiff_t>(offset),
                                  from.data_.begin() + static_cast<std::ptrdiff_t>(offset + n));
        put(copy.data(), n);
    } else {
        put(from.data_.data() + offset, n);
    }
}

uint8_t ByteArray::readUnsignedByte() {
    uint8_t b = 0;
    take(1, &b);
    return b;
}

uint16_t ByteArray::readUnsignedShort() {
    uint8_t b[2];
    take(2, b);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t ByteArray::readUnsignedInt() {
    uint8_t b[4];
    take(4, b);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

int64_t ByteArray::readInt64() {
    uint8_t b[8];
    take(8, b);
    uint64_t u = 0;
    // Starts with the last byte, the most significant one, and shifts the others in below it.
    for (int i = 7; i >= 0; --i) u = (u << 8) | b[i];
    return static_cast<int64_t>(u);
}

float ByteArray::readFloat() {
    uint32_t u = readUnsignedInt();
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

double ByteArray::readDouble() {
    int64_t u = readInt64();
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

// If even the count is cut short, take() makes it 0 and the text is empty, with the overrun flag
// set.
std::string ByteArray::readUTF() { return readUTFBytes(readUnsignedShort()); }

std::string ByteArray::readUTFBytes(size_t length) {
    size_t n = std::min(length, bytesAvailable());
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    if (n < length) overrun_ = true;
    return s;
}

void ByteArray::readBytes(ByteArray& to, size_t length) {
    // The bytes are taken out first, so `to` may be this same buffer. The position of `to` does
    // not move.
    std::vector<uint8_t> got = readBytes(length == 0 ? bytesAvailable() : length);
    to.data_.insert(to.data_.end(), got.begin(), got.end());
}

std::vector<uint8_t> ByteArray::readBytes(size_t length) {
    size_t n = std::min(length, bytesAvailable());
    std::vector<uint8_t> out(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                             data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    if (n < length) overrun_ = true;
    return out;
}

void ByteArray::compress(int level) {
    data_ = zlibCompress(data_.data(), data_.size(), level);
    pos_ = data_.size();
}

bool ByteArray::uncompress() {
    std::vector<uint8_t> out;
    // Inflated into a separate vector, so that a failure leaves both content and position as they
    // were.
    if (!zlibUncompress(data_.data(), data_.size(), out)) return false;
    data_ = std::move(out);
    pos_ = 0;
    return true;
}

std::vector<uint8_t> zlibCompress(const uint8_t* bytes, size_t length, int level) {
    // On the way in `bound` is the room available, the worst case for this length; compress2 sets
    // it to the size really used, to which the vector is then cut.
    uLongf bound = compressBound(static_cast<uLong>(length));
    std::vector<uint8_t> out(bound);
    if (::compress2(out.data(), &bound, bytes, static_cast<uLong>(length), level) != Z_OK) return {};
    out.resize(bound);
    return out;
}

// Inflates in 16384-byte pieces because a zlib stream does not tell its inflated size. `out` is
// assigned only after the end of the stream was reached, so it keeps its old content on failure.
// Bytes following the end of the stream are ignored.
bool zlibUncompress(const uint8_t* bytes, size_t length, std::vector<uint8_t>& out) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(bytes);
    zs.avail_in = static_cast<uInt>(length);
    std::vector<uint8_t> result;
    uint8_t chunk[16384];
    int rc;
    do {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        // Damaged data leaves the loop here, still passing inflateEnd() below, which frees zlib's
        // state.
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        result.insert(result.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        // No progress with input left over means the stream is cut short.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR;
            break;
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return false;
    out = std::move(result);
    return true;
}

}  // namespace rt
