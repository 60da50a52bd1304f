/*
 * Copies a template general over the general part of the player's record, then sets the identity
 * fields the copy has overwritten.
 */
#include "SampleCommander.h"

#include "VO/PlayerVO.h"
#include "xmlUtils/GeneralXmlUtild.h"

namespace testsupport {

bool takeSampleCommander(PlayerVO& self) {
    auto templ = GeneralXmlUtild::createGeneralById(10101);
    if (!templ) return false;
    static_cast<GeneralVO&>(self) = *templ;
    self.id = 1001, self.name = "铁壁", self.lv = 12, self.isPlayer = true;
    return true;
}

}  // namespace testsupport
