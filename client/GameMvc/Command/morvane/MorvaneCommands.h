#pragma once
// The dialogue event with the scientist (MeetMorvaneProxy) on the wire and
// its start:
//   "BEIGIN_MEET_MORVANE_EVENT" (continuation or none): reads the dialogue
//     file once, keeps the continuation (or clears it) and starts the talk.
//   "MEET_MORVANE_R" (op 480, pushed): byte n, n signed bytes: the indexes
//     of the choices made. With fewer than three made, the event task
//     160101000 joins the task list (state 4) when it lacks it, and the NPC
//     marks are refreshed once.
//   "TALK_MORVANE_S" (int index): op 481 with that int.
//   "TALK_MORVANE_R" (op 481): byte index, boolean success, handed to the
//     proxy; with three made the event task leaves the list; a failure of
//     index 2 or 3 offers recharge (client text 2609, Yes 2703).
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Command/ReplyCommand.h"
#include "GameMvc/Command/RequestCommand.h"

class BeiginMorvaneCmd : public NoteCommand<EventConst::BEIGIN_MEET_MORVANE_EVENT> {
protected:
    void run(const std::function<void()>& then) override;
    void runWithoutBody(const rt::Notification&) override { run(nullptr); }
};

class R_MeetMorvaneCmd : public ReplyCommand {
public:
    static constexpr int32_t TASK_STATE = 4;

protected:
    void read(RecvPacket& packet) override;
};

class S_TalkMorvaneCmd : public RequestCommand<PacketConst::TALK_MORVANE_S> {};

class R_TalkMorvaneCmd : public ReplyCommand {
public:
    static constexpr int32_t TEXT_RECHARGE = 2609, TEXT_RECHARGE_YES = 2703;

protected:
    void read(RecvPacket& packet) override;
};
