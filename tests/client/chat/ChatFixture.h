#pragma once
// The chat store, its companions and the chat commands on one facade, on
// the shared client fixture: the player "Me" of server "s1", a connection
// to feed chat frames to and read the requests back from, and a recorder
// of the redraw notifications. Manual clock, shipped texts, the resource
// addresses at the path of res/.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "ConnectedSocket.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/Chat/MessageHistoryProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/social/RecentContactsProxy.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "PacketBytes.h"
#include "TraceCapture.h"
#include "rt/net/MemorySocket.h"

namespace chattest {

// What a formatted line shows: its plain text, the link of the name (after
// "event:", empty without one) and the colours of the name and the body's
// last letter.
struct Shown {
    std::string text;
    std::string link;
    uint32_t nameColor = 0;
    uint32_t bodyColor = 0;
};
Shown shown(const std::string& line);

}  // namespace chattest

namespace testsupport {

class ChatFixture : public ClientFixture {
protected:
    explicit ChatFixture(ClientOptions options = {.addresses = ClientOptions::Addresses::Path})
        : ClientFixture(std::move(options)) {}
    void SetUp() override;
    void TearDown() override;

    using Frame = WireFrame;
    // The plain texts of a channel's lines.
    std::vector<std::string> texts(int32_t channel) const;
    // The bodies of the "CHAT_CHANGE_MESSAGE" notes so far, as line counts
    // (-1 for the empty answer), and forgets them.
    std::vector<int> redraws();

    TraceCapture trace;
    std::shared_ptr<NoteRecorder> recorder;
    std::shared_ptr<ChatProxy> chat;
    std::shared_ptr<MessageHistoryProxy> history;
    std::shared_ptr<RecentContactsProxy> recent;
    std::shared_ptr<GeneralInfosProxy> generals;

private:
    nettest::PacketStateGuard guard_;
};

}  // namespace testsupport

namespace chattest {

using ChatTest = testsupport::ChatFixture;

}  // namespace chattest
