#pragma once
// The server list of the launcher: after the channel login it asks the
// account web service for the game servers (a signed POST), shows one
// button per server in two columns and, when the player taps one, copies
// that server into the settings and creates the root of the game proper.
//
// Layout in the panel's own units: the background "SL_bg" gives the size;
// server i (from 0, in reply order) at x = (i mod 2) * 240 + 34,
// y = floor(i / 2) * 70 + 182; the recent server's button at (34, 112).
// Buttons are "SL_btn1" with "sid_txt" = number + "区" and "sname_txt" =
// name. The panel is scaled by IosTool::scale and centred on the logical
// stage; its parent (the launcher) is not scaled, so the root of the game
// proper, which scales itself, is not scaled twice.
//
// The reply is a JSON object whose member "data" is a text holding a JSON
// array of {"serverNo", "serverName", "url": address + "|" + port}. A reply
// that is not that (or an element without a number or a name) gives one
// diagnostic line: the panel then shows its background without buttons (or
// without that element's button). A failed request is logged as "请求错误";
// there is no retry.
//
// The recent server: a choice is saved under "recentLogin"; when the stored
// server (number, address and port) is in the next list, its button shows
// above the list. A new showing clears the buttons of the last one; a reply
// to an earlier showing is dropped.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/serverlist/ServerVO.h"

class ServerListPanel : public rt::Sprite {
public:
    static constexpr const char* BG_SKIN = "SL_bg";
    static constexpr const char* BUTTON_SKIN = "SL_btn1";
    static constexpr const char* TEXT_REQUEST_ERROR = "请求错误";

    // Makes the root of the game proper; set by the launcher, the one place
    // that knows how.
    static inline std::function<std::shared_ptr<rt::DisplayObject>()> createMain;

    static ServerListPanel& instance();
    // Hides and forgets the panel (tests).
    static void reset();

    ServerListPanel();
    ~ServerListPanel() override;

    // Shows the panel in the parent and requests the list; the given address
    // is replaced by the signed request address.
    void show(rt::DisplayObjectContainer& parent, const std::string& serverUrl = "");
    // Makes the panel invisible and takes it off its parent.
    void hide();
    // Shows the busy spinner at the panel's centre and POSTs the request;
    // selectedCallBack runs after a choice of the servers of this reply.
    void getServerList(const std::string& url, const std::vector<std::pair<std::string, std::string>>& param = {},
                       std::function<void()> selectedCallBack = nullptr);
    std::optional<ServerVO> getRecentLoginServer() const;
    // Empties the store, then saves the server under "recentLogin".
    void saveRecentLoginServer(const ServerVO& vo);

    // What a tap on the server's button does: the root of an earlier choice
    // leaves the parent, the server goes into the settings, a new root is
    // made and added, the panel hides.
    void choose(const ServerVO& vo);
    // A server number chosen as soon as a list that holds it arrives, as a
    // tap would (0: none). For runs without a player's tap.
    void setAutoChoice(int serverNo) { autoChoice_ = serverNo; }

    // The reply's servers, or nothing with the reason.
    static std::optional<std::vector<ServerVO>> parseServerList(const std::string& text, std::string& error);
    // Where server i's button goes.
    static rt::Point buttonPosition(size_t index);
    static constexpr rt::Point RECENT_POSITION{34, 112};

    const std::vector<ServerVO>& serverlist() const { return serverlist_; }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons() const { return buttons_; }
    const std::shared_ptr<rt::DisplayObject>& recentButton() const { return recentButton_; }
    const std::shared_ptr<rt::DisplayObject>& main() const { return main_; }
    const std::shared_ptr<rt::DisplayObject>& background() const { return bg_; }

private:
    void reply(const std::string& text);
    void failure(const std::string& error);
    void clearButtons();
    void hideSpinner();
    std::shared_ptr<rt::DisplayObject> makeButton(const ServerVO& vo, rt::Point at);

    rt::DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<rt::DisplayObject> bg_;
    std::vector<ServerVO> serverlist_;
    std::vector<std::shared_ptr<rt::DisplayObject>> buttons_;
    std::shared_ptr<rt::DisplayObject> recentButton_;
    std::shared_ptr<rt::DisplayObject> main_;
    std::function<void()> selectedCallBack_;
    rt::ListenerScope buttonListeners_;
    int request_ = 0;
    int autoChoice_ = 0;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
