#pragma once
// The chat board ("ChatMobileMediator", GameConst::CHAT_MOBILE_CONST, skin
// "chatMobileSkin" of "chatMobileSwf", no frame, at x 0 and centred
// vertically): six channel tabs over one output, an input line with a send
// button, the label of the send channel and the docked friends panel.
//
// Skin children: the tab buttons allBtn, wordBtn, privateBtn, systemBtn,
// teamBtn, armyBtn (two-frame clips with a "label" field, titled by client
// text 3201), sendLabel (a clip shown at its second frame; its field
// "label" names the send channel by client text 3207), sendBtn (3204),
// closeBtn, outputMask_mc (the output's mask) and sociaPanel (the friends
// panel's host, see FriendsPanelDock.h).
//
// The output (432 x 308 at (9, 59), or 432 x 108 at (9, 258) while the
// friends list is unfolded) shows the lines of the shown channel as they
// come with "CHAT_CHANGE_MESSAGE", each its own paragraph, and always
// follows the newest line; the lists that come in one frame are laid out
// once, the newest of them, on the next frame; its links go to the chat link router with menu
// type 1. The input (260 x 50 at (76, 435)) takes at most 35 characters.
//
// Sending: "/name text" whispers (names of up to 7 characters; the send
// channel becomes 3 and stays), "/gm text" is a game master's command
// ("GM_SEND_MESSAGE_S"; cleared for any other player), on the private
// channel only slash lines go, other lines go on the send channel with
// "<" and ">" made "《" and "》" ("CHAT_ADD_MESSAGE_S"). Whispers go to
// the partner's server when a screen gave one, else the player's own.
//
// Other screens: "CHAT_SENDMSG" posts a line (also before the board was
// ever built: then on channel 1, the send channel's first value);
// "CHAT_WHISPER_SHOW" prepares a whisper on the private tab;
// "CHAT_CHANGECHANNEL" opens the board on the tab of a channel (3: with
// the whisper prepared); "CHAT_CHANGECHANNEL_IN_COPY" (a team or corps
// room entered) chooses the tab of that channel when the board is built
// and does not open it; "CLOSE_FRIEND_PANEL" sizes the output.
//
// Every showing and every tab change sends "CHAT_CHANGE_CHANNEL" with the
// tab. Hiding keeps the mediator listening and the tab, send channel,
// whisper target and server.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/Chat/ChatLinkRouter.h"
#include "rt/core/EventDispatcher.h"

struct ChatPost;
struct WhisperShow;
namespace rt {
class TextField;
}

class ChatMobileMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ChatMobileMediator";
    static constexpr uint32_t TEXT_TABS = 3201, TEXT_SEND = 3204, TEXT_SEND_LABELS = 3207;

    struct Tab {
        const char* button;
        int32_t shown;        // the store's channel
        int32_t sendChannel;  // after choosing it; 0: unchanged
    };
    static constexpr std::array<Tab, 6> TABS = {{{"allBtn", 5, 0},
                                                 {"wordBtn", 1, 1},
                                                 {"privateBtn", 3, 3},
                                                 {"systemBtn", 4, 0},
                                                 {"teamBtn", 6, 6},
                                                 {"armyBtn", 7, 7}}};
    static constexpr int PRIVATE_TAB = 2;
    static constexpr int32_t PRIVATE = 3;
    // The send channels the label names, by entry of client text 3207.
    static constexpr std::array<int32_t, 4> LABELLED = {1, 3, 6, 7};

    static constexpr double OUTPUT_X = 9, OUTPUT_Y = 59, OUTPUT_W = 432, OUTPUT_H = 308;
    static constexpr double OUTPUT_SHORT_Y = 258, OUTPUT_SHORT_H = 108;
    static constexpr double OUTPUT_SIZE = 16, OUTPUT_LEADING = 16;
    static constexpr uint32_t OUTPUT_COLOR = 0xdfdfdf;
    static constexpr double INPUT_X = 76, INPUT_Y = 435, INPUT_W = 260, INPUT_H = 50, INPUT_SIZE = 18;
    static constexpr int INPUT_MAX = 35;
    static constexpr size_t WHISPER_NAME_MAX = 7;

    explicit ChatMobileMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ChatMobileMediator() override;

    // ---- state
    int currentChannel() const { return currentChannel_; }  // the tab
    int32_t sendChannel() const { return sendChannel_; }
    const std::string& toUserName() const { return toUserName_; }
    const std::string& targetSever() const { return targetSever_; }

    // ---- parts (null before the board is built)
    const std::shared_ptr<rt::TextField>& output() const { return output_; }
    const std::shared_ptr<rt::TextField>& input() const { return input_; }
    const std::shared_ptr<TabBar>& tabBar() const { return tabBar_; }
    const std::shared_ptr<rt::TextField>& sendLabel() const { return sendLabelText_; }
    // A child of the skin by name (null before the board is built).
    std::shared_ptr<rt::DisplayObject> part(std::string_view name) const;
    // The area of the output that shows.
    rt::Rect outputArea() const { return area_; }

    // Chooses a tab as a tap on it does (nothing before the board is built).
    void selectTab(int index);
    // The send button.
    void sendHandle();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void setPosition() override;

private:
    // A tab chosen, as the tab bar reports it.
    void tabSelected(int index);
    void setSendChannel(int32_t channel);
    // Shows the lines from the next frame on (the newest list of the frame).
    void redraw(const std::vector<std::string>& lines);
    void scrollToEnd();
    void setOutputArea(bool full);
    void setInput(const std::string& text);
    void focusInput();
    void post(const ChatPost& post);
    void whisperShow(const WhisperShow& whisper);
    void changeChannel(int32_t channel, const std::string& text);
    void chooseTabOf(int32_t channel);
    std::string ownServer() const;

    int currentChannel_ = 0;
    int32_t sendChannel_ = 1;
    std::string toUserName_;
    std::string targetSever_;
    std::vector<std::string> sendLabels_;
    rt::Rect area_{OUTPUT_X, OUTPUT_Y, OUTPUT_W, OUTPUT_H};
    std::optional<std::vector<std::string>> pendingLines_;  // to show on the next frame

    std::shared_ptr<TabBar> tabBar_;
    std::shared_ptr<rt::TextField> output_;
    std::shared_ptr<rt::TextField> input_;
    std::shared_ptr<rt::TextField> sendLabelText_;
    std::shared_ptr<rt::DisplayObject> outputMask_;
    std::optional<ChatLinkRouter> router_;
    rt::ListenerScope listeners_;
};
