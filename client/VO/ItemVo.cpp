/*
 * Reads items from packets and builds their display names. A record header leads through
 * readRecord to readItem, which picks the class by kind and id and lets its virtual read take the
 * body; equipment can come back to readItem for the items in its holes, with a shared depth count
 * bounding the recursion.
 */
#include "VO/ItemVo.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/Network/RecvPacket.h"
#include "VO/CataloguesSeam.h"
#include "VO/ChipItemVo.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

std::string qualityColourText(int32_t quality) {
    const auto& colours = GameConst::QUALITY_COLORS;
    const int32_t last = static_cast<int32_t>(colours.size());
    // Clamped before it becomes an index: 0 gives grade 1 at index 0, and a grade past the table
    // gives the last colour.
    const int32_t grade = quality < 1 ? 1 : (quality > last ? last : quality);
    return StringTool::hexColour(colours[static_cast<size_t>(grade - 1)]);
}

// An expired item (-1) also gets the suffix; a name that already contains it is not given a second
// one.
std::string ItemVo::name() const {
    if (countdownTime == -2 && limitedType <= 0) return name_;
    const std::string suffix = ClientText::get(2116);
    if (name_.find(suffix) != std::string::npos) return name_;
    return name_ + suffix;
}

std::string ItemVo::colorName() const {
    return "<font color='#" + qualityColourText(quality) + "'>" + name() + "</font>";
}

void ItemVo::setTimeLimitedType(int32_t value) {
    if (value != 1) return;
    limitedType = 1;
    limitedParameter1 = 43200;
    containerType = ContainerType::MALL;
}

void ItemVo::read(RecvPacket& body) {
    number = body.readInt();
    currentStack = body.readShort();
    isLock = body.readBoolean();
    const int32_t secondsLeft = body.readInt();
    // 90 seconds at clock 5000 gives 95000, while 0, -1 and -2 are stored unchanged. Widening
    // comes before the multiplication because 2592000 seconds in milliseconds exceeds 32 bits.
    countdownTime = secondsLeft > 0 ? rt::getTimer() + static_cast<int64_t>(secondsLeft) * 1000 : secondsLeft;
}

namespace {
// Records being read, innermost last: equipment holds items in its holes,
// which may be equipment again.
int readingDepth = 0;
struct Nesting {
    Nesting() { ++readingDepth; }
    // Runs on a throw too, so an abandoned packet does not leave the count raised for the next
    // one.
    ~Nesting() { --readingDepth; }
};
}  // namespace

std::shared_ptr<ItemVo> ItemVo::readItem(RecvPacket& body, int32_t kind, int32_t configId) {
    Nesting nesting;
    if (readingDepth > MAX_NESTING) {
        const std::string what = "item " + std::to_string(configId) + " lies more than " + std::to_string(MAX_NESTING) +
                                 " records deep; the rest of the packet is dropped";
        rt::trace(what);
        // Moved to the end so that whoever catches the exception finds no misaligned bytes left to
        // read.
        body.setPosition(body.bodyLength());
        throw UnmeasurableRecord(what);
    }
    if (auto item = Catalogues::createItem(configId, kind)) {
        item->read(body);
        return item;
    }
    // No record: read the body the kind promises into a scratch record.
    std::unique_ptr<ItemVo> scratch;
    if (kind == 1) scratch = std::make_unique<ItemVo>();
    else if (kind == 2) scratch = std::make_unique<EquipVo>();
    else if (kind == 3) scratch = std::make_unique<ChipItemVo>();
    if (scratch) {
        rt::trace("item", configId, "of kind", kind, "is in no table; its body is skipped");
        scratch->read(body);
        return nullptr;
    }
    const std::string what =
        "item " + std::to_string(configId) +
        (kind == -1 ? " is in no item table" : " comes with unknown kind " + std::to_string(kind)) +
        "; its body cannot be measured and the rest of the packet is dropped";
    rt::trace(what);
    body.setPosition(body.bodyLength());
    throw UnmeasurableRecord(what);
}

std::shared_ptr<ItemVo> ItemVo::readRecord(RecvPacket& body) {
    const int32_t kind = body.readByte();
    const int32_t configId = body.readInt();
    return readItem(body, kind, configId);
}
