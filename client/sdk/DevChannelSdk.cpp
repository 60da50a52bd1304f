/*
 * Plays the part of a channel SDK on a desktop: each request either opens a skin screen on the
 * host or is answered directly, and answers go through post, which dispatches an event on a later
 * turn. One screen is open at a time; its listeners, the screen and the shade live and die
 * together through closeScreen. A login fills the account that the user centre and the member
 * query read. A confirmed payment also starts a report over HTTP, whose loader stays in a list
 * until it finishes.
 */
#include "sdk/DevChannelSdk.h"

#include <algorithm>
#include <cmath>

#include "rt/assets/SkinAssets.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/http/UrlLoader.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/AccountService.h"

namespace {

// Gives a raw pointer that the screen still owns, so it must not be kept past closeScreen. A null
// screen, one that is no container and a missing name all end in one trace line and null.
rt::DisplayObject* child(const std::shared_ptr<rt::DisplayObject>& screen, const char* name) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    auto c = box ? box->getChildByName(name) : nullptr;
    if (!c) rt::trace("DevChannelSdk: the screen has no", name);
    return c.get();
}

void setText(const std::shared_ptr<rt::DisplayObject>& screen, const char* name, const std::string& text) {
    if (auto* field = dynamic_cast<rt::TextField*>(child(screen, name))) field->setText(text);
}

// A missing field reads as empty text, which the login dialog treats like an account not yet
// typed.
std::string textOf(const std::shared_ptr<rt::DisplayObject>& screen, const char* name) {
    auto* field = dynamic_cast<rt::TextField*>(child(screen, name));
    return field ? field->text() : std::string();
}

}  // namespace

DevChannelSdk::DevChannelSdk(rt::DisplayObjectContainer* host) : host_(host) {
    // The library has to be registered before the first createSkin call that names it.
    rt::registerPackageSkinLibrary(LIBRARY, LIBRARY_FILE);
}

// The life flag goes down first, so an answer still queued finds it false and is not dispatched on
// a dying object. The loaders are closed because their listeners hold this pointer.
DevChannelSdk::~DevChannelSdk() {
    *life_ = false;
    for (auto& report : reports_) report->close();
    closeScreen();
    floatListeners_.clear();
    if (float_ && float_->parent()) float_->parent()->removeChild(float_.get());
}

// The event waits in a shared pointer until the timer fires. The timer holds only a weak reference
// to the life flag, so it neither prolongs the flag nor touches this object once the destructor
// has begun.
void DevChannelSdk::post(const char* type, int code, nlohmann::json data) {
    std::weak_ptr<bool> life = life_;
    auto event = std::make_shared<ChannelSdkEvent>(type, code, std::move(data));
    rt::setTimeout(
        [this, life, event] {
            if (auto alive = life.lock(); alive && *alive) dispatchEvent(*event);
        },
        0);
}

namespace {
// The short side is measured against 480 design pixels and rounded up to hundredths: 720 by 1280
// gives 1.5, and a short side of 500 gives 1.0417, so 1.05. A stage without a size counts as scale
// 1.
double scaleFor(double stageWidth, double stageHeight) {
    const double shortSide = std::min(stageWidth, stageHeight);
    return shortSide > 0 ? std::ceil(shortSide / 480 * 100) / 100 : 1;
}
}  // namespace

double DevChannelSdk::screenScale() const {
    rt::Stage* stage = host_ ? host_->stage() : nullptr;
    if (!stage) return 1;
    return scaleFor(stage->stageWidth(), stage->stageHeight());
}

// On a 720 by 1280 stage the scale is 1.5, so x is 720 - 32 * 1.5 = 672, y is 96 * 1.5 = 144 and
// the side is 28 * 1.5 = 42.
rt::Rect DevChannelSdk::floatPlace(double stageWidth, double stageHeight) {
    const double scale = scaleFor(stageWidth, stageHeight), size = FLOAT_SIZE * scale;
    return {std::round(stageWidth - (FLOAT_EDGE + FLOAT_SIZE) * scale), std::round(FLOAT_TOP * scale), size, size};
}

// Whatever was open is closed first, even if the new screen then fails to open. Null means nothing
// is shown, and the caller decides which answer that deserves.
std::shared_ptr<rt::DisplayObject> DevChannelSdk::openScreen(const char* className) {
    closeScreen();
    if (!host_) {
        rt::trace("DevChannelSdk: no host for the screen", className);
        return nullptr;
    }
    auto screen = rt::createSkin(LIBRARY, className);  // traces a missing class
    if (!screen) return nullptr;
    const double scale = screenScale();
    // Scaling comes before centring, so that the width and height read below are those of the
    // scaled screen.
    screen->setScale(scale);
    if (rt::Stage* stage = host_->stage()) {
        screen->setX((stage->stageWidth() - screen->width()) / 2);
        screen->setY((stage->stageHeight() - screen->height()) / 2);
    }
    host_->addChild(screen);
    screen_ = screen;
    return screen;
}

// Also serves when nothing is open. The listeners go before the objects they are attached to, and
// both pointers end up null whether or not the objects still had a parent.
void DevChannelSdk::closeScreen() {
    screenListeners_.clear();
    for (auto* shown : {&screen_, &shade_}) {
        if (*shown && (*shown)->parent()) (*shown)->parent()->removeChild(shown->get());
        shown->reset();
    }
}

void DevChannelSdk::init(const InitArgs& args) {
    rt::trace("DevChannelSdk: initialised for game", args.gameId, "server", args.serverId);
    post(ChannelSdkEvent::INIT_SDK, ChannelSdkEvent::OK);
}

// Neither argument is used. With both settings filled no dialog appears; with only the member id
// set, it is prefilled in the dialog.
void DevChannelSdk::login(bool, const std::string&) {
    auto& settings = rt::Settings::get();
    const std::string member = settings.str(MEMBER_ID_SETTING, "");
    const std::string session = settings.str(SESSION_ID_SETTING, "");
    if (!member.empty() && !session.empty()) {
        loggedIn(member, session);
        return;
    }
    auto screen = openScreen(LOGIN_SKIN);
    if (!screen) {
        // Without its dialog the login screen cannot be shown: as if closed.
        post(ChannelSdkEvent::LOGIN, ChannelSdkEvent::LOGIN_CLOSED);
        return;
    }
    setText(screen, "accountInput", member);
    setText(screen, "tipText", "");
    if (auto* ok = child(screen, "okBtn")) {
        screenListeners_.listen(*ok, rt::MouseEvent::CLICK, [this](rt::Event&) {
            // Read before closeScreen, which resets screen_ and with it the field holding the
            // text.
            const std::string account = textOf(screen_, "accountInput");
            if (account.empty()) {
                setText(screen_, "tipText", "请输入账号");
                return;
            }
            closeScreen();
            loggedIn(account, "dev-" + account);
        });
    }
    if (auto* close = child(screen, "closeBtn")) {
        screenListeners_.listen(*close, rt::MouseEvent::CLICK, [this](rt::Event&) {
            closeScreen();
            post(ChannelSdkEvent::LOGIN, ChannelSdkEvent::LOGIN_CLOSED);
        });
    }
}

// The account is stored before the answer is posted, so a listener of the login event can already
// query the member or open the centre.
void DevChannelSdk::loggedIn(const std::string& memberId, const std::string& sessionId) {
    memberId_ = memberId;
    sessionId_ = sessionId;
    post(ChannelSdkEvent::LOGIN, ChannelSdkEvent::OK, {{"memberId", memberId}, {"sessionId", sessionId}});
}

void DevChannelSdk::pay(const PayArgs& args) {
    auto screen = openScreen(PAY_SKIN);
    if (!screen) {
        post(ChannelSdkEvent::PAY, ChannelSdkEvent::PAY_FAILED);
        return;
    }
    setText(screen, "amountText", "支付金额: " + std::to_string(args.amount) + " 元");
    setText(screen, "roleText", "角色: " + args.roleName + "  等级: " + args.grade + "  区: " + args.zoneId);
    if (auto* ok = child(screen, "okBtn")) {
        // args is captured by value, because the click comes long after pay has returned and the
        // caller's reference may be gone.
        screenListeners_.listen(*ok, rt::MouseEvent::CLICK, [this, args](rt::Event&) {
            closeScreen();
            // Counts from 1 for each SDK object, so the first order is "dev-order-1".
            const std::string orderId = "dev-order-" + std::to_string(++orders_);
            reportOrder(orderId, args);
            // The payment is answered without waiting for the report, so a report that fails later
            // does not change this answer.
            post(ChannelSdkEvent::PAY, ChannelSdkEvent::OK,
                 {{"orderId", orderId}, {"amount", args.amount}, {"payWay", "dev"}, {"payWayName", "开发渠道"}});
        });
    }
    if (auto* cancel = child(screen, "cancelBtn")) {
        screenListeners_.listen(*cancel, rt::MouseEvent::CLICK, [this](rt::Event&) {
            closeScreen();
            post(ChannelSdkEvent::PAY, ChannelSdkEvent::PAY_LEFT);
        });
    }
}

// The loader is kept alive by reports_ alone. Its listeners hold a plain pointer to it, as a
// shared one would make the loader own itself and never be freed.
void DevChannelSdk::reportOrder(const std::string& orderId, const PayArgs& args) {
    auto loader = std::make_shared<rt::UrlLoader>();
    auto* raw = loader.get();
    // One line when the platform is not told; the loader goes on the next
    // turn, as it is dispatching.
    const auto done = [this, raw, orderId](const std::string& failure) {
        if (!failure.empty()) rt::trace("DevChannelSdk: the platform was not told of order", orderId + ":", failure);
        for (auto it = reports_.begin(); it != reports_.end(); ++it)
            if (it->get() == raw) {
                rt::setTimeout([gone = std::move(*it)] {}, 0);
                // The slot is already empty after the move. The loop must end here, because erase
                // invalidates the iterator.
                reports_.erase(it);
                break;
            }
    };
    loader->addEventListener(rt::Event::COMPLETE, [raw, done](rt::Event&) {
        // With exceptions switched off, a reply that is not JSON becomes a discarded value, which
        // is no object and so counts as not told. Only an integer status of 1 passes: {"status":1}
        // does, {"status":"1"} does not.
        const auto reply = nlohmann::json::parse(raw->text(), nullptr, false);
        const auto status = reply.is_object() ? reply.find("status") : reply.end();
        const bool told = status != reply.end() && status->is_number_integer() && *status == 1;
        done(told ? "" : raw->text());
    });
    loader->addEventListener(rt::ErrorEvent::IO_ERROR,
                             [raw, done](rt::Event&) { done("errorID:" + std::to_string(raw->errorID())); });
    rt::UrlRequest request(AccountService::payNotifyUrl(), "POST");
    request.timeoutMs = REPORT_TIMEOUT_MS;
    request.variables = AccountService::payNotifyFields({orderId, args.amount, args.roleId, args.serverId});
    // Listed before loading, so that done finds the loader however early the result comes. The
    // move empties the local pointer, hence the call through back().
    reports_.push_back(std::move(loader));
    reports_.back()->load(request);
}

void DevChannelSdk::enterUserCenter() { openCentre(Centre::FromMenu); }

// The origin picks the events: from the floating button one is posted on opening and one on
// closing, from the menu only one on closing. If the screen cannot be opened, nothing is posted.
void DevChannelSdk::openCentre(Centre from) {
    auto screen = openScreen(CENTER_SKIN);
    // A screen also proves that host_ is set, which the stage lookup below relies on.
    if (!screen) return;
    setText(screen, "memberText", memberId_.empty() ? "未登录" : "账号: " + memberId_);
    if (from == Centre::FromFloatButton) post(ChannelSdkEvent::SHOW_FLOAT_BUTTON, ChannelSdkEvent::FLOAT_OPENED);
    auto closeCentre = [this, from](rt::Event& e) {
        e.stopPropagation();
        closeScreen();
        if (from == Centre::FromFloatButton) post(ChannelSdkEvent::SHOW_FLOAT_BUTTON, ChannelSdkEvent::FLOAT_CLOSED);
        else post(ChannelSdkEvent::ENTER_USER_CENTER, ChannelSdkEvent::OK);
    };
    if (auto* close = child(screen, "closeBtn")) screenListeners_.listen(*close, rt::MouseEvent::CLICK, closeCentre);
    // The centre holds the screen as a channel's own page does: the game
    // under it takes no tap, and a tap beside the panel closes it, so no
    // board the game opens next is left under it.
    if (rt::Stage* stage = host_->stage()) {
        auto shade = rt::make<rt::Sprite>();
        shade->setName("devChannelShade");
        // The shade is drawn in the host's coordinates, so the stage corners are converted first.
        // With an unscaled host at y -50 and a 480 by 800 stage, the rectangle starts at (0, 50)
        // and still measures 480 by 800.
        const rt::Point corner = host_->globalToLocal({0, 0});
        const rt::Point far = host_->globalToLocal({double(stage->stageWidth()), double(stage->stageHeight())});
        shade->graphics().beginFill(0x000000, SHADE_ALPHA);
        shade->graphics().drawRect(corner.x, corner.y, far.x - corner.x, far.y - corner.y);
        shade->graphics().endFill();
        // Inserting at the screen's own index moves the screen up by one: a panel at index 3 goes
        // to 4 with the shade at 3 beneath it.
        host_->addChildAt(shade, host_->getChildIndex(screen.get()));
        screenListeners_.listen(*shade, rt::MouseEvent::CLICK, closeCentre);
        shade_ = shade;
    }
}

void DevChannelSdk::notifyZone(const std::string& zoneName, const std::string& roleId, const std::string& roleName) {
    rt::trace("DevChannelSdk: zone", zoneName, "role", roleId, roleName);
}

// The button and its listener are made once and kept; later calls repeat the scaling, the placing
// and the adding, so a changed stage size takes effect at the next call.
void DevChannelSdk::showFloatButton(double x, double y) {
    if (!float_) {
        if (!host_) return;
        float_ = rt::createSkin(LIBRARY, FLOAT_SKIN);
        if (!float_) return;
        floatListeners_.listen(*float_, rt::MouseEvent::CLICK,
                               [this](rt::Event&) { openCentre(Centre::FromFloatButton); });
    }
    (void)x, (void)y;
    float_->setScale(screenScale());
    if (rt::Stage* stage = host_ ? host_->stage() : nullptr) {
        const rt::Rect place = floatPlace(stage->stageWidth(), stage->stageHeight());
        float_->setPosition(place.x, place.y);
    }
    // On top of what the host holds by now (a new game's root comes after it).
    if (host_) host_->addChild(float_);
}

// Succeeds only after loggedIn has stored a member id; until then the query is answered as failed.
void DevChannelSdk::queryMemberInfo() {
    if (memberId_.empty()) {
        post(ChannelSdkEvent::MEMBER_INFO, ChannelSdkEvent::QUERY_FAILED);
        return;
    }
    post(ChannelSdkEvent::MEMBER_INFO, ChannelSdkEvent::OK, {{"memberId", memberId_}, {"channel", "dev"}});
}
