#pragma once

#include <memory>

#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralNpc.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralRecruit.h"
#include "VO/GeneralSocial.h"
#include "VO/GeneralTip.h"

class RecvPacket;

// Every figure of the game: the player's own role, generals, scene NPCs,
// monsters, scripted actors and other players. Built from the general
// template table and filled by packets.
//
// Its parts are records of their own, each in its header with its accessor
// (coreOf, lookOf, placeOf, fightOf, gearOf, recruitOf, npcOf, socialOf,
// tipOf): a file that reads a part includes that part's header and does not
// rebuild when another part or the general changes. This header is for the
// files that build, copy or read whole generals.
class GeneralVO : public GeneralCore,
                  public GeneralLook,
                  public GeneralPlace,
                  public GeneralFight,
                  public GeneralGear,
                  public GeneralRecruit,
                  public GeneralNpc,
                  public GeneralSocial,
                  public GeneralTip {
public:
    virtual ~GeneralVO() = default;

    // Reads one general record. With `player` the player's own record is
    // updated in place and returned. Null when the template is in no table
    // (the record is consumed, so the next one can be read). An equipment id
    // in no item table stops the packet (UnmeasurableRecord).
    static std::shared_ptr<GeneralVO> read(RecvPacket& body, const std::shared_ptr<PlayerVO>& player = nullptr);
};

using GeneralVOPtr = std::shared_ptr<GeneralVO>;
