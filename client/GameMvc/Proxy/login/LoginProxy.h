#pragma once
// The login state of the session: whether the request to enter the game has
// been sent (the load bars switch from the start-up bar to the small bar on
// it), and the two requests that begin a session: LOGIN with the login
// parameter and ENTER with the chosen index.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class LoginProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "LoginProxy";

    explicit LoginProxy(std::string name = NAME, std::any data = {});

    // False until enterGame runs; never set back.
    bool isEnterGame() const { return isEnterGame_; }

    // Set by a successful role creation in this run: the HUD then plays
    // the opening cut-scene with the commander of template createId.
    bool firstLogin = false;
    int32_t createId = 0;

    // Sends op LOGIN: a byte with the server type, then the login parameter.
    void login(const std::string& urlParam);
    // Marks the game as entered and sends op ENTER with the index text.
    void enterGame(const std::string& index);

private:
    bool isEnterGame_ = false;
};
