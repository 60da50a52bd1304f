#pragma once
// A growable byte buffer with a read/write position. Numbers are stored
// little-endian. Reading past the end never throws: the read yields zero (or
// what is left), the position stops at the end and the sticky `overrun()`
// flag is set, so a reader of a short packet can notice it once, after
// reading all its fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
    ByteArray(const void* bytes, size_t length);
    static ByteArray fromString(std::string_view text) { return ByteArray(text.data(), text.size()); }

    // ---- size and position
    size_t length() const { return data_.size(); }
    // Grows with zero bytes or cuts; the position is kept inside.
    void setLength(size_t length);
    size_t position() const { return pos_; }
    void setPosition(size_t pos) { pos_ = pos > data_.size() ? data_.size() : pos; }
    size_t bytesAvailable() const { return data_.size() - pos_; }
    // Empties the buffer: length 0, position 0, overrun flag cleared.
    void clear();
    bool overrun() const { return overrun_; }
    void clearOverrun() { overrun_ = false; }

    const uint8_t* data() const { return data_.data(); }
    uint8_t* data() { return data_.data(); }
    const std::vector<uint8_t>& bytes() const { return data_; }
    std::vector<uint8_t>& bytes() { return data_; }
    uint8_t operator[](size_t i) const { return data_[i]; }
    uint8_t& operator[](size_t i) { return data_[i]; }
    // All bytes as a std::string (no conversion).
    std::string toString() const { return std::string(data_.begin(), data_.end()); }
    bool operator==(const ByteArray& other) const { return data_ == other.data_; }

    // ---- writes at the position (overwriting, then growing)
    void writeBoolean(bool v) { writeUnsignedByte(v ? 1 : 0); }
    void writeByte(int8_t v) { writeUnsignedByte(static_cast<uint8_t>(v)); }
    void writeUnsignedByte(uint8_t v);
    void writeShort(int16_t v) { writeUnsignedShort(static_cast<uint16_t>(v)); }
    void writeUnsignedShort(uint16_t v);
    void writeInt(int32_t v) { writeUnsignedInt(static_cast<uint32_t>(v)); }
    void writeUnsignedInt(uint32_t v);
    void writeInt64(int64_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    // 16-bit unsigned byte count, then the UTF-8 bytes. Returns false (and
    // writes nothing) for a text of more than 65535 bytes.
    bool writeUTF(std::string_view text);
    // The bytes of the text, no count.
    void writeUTFBytes(std::string_view text) { writeBytes(text.data(), text.size()); }
    void writeBytes(const void* bytes, size_t length);
    // `length` 0 means everything from `offset` on.
    void writeBytes(const ByteArray& from, size_t offset = 0, size_t length = 0);

    // ---- reads at the position
    bool readBoolean() { return readUnsignedByte() != 0; }
    int8_t readByte() { return static_cast<int8_t>(readUnsignedByte()); }
    uint8_t readUnsignedByte();
    int16_t readShort() { return static_cast<int16_t>(readUnsignedShort()); }
    uint16_t readUnsignedShort();
    int32_t readInt() { return static_cast<int32_t>(readUnsignedInt()); }
    uint32_t readUnsignedInt();
    int64_t readInt64();
    float readFloat();
    double readDouble();
    // 16-bit unsigned byte count, then that many bytes of UTF-8. A count
    // beyond the end reads what is left and sets the overrun flag.
    std::string readUTF();
    std::string readUTFBytes(size_t length);
    // Appends `length` bytes (0: all available) to `to` at its end.
    void readBytes(ByteArray& to, size_t length = 0);
    std::vector<uint8_t> readBytes(size_t length);

    // ---- zlib (RFC 1950 stream with header and Adler-32)
    // Replaces the content by its compressed form; position goes to the end.
    void compress(int level = -1);
    // Replaces the content by its inflated form, position 0. On damaged
    // input the content is left as it was and false is returned.
    bool uncompress();

private:
    bool take(size_t n, uint8_t* out);
    void put(const void* bytes, size_t n);

    std::vector<uint8_t> data_;
    size_t pos_ = 0;
    bool overrun_ = false;
};

// zlib helpers on plain buffers; zlibUncompress returns false on damaged or
// truncated input.
std::vector<uint8_t> zlibCompress(const uint8_t* bytes, size_t length, int level = -1);
bool zlibUncompress(const uint8_t* bytes, size_t length, std::vector<uint8_t>& out);

}  // namespace rt
