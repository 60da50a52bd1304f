/*
 * Fetches the server list, shows a button for each server and starts the game on the one chosen.
 * show() places the panel and sends the request, reply() parses the answer and makes the buttons,
 * and a click or a preset choice ends in choose(), which stores the server, creates the game root
 * and hides the panel. A request number and a life flag keep late answers from touching a newer
 * list or a destroyed panel.
 */
#include "view/serverlist/ServerListPanel.h"

#include "GameLogic/ClassReset.h"

#include <charconv>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/AccountService.h"
#include "tool/BusyAnimationTool.h"
#include "tool/HttpServiceTool.h"
#include "tool/IosTool.h"
#include "tool/LauncherSkins.h"
#include "tool/LocalManager.h"
#include "view/serverlist/InitServerInfoUtil.h"

namespace {

// Returns a reference to the holder, so that reset() can empty it and instance() can fill it again
// later.
std::shared_ptr<ServerListPanel>& slot() {
    static std::shared_ptr<ServerListPanel> one;
    return one;
}

// The port after the first "|" as an integer; 0 when there is none.
int32_t portOf(const std::string& url, size_t bar) {
    if (bar == std::string::npos) return 0;
    int32_t port = 0;
    const char* first = url.data() + bar + 1;
    // Reading stops at the first character that is no digit: "host|8080" and "host|8080/a" both
    // give 8080, "host|" gives 0.
    auto [p, ec] = std::from_chars(first, url.data() + url.size(), port);
    return ec == std::errc() ? port : 0;
}

void setText(const std::shared_ptr<rt::DisplayObject>& button, const char* name, const std::string& text) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    auto* field = box ? dynamic_cast<rt::TextField*>(box->getChildByName(name).get()) : nullptr;
    if (field) field->setText(text);
    else rt::trace("ServerListPanel: the server button has no", name);
}

}  // namespace

ServerListPanel& ServerListPanel::instance() {
    auto& one = slot();
    if (!one) one = rt::make<ServerListPanel>();
    return *one;
}

void ServerListPanel::reset() {
    if (auto& one = slot()) {
        // Taken off the display first, since a parent that still held the panel would keep it on
        // screen after the slot is emptied.
        one->hide();
        one.reset();
    }
}

ServerListPanel::ServerListPanel() {
    setName("ServerListPanel");
    LauncherSkins::ensure();
    bg_ = rt::createSkin(LauncherSkins::LIBRARY, BG_SKIN);
    if (!bg_) bg_ = rt::make<rt::Sprite>();  // the diagnostic is written; the panel is then empty
    addChild(bg_);
}

ServerListPanel::~ServerListPanel() { *life_ = false; }

void ServerListPanel::show(rt::DisplayObjectContainer& parent, const std::string&) {
    // Not owned: the parent has to stay alive until a server is chosen, as choose() adds the game
    // root to it.
    parent_ = &parent;
    IosTool::stage = parent.stage();
    IosTool::getScreenSize();
    const std::string url = AccountService::signedServerListUrl();
    setVisible(true);
    parent.addChild(self());
    const double scale = IosTool::scale;
    setScale(scale);
    // Centres the background in unscaled stage units, then scales the offset: a stage 960 wide, a
    // background 600 wide and scale 1.5 give x 270.
    setX((GameConst::STAGE_WIDTH - bg_->width()) / 2 * scale);
    setY((GameConst::STAGE_HEIGHT - bg_->height()) / 2 * scale);
    getServerList(url);
}

void ServerListPanel::hideSpinner() {
    auto* busy = BusyAnimationTool::made();
    // The busy animation is shared, so it is hidden only while its spinner sits in this panel;
    // another owner's stays.
    if (busy && busy->spinner()->parent() == this) busy->hide();
}

void ServerListPanel::hide() {
    setVisible(false);
    hideSpinner();
    if (auto* p = parent()) p->removeChild(this);
}

void ServerListPanel::getServerList(const std::string& url,
                                    const std::vector<std::pair<std::string, std::string>>& param,
                                    std::function<void()> selectedCallBack) {
    selectedCallBack_ = std::move(selectedCallBack);
    clearButtons();
    BusyAnimationTool::instance().show(*this, bg_->width() / 2, bg_->height() / 2);
    // Each call makes the earlier ones stale: if request 1 answers after request 2 was sent, its
    // reply is dropped.
    const int request = ++request_;
    std::weak_ptr<bool> life = life_;
    auto current = [this, life, request] {
        auto alive = life.lock();
        // The life test has to stay first, because request_ is a member and must not be read once
        // the panel is gone.
        return alive && *alive && request == request_;
    };
    HttpServiceTool::instance().request(
        url, param,
        [this, current](const std::string& text) {
            if (current()) reply(text);
        },
        [this, current](const std::string& error) {
            if (current()) failure(error);
        });
}

std::optional<std::vector<ServerVO>> ServerListPanel::parseServerList(const std::string& text, std::string& error) {
    // Exceptions are off, so malformed text yields a discarded value that fails the object test
    // below.
    auto outer = nlohmann::json::parse(text, nullptr, false);
    if (!outer.is_object()) {
        error = "the reply is no JSON object";
        return std::nullopt;
    }
    auto data = outer.find("data");
    if (data == outer.end() || !data->is_string()) {
        error = "the reply has no text \"data\"";
        return std::nullopt;
    }
    // "data" is itself JSON text inside the JSON reply, hence the second parse.
    auto list = nlohmann::json::parse(data->get<std::string>(), nullptr, false);
    if (!list.is_array()) {
        error = "\"data\" holds no JSON array";
        return std::nullopt;
    }
    std::vector<ServerVO> servers;
    for (const auto& element : list) {
        auto no = element.is_object() ? element.find("serverNo") : element.end();
        auto name = element.is_object() ? element.find("serverName") : element.end();
        if (!element.is_object() || no == element.end() || !no->is_number_integer() || name == element.end() ||
            !name->is_string()) {
            // A bad element does not fail the list: the others are still returned and error is set
            // beside them. Callers must therefore judge failure by the missing result, not by the
            // error text.
            error = "an element without a number or a name is left out";
            continue;
        }
        ServerVO vo;
        vo.id = no->get<int32_t>();
        vo.name = name->get<std::string>();
        auto url = element.find("url");
        const std::string address = url != element.end() && url->is_string() ? url->get<std::string>() : "";
        const size_t bar = address.find('|');
        // Without a bar, substr() takes the whole text as the address and the port becomes 0.
        vo.ip = address.substr(0, bar);
        vo.port = portOf(address, bar);
        servers.push_back(std::move(vo));
    }
    return servers;
}

// Two columns filled row by row, relying on integer division: index 3 is the second column of the
// second row, at x 274, y 252.
rt::Point ServerListPanel::buttonPosition(size_t index) {
    return {static_cast<double>(index % 2) * 240 + 34, static_cast<double>(index / 2) * 70 + 182};
}

void ServerListPanel::reply(const std::string& text) {
    std::string error;
    auto servers = parseServerList(text, error);
    if (!error.empty()) rt::trace("ServerListPanel: the server list is not as expected:", error);
    // An unusable reply counts as an empty list, so no buttons appear but the spinner still goes
    // away.
    serverlist_ = servers.value_or(std::vector<ServerVO>{});
    if (auto recent = getRecentLoginServer()) {
        for (const ServerVO& vo : serverlist_) {
            // Number, address and port must all match, so a remembered server that has since moved
            // gets no shortcut.
            if (vo.id == recent->id && vo.ip == recent->ip && vo.port == recent->port) {
                recentButton_ = makeButton(vo, RECENT_POSITION);
                break;
            }
        }
    }
    for (size_t i = 0; i < serverlist_.size(); ++i) buttons_.push_back(makeButton(serverlist_[i], buttonPosition(i)));
    hideSpinner();
    if (autoChoice_ != 0) {
        for (const ServerVO& vo : serverlist_) {
            if (vo.id == autoChoice_) {
                choose(vo);
                // choose() can run a callback that requests a new list and clears serverlist_, so
                // the loop must not go on after it.
                return;
            }
        }
        rt::trace("ServerListPanel: the list has no server", autoChoice_, "to choose");
    }
}

void ServerListPanel::failure(const std::string& error) {
    // No list needs clearing here, as getServerList() already emptied it when the request began.
    hideSpinner();
    rt::trace(TEXT_REQUEST_ERROR, error);
}

std::shared_ptr<rt::DisplayObject> ServerListPanel::makeButton(const ServerVO& vo, rt::Point at) {
    auto button = rt::createSkin(LauncherSkins::LIBRARY, BUTTON_SKIN);
    // The null still takes its place in buttons_, which keeps the indexes in step with
    // serverlist_; clearButtons() skips it.
    if (!button) return nullptr;
    setText(button, "sid_txt", std::to_string(vo.id) + "区");
    setText(button, "sname_txt", vo.name);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(button.get())) {
        sprite->setButtonMode(true);
        // The labels take no pointer of their own, so a click on them counts as one on the button.
        sprite->setMouseChildren(false);
    }
    button->setPosition(at.x, at.y);
    // The handler holds its own copy of the server, because serverlist_ is replaced with each
    // reply.
    buttonListeners_.listen(*button, rt::MouseEvent::CLICK, [this, vo](rt::Event&) { choose(vo); });
    addChild(button);
    return button;
}

void ServerListPanel::clearButtons() {
    buttonListeners_.clear();
    for (const auto& b : buttons_)
        if (b) removeChild(b.get());
    if (recentButton_) removeChild(recentButton_.get());
    buttons_.clear();
    recentButton_.reset();
    serverlist_.clear();
}

void ServerListPanel::choose(const ServerVO& vo) {
    auto* parent = parent_ ? parent_ : this->parent();
    // Choosing again replaces the game root made for the earlier choice.
    if (main_ && main_->parent()) main_->parent()->removeChild(main_.get());
    main_.reset();
    // Stored before createMain() runs, so the new game root already finds the chosen address and
    // port.
    InitServerInfoUtil::setInfo(vo);
    saveRecentLoginServer(vo);
    if (createMain) main_ = createMain();
    else rt::trace("ServerListPanel: nothing makes the root of the game; server", vo.id, "chosen");
    if (main_ && parent) parent->addChild(main_);
    hide();
    // Called through a copy, since the callback may start another getServerList(), which
    // overwrites the member while it runs.
    if (auto callback = selectedCallBack_) callback();
}

std::optional<ServerVO> ServerListPanel::getRecentLoginServer() const {
    auto value = LocalManager::instance().getValue(LocalManager::RECENT_LOGIN);
    return value ? ServerVO::fromJson(*value) : std::nullopt;
}

void ServerListPanel::saveRecentLoginServer(const ServerVO& vo) {
    auto& store = LocalManager::instance();
    // The order matters: clearing after the save would discard the entry just written.
    store.clear();
    store.save(LocalManager::RECENT_LOGIN, vo.toJson());
}

// The one server list panel and the hook that creates the game belong to the launcher.
GAME_CLASS_RESET(ServerListPanel, Program) {
    ServerListPanel::reset();
    // The hook is static and does not go away with the panel, so it is cleared separately.
    ServerListPanel::createMain = nullptr;
}
