/*
 * Applies one changed value of another player. The kind and index come first and the value is read
 * inside its case, because its type depends on the kind. The record is written before the figure,
 * which then redraws from the record.
 */
#include "GameMvc/Command/newSceneCommand/Net/R_UpdataPartOtherCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "xmlUtils/GeneralXmlUtild.h"

namespace {

// Null when no city is active or no figure carries the index, so each case tests the result before
// use.
std::shared_ptr<Role> figureOf(const std::string& index) {
    auto city = scenes::activeCity();
    if (!city) return nullptr;
    for (const auto& figure : city->otherRoles)
        if (figure->role() && coreOf(*figure->role()).index == index) return figure;
    return nullptr;
}

// The skin id is worked out from the record, so the record must already hold its new level or
// looks; a skin id of 12 gives "LC_12". The mount is set again after the skin.
void reloadSkin(Role& figure, const GeneralVO& record) {
    figure.setUrl("LC_" + std::to_string(skinIdOf(record)));
    figure.setMount();
}

}  // namespace

void R_UpdataPartOtherCmd::read(RecvPacket& p) {
    const int32_t kind = p.readByte();
    const std::string index = p.readUTF();
    auto proxy = rt::find<CitySceneProxy>();
    GeneralVOPtr record = proxy ? proxy->getRoleByIndex(index) : nullptr;
    if (!record) return;
    auto figure = figureOf(index);
    switch (kind) {
    case 1:
        coreOf(*record).lv = uint32_t(p.readShort());
        if (figure) reloadSkin(*figure, *record);
        break;
    case 2:
        coreOf(*record).vipLevel = p.readByte();
        if (figure) figure->setIsVip(coreOf(*record).vipLevel > 0);
        break;
    case 3:
        fightOf(*record).equipEffect = p.readByte();
        if (figure) figure->setEquipEffect(fightOf(*record).equipEffect);
        break;
    case 4: {
        const int32_t templateId = p.readInt();
        GeneralVOPtr looks = GeneralXmlUtild::createGeneralSimplifyById(uint32_t(templateId));
        if (!looks) break;
        // Takes only the template id and the looks from the new general; level, VIP level, corps
        // and mount id stay the player's own.
        coreOf(*record).xmlId = coreOf(*looks).xmlId;
        lookOf(*record).copyLook(lookOf(*looks));
        if (figure) {
            figure->setRole(record);
            reloadSkin(*figure, *record);
        }
        break;
    }
    case 5:
        coreOf(*record).armyGroup = p.readUTF();
        if (figure) figure->setArmyText(coreOf(*record).armyGroup);
        break;
    case 6:
        gearOf(*record).mountId = p.readInt();
        if (figure) figure->setMount();
        break;
    case 7: {
        // Kinds 7 and 8 write nothing to the record, so without a figure the change is not kept
        // here.
        const bool resting = p.readBoolean();
        if (figure) resting ? figure->showRestEffect() : figure->removeRestEffect();
        break;
    }
    case 8:
        if (figure) p.readBoolean() ? figure->showCrossfireFlag() : figure->hideCrossfireFlag();
        break;
    default: break;
    }
}

GAME_COMMAND(R_UpdataPartOtherCmd)
