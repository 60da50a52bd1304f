/*
 * Builds the addresses and form fields for the account web service, reading the settings anew on
 * each call. The server list can carry either the fixed sign or one computed from the key and
 * secret; the payment report uses the computed one.
 */
#include "sdk/AccountService.h"

#include "rt/codec/Digest.h"
#include "rt/core/Settings.h"

namespace AccountService {

namespace {

std::string setting(const char* key, const char* def) { return rt::Settings::get().str(key, def); }

}  // namespace

std::string sign(const std::string& gameKey, const std::string& appSecret) {
    return rt::md5Hex(rt::md5Hex("game_key=" + gameKey) + appSecret);
}

std::string serverListUrl(const std::string& host, const std::string& gameKey, const std::string& sign) {
    return host + SERVER_LIST_PATH + "?game_key=" + gameKey + "&.sign=" + sign;
}

std::string defaultServerListUrl() {
    // The fixed sign is not derived from the key here, so a build that changes the game key must
    // set the matching sign too.
    return serverListUrl(setting(HOST_SETTING, DEFAULT_HOST), setting(GAME_KEY_SETTING, DEFAULT_GAME_KEY),
                         setting(FIXED_SIGN_SETTING, DEFAULT_FIXED_SIGN));
}

std::string signedServerListUrl() {
    const std::string key = setting(GAME_KEY_SETTING, DEFAULT_GAME_KEY);
    return serverListUrl(setting(HOST_SETTING, DEFAULT_HOST), key,
                         sign(key, setting(APP_SECRET_SETTING, DEFAULT_APP_SECRET)));
}

std::string payNotifyUrl() { return setting(HOST_SETTING, DEFAULT_HOST) + PAY_NOTIFY_PATH; }

std::vector<std::pair<std::string, std::string>> payNotifyFields(const Order& order) {
    // One reading of the key serves both the field and the sign, so the two agree.
    const std::string key = setting(GAME_KEY_SETTING, DEFAULT_GAME_KEY);
    return {{"game_key", key},           {".sign", sign(key, setting(APP_SECRET_SETTING, DEFAULT_APP_SECRET))},
            {"order_id", order.orderId}, {"amount", std::to_string(order.amount)},
            {"role_id", order.roleId},   {"server_id", std::to_string(order.serverId)}};
}

}  // namespace AccountService
