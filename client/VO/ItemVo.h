#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class RecvPacket;

// An item record: catalogue fields from the item factory, instance fields
// from the item body on the wire.
class ItemVo {
public:
    virtual ~ItemVo() = default;

    int32_t id = 0;      // config id
    int32_t number = 0;  // the server's instance number (wire)
    int32_t maxPicId = 0;
    int32_t picId = 0;
    int32_t useLevel = 0;
    int32_t type = 0;  // 1 equipment, 28 chip
    int32_t junpiaoPrice = 0;
    int32_t liquanPrice = 0;
    int32_t jintiaoPrice = 0;
    int32_t rongyuPrice = 0;
    int32_t maxStack = 0;
    int32_t currentStack = 0;  // wire
    std::string desc;          // converted
    int32_t quality = 1;       // 1 to 6
    bool isLock = false;       // wire
    std::string lockTip;
    int32_t index = 0;  // grid index, or the slot code of worn equipment
    int32_t containerType = 0;
    std::string useType;  // ","-list of action codes
    int32_t sellType = 0;
    int32_t sCount = 0;
    int32_t splitNum = 0;
    int32_t splitType = 0;
    int32_t limitedType = -1;
    int32_t limitedParameter = -1;
    int32_t limitedParameter1 = -1;
    // -2 no time limit, -1 expired; above 0 the moment of expiry in
    // milliseconds of the runtime clock.
    int64_t countdownTime = -2;
    bool isCountdownTime = true;
    int32_t recycleIndex = 0;
    int32_t recycleMoney = 0;

    // The catalogue name, followed by the time-limit suffix (client text
    // 2116) for a timed or limited item.
    std::string name() const;
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& plainName() const { return name_; }

    // The name in a font tag of the quality colour.
    std::string colorName() const;

    // 1 makes the record a time-limited mall item; other values change nothing.
    void setTimeLimitedType(int32_t value);

    // Reads this record's body from the packet (the header, kind and config
    // id, has been read by the caller).
    virtual void read(RecvPacket& body);

    // Reads one item body whose header has been read: creates the record of
    // that kind and id and lets it read its body. An id in none of the tables
    // of a known kind (1, 2, 3) is read past, so the packet stays aligned, and
    // gives null. Without a known kind the body cannot be measured: the
    // packet is consumed to its end and UnmeasurableRecord is thrown. So it
    // is for a record nested more than MAX_NESTING deep (equipment in the
    // holes of equipment): reading recurses once per level, and a packet
    // of a few MB could otherwise nest past the end of the stack.
    static std::shared_ptr<ItemVo> readItem(RecvPacket& body, int32_t kind, int32_t configId);
    static constexpr int MAX_NESTING = 16;
    // Reads a whole record, the header (byte kind, int config id) and the
    // body, as readItem.
    static std::shared_ptr<ItemVo> readRecord(RecvPacket& body);

private:
    std::string name_;
};

using ItemVoPtr = std::shared_ptr<ItemVo>;

// A record whose length cannot be known (an item id in no table without a
// kind): the rest of the packet cannot be read.
class UnmeasurableRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The colour text of a quality grade (1 to 6; out of range is clamped):
// lower-case hexadecimal without leading zeros.
std::string qualityColourText(int32_t quality);
