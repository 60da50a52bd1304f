/*
 * Puts a test on an end field in area 1, with a current gate of group 42.
 */
#include "EndFixture.h"

#include "VO/GeneralVO.h"

namespace fighttest {

std::shared_ptr<EndField> EndFixture::onField(uint32_t id, int32_t kind) {
    auto field = enterEndField(*fields, id, kind);
    // Must follow enterEndField, which replaces currentField.
    fields->currentField->area = 1;
    proxy->currentGate = std::make_shared<GeneralVO>();
    proxy->currentGate->groupID = 42;
    return field;
}

}  // namespace fighttest
