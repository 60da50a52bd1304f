#pragma once
// The menu of actions on a player whose name was tapped in a chat text
// ("ChatMenuMediator", no board of its own): "CHAT_PLAYER_MENU_SHOW" opens
// it inside the view that holds the text. A player of the own server gets
// client texts 200 card, 201 add as friend, 202 whisper, 204 mail, 205
// corps invitation and 206 blacklist; one of another server 200 and 202.
//
// The menu is a ComboList of "OpItemSkinClass" / "OpBgSkinClass" of
// "mainUISwf" (gap 10, border 9), made at first use. It stands 5 px right
// of the tap; when it would pass the stage's bottom its bottom meets the
// tap instead, and from the chat window (type 1) it never rises above the
// window's top. Every stage tap counts: the first (the one that opened it)
// is ignored, the second, on an entry after its action or anywhere else,
// closes it. A second showing moves the same menu with the new entries.
//
// Actions: 200 "CARD_INFO_S" with the name for the own server, else
// "COPY_CARD_INFO_S" [server, name]; 201 "FRIEND_ADD_S" [name, 0]; 202 the
// chat window on its private tab ("CHAT_WHISPER_SHOW" ["/" + name + " ",
// server]); 204 the mail board's write tab for the name ("SEND_EMAIL_INIT"),
// then the chat window hides; 205 "CORPS_INVITED_S" with the name; 206
// "FRIEND_ADD_S" [name, 1]. Names go out as received.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

class ComboList;
struct PlayerMenuRequest;

class ChatMenuMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "ChatMenuMediator";
    static constexpr uint32_t TEXT_CARD = 200, TEXT_FRIEND = 201, TEXT_WHISPER = 202, TEXT_TEAM = 203, TEXT_MAIL = 204,
                              TEXT_CORPS = 205, TEXT_BLACKLIST = 206;
    static constexpr std::array<uint32_t, 6> OWN_SERVER = {TEXT_CARD, TEXT_FRIEND, TEXT_WHISPER,
                                                           TEXT_MAIL, TEXT_CORPS,  TEXT_BLACKLIST};
    static constexpr std::array<uint32_t, 2> OTHER_SERVER = {TEXT_CARD, TEXT_WHISPER};
    static constexpr double TAP_GAP = 5;
    static constexpr int GAP = 10, BORDER = 9;

    explicit ChatMenuMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ChatMenuMediator() override;

    // The menu's y in its view for a tap at `tapY` there: lifted so that
    // its bottom meets the tap when the bottom would reach `stageBottom`
    // (both in the view's coordinates), and at least 0 from the chat
    // window.
    static double placeY(double tapY, double menuHeight, double stageBottom, bool fromChatWindow);

    const std::shared_ptr<ComboList>& menu() const { return menu_; }
    bool isOpen() const;
    const std::string& targetName() const { return targetName_; }
    const std::string& targetServer() const { return targetServer_; }
    // The entries shown, as texts.
    std::vector<std::string> entries() const;

    // An entry chosen by its text.
    void choose(const std::string& text);
    void close();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void show(const PlayerMenuRequest& request);
    void stageTapped();
    std::string ownServer() const;

    std::shared_ptr<ComboList> menu_;
    std::vector<std::string> own_, other_;
    std::string targetName_, targetServer_;
    int taps_ = 0;
    rt::ListenerScope listeners_;
    rt::ListenerScope stageListeners_;
};
