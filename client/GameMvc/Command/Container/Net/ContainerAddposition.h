#pragma once
// Opening closed grids of a container for gold (op 311).
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

// "CONTAINER_ADDPOSITION_S" [container, grid index]: byte container, int
// grid index; every closed grid up to that index opens.
class S_ContainerAddposition : public RequestCommand<PacketConst::CONTAINER_ADDPOSITION_S> {
protected:
    void run(const GridPurchase& purchase) override;
};

// "CONTAINER_ADDPOSITION_R": byte container, int new size. The bag takes its
// new size (at 180 the panel's countdown stops) and its panel redraws the
// shown page; every reply closes the buy-grid dialog.
class R_ContainerAddposition : public ReplyCommand {
public:
    static constexpr int32_t ALL_GRIDS = 180;

protected:
    void read(RecvPacket& packet) override;
};
