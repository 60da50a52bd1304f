#pragma once
// The login state of the session: whether the request to enter the game has
// been sent (the load bars switch from the start-up bar to the small bar on
// it), whether this run created the role (firstLogin, with the general
// template of the new role in createId), and the three requests that begin
// a session: LOGIN with the login parameter, CREATE_ROLE for an account
// without a role, and ENTER with the chosen index.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class LoginProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "LoginProxy";

    explicit LoginProxy(std::string name = NAME, std::any data = {});

    // False until enterGame runs; never set back. The load bars switch from
    // the start-up bar to the small in-game bar on it.
    bool isEnterGame() const { return isEnterGame_; }
    // True until the first city or field scene of the run has been built
    // (which then starts the tutorial check once per run).
    bool isFirst() const { return isFirst_; }
    void setIsFirst(bool v) { isFirst_ = v; }

    // True once a role was created in this run; never set back. The main HUD
    // then dresses the player in the created template's looks and plays the
    // opening cut-scene.
    bool firstLogin() const { return firstLogin_; }
    void setFirstLogin(bool v) { firstLogin_ = v; }
    // The general template of the role created in this run (0: none).
    int32_t createId() const { return createId_; }
    void setCreateId(int32_t id) { createId_ = id; }

    // Sends LOGIN: a byte with the server type, then the login text.
    void login(const std::string& paras);
    // Sends CREATE_ROLE: the name, the platform id, the general template and
    // the sound settings bits.
    void createRole(const std::string& name, uint32_t generalID, uint32_t settingPara);
    // Marks the game as entered first, then sends ENTER with the index text.
    void enterGame(const std::string& index);

private:
    bool isEnterGame_ = false;
    bool isFirst_ = true;
    bool firstLogin_ = false;
    int32_t createId_ = 0;
};
