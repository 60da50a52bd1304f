/*
 * Fills the board's two fields, checks them when the button is clicked and sends the login
 * request. initChildUI finds the skin parts and hooks the click to login, which reads both fields
 * afresh on each call. A field the skin lacks stays a null pointer, which the later code tests for
 * and treats as empty input.
 */
#include "GameMvc/Mediator/login/LoginMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "rt/io/LocalStore.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"

namespace {

std::shared_ptr<rt::DisplayObject> part(rt::DisplayObjectContainer* view, const char* name) {
    return rt::skinPart(view, name, "LoginMediator");
}

}  // namespace

LoginMediator::LoginMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)) {}

LoginMediator::~LoginMediator() = default;

void LoginMediator::initChildUI() {
    auto* view = viewContainer();
    nameInput_ = std::dynamic_pointer_cast<rt::TextField>(part(view, "nameInput"));
    passwordInput_ = std::dynamic_pointer_cast<rt::TextField>(part(view, "passwordInput"));
    auto& settings = rt::Settings::get();
    if (nameInput_) {
        nameInput_->setMaxChars(MAX_CHARS);
        std::string stored;
        if (auto store = rt::LocalStore::open(STORE_NAME)) {
            auto it = store->data().find(USER_NAME);
            // An entry that is missing or is not a string leaves stored empty, so the field falls
            // back to the setting below, as it does on a first run.
            if (it != store->data().end() && it->is_string()) stored = it->get<std::string>();
        }
        nameInput_->setText(stored.empty() ? settings.str(ACCOUNT_SETTING, DEFAULT_ACCOUNT) : stored);
    }
    if (passwordInput_) {
        passwordInput_->setMaxChars(MAX_CHARS);
        passwordInput_->setText(settings.str(PASSWORD_SETTING, DEFAULT_PASSWORD));
    }
    if (auto button = part(view, "loginBtn"))
        listeners_.listen(*button, rt::MouseEvent::CLICK, [this](rt::Event&) { login(); });
}

void LoginMediator::resizeHandle(rt::Event*) {
    const auto& view = viewComponent();
    if (!view) return;
    // Half of the free space goes to each side: a board 400 wide on a stage 1000 wide stands at x
    // 300.
    view->setX((GameConst::STAGE_WIDTH - view->width()) / 2);
    view->setY((GameConst::STAGE_HEIGHT - view->height()) / 2);
}

void LoginMediator::alert(const char* text) {
    AlertOptions options;
    options.desc = text;
    options.isMask = true;
    send(EventConst::SHOW_ALERT, options);
}

void LoginMediator::login() {
    const std::string name = nameInput_ ? nameInput_->text() : std::string();
    const std::string password = passwordInput_ ? passwordInput_->text() : std::string();
    // The name is tested first and each failed test returns, so two empty fields raise one alert,
    // the one about the name, and nothing is sent.
    if (name.empty()) {
        alert(TEXT_NO_NAME);
        return;
    }
    if (password.empty()) {
        alert(TEXT_NO_PASSWORD);
        return;
    }
    send(PacketConst::LOGIN_S, "us=" + name + "&pw=" + password);
    // The name is stored as soon as the request has gone out, without waiting for an answer, so a
    // refused name is offered again too.
    if (auto store = rt::LocalStore::open(STORE_NAME)) {
        store->data()[USER_NAME] = name;
        store->flush();
    }
}

GAME_MEDIATOR(LoginMediator)
