#pragma once
// The base of every reply command ("…_R"): the body is the received packet,
// read field by field in read(). A body that ends early (PacketUnderflow)
// ends this command only, with one diagnostic line naming the command and
// the op; the mediators listening to the reply are still called, and the
// next frame is handled as usual.
//
//   class R_TodayNoticeSwitchAddCmd : public ReplyCommand {
//       void read(RecvPacket& packet) override;
//   };
//
// Read the whole body into locals before storing anything (R_ArgsInitCmd),
// so that a short body changes nothing. Chat replies take a ChatPacket
// (the packet and its channel) through ChatReplyCommand.
#include "GameLogic/Network/ChatPacket.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Command/BodyCommand.h"

class ReplyCommand : public BodyCommand<RecvPacketPtr> {
protected:
    virtual void read(RecvPacket& packet) = 0;

private:
    void run(const RecvPacketPtr& packet) final;
};

class ChatReplyCommand : public BodyCommand<ChatPacket> {
protected:
    virtual void read(RecvPacket& packet, int channel) = 0;

private:
    void run(const ChatPacket& chat) final;
};
