#pragma once
// The chat fixture with the root on an 800 x 480 stage, the layer manager
// and the display commands, the shipped chat board's library and the chat
// board and mini chat registered; the player "Me" of "s1". Records the
// notifications the boards send to other features.
#include <memory>
#include <string>
#include <tuple>

#include "ChatFixture.h"
#include "GameLogic/Event/ChatBodies.h"
#include "GameMvc/Mediator/Chat/ChatMobileMediator.h"
#include "GameMvc/Mediator/Chat/MiniChatMediator.h"
#include "Main.h"
#include "rt/display/Stage.h"
#include "rt/platform/Platform.h"

namespace testsupport {

class ChatWindowFixture : public ChatFixture {
protected:
    ChatWindowFixture()
        : ChatFixture({.addresses = ClientOptions::Addresses::Path, .libraries = {"mainUISwf", "chatMobileSwf"}}) {}
    void SetUp() override;
    void TearDown() override;

    // Opens the board as the chat button does and lets it build.
    void open();
    // Lets the runtime turn a few times (loads, follow-ups, the tab marks).
    void settle();
    // Types into the input (replacing it) and taps the send button.
    void sendText(const std::string& text);
    // The store's shown channel.
    int32_t shownChannel() const { return chat->currentChannel; }
    // The plain text of the output.
    std::string outputText() const;

    std::shared_ptr<ChatMobileMediator> board;
    std::shared_ptr<MiniChatMediator> mini;
    std::shared_ptr<NoteRecorder> sent;  // the notes to other features
    rt::RecordingPlatform platform;
};

}  // namespace testsupport

namespace chattest {

using ChatWindowTest = testsupport::ChatWindowFixture;

}  // namespace chattest
