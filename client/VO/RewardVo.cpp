/*
 * Reads reward lines from a packet and resolves their name, item or general on demand. name() goes
 * through itemVo() or generalVo(), so asking for a name also fills that cache.
 */
#include "VO/RewardVo.h"

#include "GameLogic/Network/RecvPacket.h"
#include "VO/CataloguesSeam.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "tool/ClientTextSeam.h"

namespace {

// Client text of the name of each counted kind (index = kind); 0: none.
constexpr uint32_t kNameText[] = {0, 1001, 1002, 1003, 1006, 1005, 1007, 0, 0, 1009, 1000};

// The catalogue lookups of this record, each made in one place.
ItemVoPtr lookUpItem(int32_t configId) { return Catalogues::createItem(configId, -1); }
GeneralVOPtr lookUpGeneral(int32_t templateId) {
    // A negative id would wrap in the cast (-1 becomes 4294967295), so it gives null before the
    // catalogue is asked.
    return templateId < 0 ? nullptr : Catalogues::createGeneral(static_cast<uint32_t>(templateId));
}
std::string clientText(uint32_t id) { return ClientText::get(id); }

}  // namespace

RewardVo RewardVo::readReward(RecvPacket& body) {
    // Read into locals because the order in which constructor arguments are evaluated is not
    // fixed, while the wire order is.
    const int32_t kind = body.readInt();
    const int32_t configId = body.readInt();
    const int32_t amount = body.readInt();
    return RewardVo(kind, configId, amount);
}

const std::string& RewardVo::name() const {
    if (!name_.empty()) return name_;
    if (type == TYPE_SEVEN) {
        if (auto item = itemVo()) name_ = item->colorName();
    } else if (type == TYPE_EIGHT) {
        if (auto general = generalVo()) name_ = colorNameOf(*general);
    } else if (type >= TYPE_ONE && type <= TYPE_TEN) {
        // The range check keeps the index inside the table: kind 4 reads text 1006. Kinds 7 and 8
        // were taken above.
        name_ = clientText(kNameText[type]);
    }
    return name_;
}

ItemVoPtr RewardVo::itemVo() const {
    if (type != TYPE_SEVEN) return nullptr;
    // A lookup that gave null is tried again on the next call.
    if (!item_) item_ = lookUpItem(id);
    return item_;
}

GeneralVOPtr RewardVo::generalVo() const {
    if (type != TYPE_EIGHT) return nullptr;
    if (!general_) general_ = lookUpGeneral(id);
    return general_;
}
