#pragma once
// One incoming frame split into length, op and body. Incoming frames are
// int32 length (bytes after it), uint16 op, body; no checksum, no sequence
// id, no scramble.
//
// Reply commands read the body field by field with the readers below, in
// the order the server wrote them. A read that would pass the end of the
// body throws PacketUnderflow and consumes nothing; the reassembly catches
// it per frame. The body belongs to this packet alone, so a command may also
// read it later (after a board has loaded, say).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Network/BasePacket.h"
#include "GameLogic/Network/PacketUnderflow.h"

class RecvPacket : public BasePacket {
public:
    // The length field and the op that open every frame.
    static constexpr size_t HEAD_LENGTH = 6;
    static uint32_t lengthField(const uint8_t* frame);
    static uint32_t opField(const uint8_t* frame);

    // `frame` holds exactly one whole incoming frame, length field included.
    // Throws PacketUnderflow when it is shorter than length and op.
    explicit RecvPacket(const rt::ByteArray& frame);
    RecvPacket(const uint8_t* frame, size_t length);
    // A frame whose head has been read already (by the reassembly): the
    // length field, the op, and the body, copied into the packet.
    RecvPacket(uint32_t length, uint32_t op, const uint8_t* body, size_t bodyLength);

    int32_t leng = 0;     // the length field as received
    uint32_t op = 0;      // 16-bit op
    uint32_t mainOp = 0;  // op & 0xFF00
    // Which frame this is among the packets made since the program started
    // (a copy keeps it): what tells one reply's lists from the next one's.
    uint64_t serial = ++made_;

    // ---- body readers (little-endian)
    int8_t readByte();
    uint8_t readUnsignedByte();
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUint();
    double readDouble();
    bool readBoolean();  // any byte other than 0 is true
    // Unsigned 16-bit count, then that many bytes of UTF-8.
    std::string readStr();
    std::string readUTF() { return readStr(); }
    std::vector<uint8_t> readBytes(size_t length);

    size_t position() const { return _content.position(); }
    void setPosition(size_t pos) { _content.setPosition(pos); }
    size_t bytesAvailable() const { return _content.bytesAvailable(); }
    size_t bodyLength() const { return _content.length(); }
    const rt::ByteArray& content() const { return _content; }

private:
    static inline uint64_t made_ = 0;
    void need(size_t n) const;
    rt::ByteArray _content;
};

using RecvPacketPtr = std::shared_ptr<RecvPacket>;
