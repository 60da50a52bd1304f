#pragma once
// The login road of the session: its flags, read by the scenes, the main HUD
// and the load bars, and the writers of its three requests: LOGIN with the
// login text, CREATE_ROLE with the new commander, ENTER with the role index.
// One instance lives for the run; nothing resets its flags.
#include <cstdint>
#include <string>

#include "rt/mvc/Facade.h"

class LoginProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "LoginProxy";

    explicit LoginProxy(std::string name = NAME, std::any data = {});

    // True until the first city or field scene is set up (which then starts
    // the tutorial check once per run).
    bool isFirst = true;
    // Set by a successful role creation: the main HUD then dresses the
    // player in the created template's looks and plays the opening cut-scene.
    bool firstLogin = false;
    // The general template of the role just created (0: none).
    int32_t createId() const { return createId_; }
    void setCreateId(int32_t id) { createId_ = id; }

    // False until enterGame runs; never set back. The load bars switch from
    // the start-up bar to the small in-game bar on it.
    bool isEnterGame() const { return isEnterGame_; }

    // Sends LOGIN: a byte with the server type, then the login text.
    void login(const std::string& paras);
    // Sends CREATE_ROLE: the name, the platform id, the general template and
    // the sound settings bits.
    void createRole(const std::string& name, uint32_t generalID, uint32_t settingPara);
    // Marks the game as entered first, then sends ENTER with the index text.
    void enterGame(const std::string& index);

private:
    int32_t createId_ = 0;
    bool isEnterGame_ = false;
};
