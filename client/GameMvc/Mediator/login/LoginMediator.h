#pragma once
// The development login board ("LoginMediator", GameConst::LOGIN_CONST):
// the connection shows it for server type 0 instead of sending the auth
// string. The player types an account name and a password (16 characters
// at most each); the login sends "LOGIN_S" with "us=" + name + "&pw=" +
// password, unencoded, and keeps the name under "userName" in a store of
// the development login alone. The password is never stored or logged.
//
// On the first showing the name field holds the stored name, else the
// setting "login.devAccount"; the password field holds the setting
// "login.devPassword" (a two-digit default). The board is centred on the
// logical stage whenever it reaches it and at every resize.
//
// Skin "LoginSkin" of "loginSwf": loginBtn, nameInput, passwordInput.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseUIMediator.h"

namespace rt {
class TextField;
}

class LoginMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "LoginMediator";
    static constexpr const char* STORE_NAME = "devLogin";
    static constexpr const char* USER_NAME = "userName";
    static constexpr const char* ACCOUNT_SETTING = "login.devAccount";
    static constexpr const char* PASSWORD_SETTING = "login.devPassword";
    static constexpr const char* DEFAULT_ACCOUNT = "dev01";
    static constexpr const char* DEFAULT_PASSWORD = "11";
    static constexpr int MAX_CHARS = 16;
    static constexpr const char* TEXT_NO_NAME = "请输入用户名";
    static constexpr const char* TEXT_NO_PASSWORD = "请输入密码";

    explicit LoginMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~LoginMediator() override;

    // What the login button does.
    void login();

protected:
    void initChildUI() override;
    void resizeHandle(rt::Event*) override;

private:
    void alert(const char* text);

    std::shared_ptr<rt::TextField> nameInput_;
    std::shared_ptr<rt::TextField> passwordInput_;
    rt::ListenerScope listeners_;
};
