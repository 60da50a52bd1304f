#pragma once
// Bodies of the team's notifications: the formation and roster requests
// (ops 261, 298 and 286) and the team board's drag checks. The names
// declare these types (EventConst.tsv, packet_ops.tsv); only this header
// defines them.
#include <cstdint>
#include <memory>

namespace rt {
class DisplayObject;
}
class GeneralVO;
class SendPacket;

// "FORMATION_IN_S": put the general on a seat (seat number 1 to 9).
struct FormationInRequest {
    int32_t seat = 0;
    int32_t generalId = 0;
};
// Op FORMATION_IN: int general id, int seat (RequestBodies.cpp).
void write(SendPacket& p, const FormationInRequest& body);

// "FORMATION_OUT_S": take the general out of the formation, into the
// roster place of `teamIndex` (0: where the server chooses).
struct FormationOutRequest {
    int32_t generalId = 0;
    int32_t teamIndex = 0;
};
// Op FORMATION_OUT: int general id, int roster place (RequestBodies.cpp).
void write(SendPacket& p, const FormationOutRequest& body);

// "GENERAL_EXCHANGE_POS_S": swap two generals (kind 1: roster places).
struct GeneralExchangeRequest {
    int32_t kind = 1;
    int32_t generalId = 0;
    int32_t otherId = 0;
};
// Op GENERAL_EXCHANGE_POS: int kind, int general, int other general
// (RequestBodies.cpp).
void write(SendPacket& p, const GeneralExchangeRequest& body);

// "HOMETOWN_DRAG_CHECK": a portrait copy let go on the team board, the
// general it carries and the drag kind (GeneralHometownMediator's *_DRAG).
struct HometownDragCheck {
    std::shared_ptr<rt::DisplayObject> copy;
    std::shared_ptr<GeneralVO> general;
    int32_t kind = 0;
};

// "HOMETOWN_DRAG_FORMATION_CHECK": a drag over the formation seats starts
// (with its copy) or ends.
struct HometownSeatHighlight {
    bool start = false;
    std::shared_ptr<rt::DisplayObject> copy;
};
