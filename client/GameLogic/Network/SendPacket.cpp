/*
 * Collects the fields of a request in a body buffer and wraps them into a numbered, checksummed
 * and scrambled frame. The key is shared by the whole class: it is loaded on first use, or set by
 * hand, and each packet takes it when constructed. A text that is too long marks the packet as
 * failed, and toByteArray then gives no frame.
 */
#include "GameLogic/Network/SendPacket.h"

#include <cctype>
#include <cstdlib>

#include "GameLogic/ClassReset.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"

namespace {

struct KeyState {
    BasePacket::Key key = SendPacket::DEFAULT_ENCODE_KEY;
    bool loaded = false;
};

// A function-local static, so the state exists even when the first packet is made during static
// initialisation.
KeyState& keyState() {
    static KeyState state;
    return state;
}

void loadKeyFromSettings() {
    auto& st = keyState();
    // Set before the value is looked at, so a missing or malformed setting falls back once instead
    // of being parsed and reported for every packet.
    st.loaded = true;
    // Needed on a reload: when the setting is gone or no longer parses, the earlier key must not
    // stay in force.
    st.key = SendPacket::DEFAULT_ENCODE_KEY;
    auto value = rt::Settings::get().find(SendPacket::ENCODE_KEY_SETTING);
    if (!value) {
        // Settings only pick up the environment for keys they know; this one
        // is read late, so look at the environment directly as well.
        std::string env = rt::Settings::environmentName(SendPacket::ENCODE_KEY_SETTING);
        if (const char* v = std::getenv(env.c_str())) value = std::string(v);
    }
    if (!value) return;
    if (auto parsed = SendPacket::parseKey(*value)) {
        st.key = *parsed;
    } else {
        // Never print the value: it is shared with the server.
        rt::trace("network: setting", SendPacket::ENCODE_KEY_SETTING,
                  "is not eight byte values; the default key is used");
    }
}

}  // namespace

const BasePacket::Key& SendPacket::ENCODE_KEY() {
    if (!keyState().loaded) loadKeyFromSettings();
    return keyState().key;
}

// Marking the key as loaded keeps the next ENCODE_KEY() from replacing it with the setting.
void SendPacket::setEncodeKey(const Key& key) {
    keyState().key = key;
    keyState().loaded = true;
}

void SendPacket::reloadEncodeKey() { loadKeyFromSettings(); }

// Gives a key only when the text holds exactly as many values as the key has bytes, each from 0 to
// 255. Runs of separators count as one, so "1,,2" is two values.
std::optional<BasePacket::Key> SendPacket::parseKey(std::string_view text) {
    Key key{};
    size_t count = 0;
    size_t i = 0;
    auto isSep = [](char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); };
    while (i < text.size()) {
        while (i < text.size() && isSep(text[i])) ++i;
        if (i >= text.size()) break;
        size_t start = i;
        while (i < text.size() && !isSep(text[i])) ++i;
        std::string token(text.substr(start, i - start));
        int base = 10;
        std::string digits = token;
        // A bare "0x" is too short for this test, stays decimal and is refused at the x. "0xFF"
        // becomes base 16 with the digits FF, which is 255.
        if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
            base = 16;
            digits = token.substr(2);
        }
        if (digits.empty()) return std::nullopt;
        for (char c : digits) {
            bool ok = base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                 : std::isdigit(static_cast<unsigned char>(c)) != 0;
            if (!ok) return std::nullopt;
        }
        // Keeps strtol far from overflow. Leading zeros count too, so 0255 passes and 00255 does
        // not.
        if (digits.size() > 4) return std::nullopt;
        long v = std::strtol(digits.c_str(), nullptr, base);
        // The count is tested before the store, so a value too many is refused instead of written
        // past the key.
        if (v < 0 || v > 255 || count >= key.size()) return std::nullopt;
        key[count++] = static_cast<uint8_t>(v);
    }
    // Too few values are refused as well; a partly filled key is never returned.
    if (count != key.size()) return std::nullopt;
    return key;
}

// A key set or reloaded later reaches only packets constructed after it.
SendPacket::SendPacket() { encodeKey = ENCODE_KEY(); }

void SendPacket::writeByte(int n) { _content.writeUnsignedByte(static_cast<uint8_t>(n & 0xFF)); }

// Negative numbers keep their two's complement bits, -1 giving 0xFFFF, and larger ones wrap: 70000
// is written as 4464.
void SendPacket::writeShort(int n) { _content.writeUnsignedShort(static_cast<uint16_t>(n & 0xFFFF)); }

void SendPacket::writeInt(int32_t n) { _content.writeInt(n); }

void SendPacket::writeUint(uint32_t n) { _content.writeUnsignedInt(n); }

void SendPacket::writeDouble(double x) { _content.writeDouble(x); }

void SendPacket::writeBoolean(bool b) { _content.writeBoolean(b); }

void SendPacket::writeStr(std::string_view s) {
    if (s.empty()) return;
    if (s.size() > MAX_TEXT_BYTES) {
        rt::trace("SendPacket: text of", s.size(), "bytes is longer than 65535; request not built");
        // Nothing clears this flag, so the packet stays unusable even if more fields are written
        // after it.
        failed_ = true;
        return;
    }
    _content.writeUTF(s);
}

void SendPacket::writeStr(const char* s) {
    // Has to come before the string_view is made, since that measures the text by reading through
    // the pointer.
    if (s == nullptr) return;
    writeStr(std::string_view(s));
}

void SendPacket::writeBytes(const rt::ByteArray* buffer, size_t length) {
    if (buffer == nullptr) return;
    size_t n = length == 0 || length > buffer->length() ? buffer->length() : length;
    _content.writeBytes(buffer->data(), n);
}

void SendPacket::writeBytes(std::span<const uint8_t> bytes) { _content.writeBytes(bytes.data(), bytes.size()); }

// Builds the frame from the inside out. A body of 4 bytes gives 10 with op and sequence id, 14
// with the checksum, and a frame of 18 whose length field says 14.
const rt::ByteArray* SendPacket::toByteArray(uint32_t op) {
    if (failed_) return nullptr;
    rt::ByteArray& inner = getByteArray0();
    inner.writeUnsignedShort(static_cast<uint16_t>(op & 0xFFFF));
    inner.writeUnsignedInt(getSpId());
    inner.writeBytes(_content.data(), _content.length());
    // Computed over the plain bytes, so it must precede encodeData; the checksum is then scrambled
    // along with them.
    uint32_t crc = getCRC(inner);

    rt::ByteArray& scrambled = getByteArray1();
    scrambled.writeUnsignedInt(crc);
    scrambled.writeBytes(inner.data(), inner.length());
    encodeData(scrambled, scrambled.length());

    // This is the scratch buffer that inner refers to, so inner must not be used from here on; its
    // bytes are already in scrambled.
    rt::ByteArray& frame = getByteArray0();
    frame.writeInt(static_cast<int32_t>(scrambled.length()));
    frame.writeBytes(scrambled.data(), scrambled.length());
    frame.setPosition(0);
    return &frame;
}

// The scramble key is read from the settings once per program.
GAME_CLASS_RESET(SendPacket, Program) { keyState() = KeyState{}; }
