#pragma once
// The cross-fire replies that move the event's own state (the trap hit of
// op 686 has its own file):
//   685 "CROSS_FIRE_ENER_COPY_R": the body is not read; the auto-run starts
//       ("CROSS_FIRE_AUTO_RUN_START").
//   687 "CROSS_FIRE_GAIN_REWARD_R": int stage 1 to 4, bool claimed; the
//       stage's claimed flag takes the value and the panel redraws its tracks
//       when it has a view. A stage outside 1 to 4, or no tracks yet, changes
//       nothing (one line).
//   697 "CROSS_FIREE_UPDATE_R": int turns survived, int times ranked first;
//       the panel redraws its tracks while it is on the stage, then the
//       turn-end clip plays with the turns survived.
//   547 "CROSS_FIRE_JOIN_R": the player takes part in the running event;
//       four times (bool claimed, int goal) for the stages 1 to 4 (the
//       first-place reward last), int turns survived, int times ranked
//       first. The tracks, the two counts and isStarted are set; the panel
//       redraws when it has a view (it comes on the stage with the room).
//   548 "CROSS_FIRE_ITEM_REFRESH_R": the trap item of the player's
//       cross-fire room: int kind, int x, int y (server units, x 0.74 and
//       cut toward zero as the room entry's). Kind 0, or a kind the game
//       settings lack (one line), leaves the room without an item. A
//       cross-fire room on the screen puts the new item in place of the old.
// Each reads its whole body before it changes anything.
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/Command/ReplyCommand.h"

class R_CrossFireEnterCopyCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CrossFireGainRewardCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CrossFireUpdateCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CrossFireJoinCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};

class R_CrossFireItemRefreshCmd : public ReplyCommand {
protected:
    void read(RecvPacket& packet) override;
};
