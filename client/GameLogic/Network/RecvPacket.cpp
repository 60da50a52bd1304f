/*
 * Splits a received frame into its head and a body of its own, then hands out the body's fields in
 * order. The fixed-size readers ask need() for their full width first, so a failed read leaves the
 * position where it was. readStr has to rewind by itself, because its size is known only after the
 * count has been read.
 */
#include "GameLogic/Network/RecvPacket.h"

RecvPacket::RecvPacket(const rt::ByteArray& frame) : RecvPacket(frame.data(), frame.length()) {}

// Built byte by byte, lowest first, so the result does not depend on the machine's byte order. The
// caller must have at least four bytes here, and six for opField.
uint32_t RecvPacket::lengthField(const uint8_t* frame) {
    return static_cast<uint32_t>(frame[0]) | (static_cast<uint32_t>(frame[1]) << 8) |
           (static_cast<uint32_t>(frame[2]) << 16) | (static_cast<uint32_t>(frame[3]) << 24);
}

uint32_t RecvPacket::opField(const uint8_t* frame) {
    return static_cast<uint32_t>(frame[4]) | (static_cast<uint32_t>(frame[5]) << 8);
}

RecvPacket::RecvPacket(const uint8_t* frame, size_t length) {
    // Both head fields are read without a check of their own, and the body length below would wrap
    // around if length were under 6.
    if (length < HEAD_LENGTH) throw PacketUnderflow(HEAD_LENGTH, length, 0);
    leng = static_cast<int32_t>(lengthField(frame));
    op = opField(frame);
    // The high byte of the op: 0x1234 gives 0x1200.
    mainOp = op & 0xFF00u;
    _content = rt::ByteArray(frame + HEAD_LENGTH, length - HEAD_LENGTH);
}

RecvPacket::RecvPacket(uint32_t length, uint32_t op, const uint8_t* body, size_t bodyLength)
    : leng(static_cast<int32_t>(length)), op(op & 0xFFFFu), mainOp(op & 0xFF00u), _content(body, bodyLength) {}

void RecvPacket::need(size_t n) const {
    if (_content.bytesAvailable() < n) throw PacketUnderflow(n, _content.bytesAvailable(), _content.position());
}

int8_t RecvPacket::readByte() {
    need(1);
    return _content.readByte();
}
uint8_t RecvPacket::readUnsignedByte() {
    need(1);
    return _content.readUnsignedByte();
}
int16_t RecvPacket::readShort() {
    need(2);
    return _content.readShort();
}
uint16_t RecvPacket::readUnsignedShort() {
    need(2);
    return _content.readUnsignedShort();
}
int32_t RecvPacket::readInt() {
    need(4);
    return _content.readInt();
}
uint32_t RecvPacket::readUint() {
    need(4);
    return _content.readUnsignedInt();
}
double RecvPacket::readDouble() {
    need(8);
    return _content.readDouble();
}
bool RecvPacket::readBoolean() {
    need(1);
    return _content.readBoolean();
}

std::string RecvPacket::readStr() {
    need(2);
    // Taken before the count, so that a text cut short can be read again from its count.
    size_t start = _content.position();
    size_t count = _content.readUnsignedShort();
    if (_content.bytesAvailable() < count) {
        size_t left = _content.bytesAvailable();
        _content.setPosition(start);
        // The count's own two bytes are included on both sides: a count of 10 with 4 bytes left
        // reports 12 wanted and 6 available.
        throw PacketUnderflow(2 + count, left + 2, start);
    }
    return _content.readUTFBytes(count);
}

std::vector<uint8_t> RecvPacket::readBytes(size_t length) {
    need(length);
    return _content.readBytes(length);
}
