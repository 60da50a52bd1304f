// The item and general records of the wire: any body read as a sequence of
// records whose kinds come from the body itself, against the shipped
// tables. A short body ends with PacketUnderflow and an unmeasurable record
// with UnmeasurableRecord, as the frame dispatch expects; nothing else may
// leave the readers.
#include <cstring>

#include "FuzzTarget.h"
#include "GameLogic/Network/PacketUnderflow.h"
#include "GameLogic/Network/RecvPacket.h"
#include "VO/GeneralVO.h"
#include "VO/ItemVo.h"
#include "VO/PlayerVO.h"
#include "tool/XmlConvertTool.h"

FUZZ_TARGET(records) {
    fuzz::Quiet quiet;
    static const bool rooted = [] {
        XmlConvertTool::setResourceRoot(std::string(GAME_SOURCE_DIR) + "/res/");
        return true;
    }();
    (void)rooted;
    // A frame around the body: length, op 0.
    std::vector<uint8_t> frame(6 + size);
    const uint32_t length = uint32_t(2 + size);
    std::memcpy(frame.data(), &length, 4);
    if (size) std::memcpy(frame.data() + 6, data, size);
    RecvPacket p(frame.data(), frame.size());
    auto player = std::make_shared<PlayerVO>();
    try {
        for (int i = 0; i < 64 && p.bytesAvailable() > 0; ++i) {
            switch (p.readUnsignedByte() % 4) {
            case 0: {
                const int32_t kind = p.readByte();
                ItemVo::readItem(p, kind, p.readInt());
                break;
            }
            case 1: GeneralVO::read(p); break;
            case 2: GeneralVO::read(p, player); break;
            default: GeneralTip::read(p); break;
            }
        }
    } catch (const PacketUnderflow&) {
    } catch (const UnmeasurableRecord&) {}
    return 0;
}
