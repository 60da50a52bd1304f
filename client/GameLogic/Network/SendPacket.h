#pragma once
// The writer of one request body and the builder of its outgoing frame.
//
//   SendPacket p;
//   p.writeInt(index);
//   socketProxy->send(p.toByteArray(PacketConst::FIGHT_SEND));
//
// Outgoing frame: int32 length (bytes after it, not scrambled), then the
// scrambled part: uint32 CRC-32 of (op, sequence id, body), uint16 op,
// uint32 sequence id, body. All numbers little-endian.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "GameLogic/Network/BasePacket.h"

class SendPacket : public BasePacket {
public:
    // Setting that holds the scramble key shared with the game server:
    // eight byte values separated by commas or spaces, decimal or 0x-hex.
    static constexpr const char* ENCODE_KEY_SETTING = "net.encode_key";
    static constexpr Key DEFAULT_ENCODE_KEY = {0x3B, 0x91, 0x5E, 0xC7, 0x24, 0xA8, 0x6D, 0xF2};
    // Longest text writeStr accepts (its count is 16 bits).
    static constexpr size_t MAX_TEXT_BYTES = 0xFFFF;

    // The class-wide key, read from the settings on first use.
    static const Key& ENCODE_KEY();
    static void setEncodeKey(const Key& key);
    // Reads the setting again (for a settings change after start-up).
    static void reloadEncodeKey();
    static std::optional<Key> parseKey(std::string_view text);

    SendPacket();

    void writeByte(int n);   // low 8 bits
    void writeShort(int n);  // low 16 bits
    void writeInt(int32_t n);
    void writeUint(uint32_t n);
    void writeDouble(double x);
    void writeBoolean(bool b);  // 1 or 0
    // Unsigned 16-bit count of UTF-8 bytes, then the bytes. An empty or null
    // text writes nothing at all (that is what the server reads). A text of
    // more than 65535 bytes cannot be written: the packet is marked failed,
    // a diagnostic line is written and toByteArray gives no frame.
    void writeStr(std::string_view s);
    void writeStr(const char* s);
    // The first `length` bytes of the buffer (all of it when length is 0 or
    // larger than the buffer); nothing for a null buffer.
    void writeBytes(const rt::ByteArray* buffer, size_t length = 0);
    void writeBytes(std::span<const uint8_t> bytes);

    // The outgoing frame for `op` (its low 16 bits) and the body written so
    // far. It lives in scratch buffer 0 and stays valid only until the next
    // frame is built anywhere; hand it to SocketProxy::send at once. Every
    // call takes the next sequence id. Returns null, taking no id, when the
    // body could not be written.
    const rt::ByteArray* toByteArray(uint32_t op);

    bool failed() const { return failed_; }
    const rt::ByteArray& content() const { return _content; }

private:
    rt::ByteArray _content;
    bool failed_ = false;
};
