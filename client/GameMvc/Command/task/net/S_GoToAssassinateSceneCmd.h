#pragma once
// "GO_TO_ASSASSINATE_SCENE_S", body the room id: asks to enter that
// assassination room (op 531, the id as an int). The server answers with
// the room entry.
#include "GameLogic/GameConst/packet_ops/Story.h"
#include "GameMvc/Command/RequestCommand.h"

class S_GoToAssassinateSceneCmd : public RequestCommand<PacketConst::GO_TO_ASSASSINATE_SCENE_S> {};
