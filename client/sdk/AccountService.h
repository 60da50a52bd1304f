#pragma once
// The account web service of the channel: its server-list endpoint, the
// endpoint where the channel reports a payment, and the sign that both
// check. The host, the game key, the app secret and
// the fixed sign are settings of the build; the app secret is never written
// to the diagnostic output.
//
//   sign = MD5(MD5("game_key=" + game key) + app secret)
//
// both digests as 32 lowercase hexadecimal digits (the inner one appended to
// the secret as text). The sign does not change from one request to the
// next.
#include <string>
#include <utility>
#include <vector>

namespace AccountService {

inline constexpr const char* HOST_SETTING = "account.host";
inline constexpr const char* GAME_KEY_SETTING = "account.gameKey";
inline constexpr const char* APP_SECRET_SETTING = "account.appSecret";
inline constexpr const char* FIXED_SIGN_SETTING = "account.serverListSign";

inline constexpr const char* DEFAULT_HOST = "http://127.0.0.1:8080";
inline constexpr const char* DEFAULT_GAME_KEY = "3f9a1c7e5b2d4806a1e9c3b7d5f20846";
inline constexpr const char* DEFAULT_APP_SECRET = "8d41e2b9c7a05f3e6b1d9c4a2e7f5038";
// The sign of the default key and secret.
inline constexpr const char* DEFAULT_FIXED_SIGN = "e34cc2dc8106d6ebc74348988dbc8f1d";

// Path of the server-list endpoint on the host.
inline constexpr const char* SERVER_LIST_PATH = "/foreign/oauth/server.php";
// Path of the payment report on the host: the channel tells its platform of
// an order placed, and the platform tells the game server, which credits
// the gold.
inline constexpr const char* PAY_NOTIFY_PATH = "/foreign/pay/notify.php";

std::string sign(const std::string& gameKey, const std::string& appSecret);

// host + path + "?game_key=" + key + "&.sign=" + sign.
std::string serverListUrl(const std::string& host, const std::string& gameKey, const std::string& sign);

// The endpoint with the fixed sign of the settings: the wrapper's default
// server-list address.
std::string defaultServerListUrl();
// The endpoint signed with the game key and app secret of the settings.
std::string signedServerListUrl();

// The payment report's address (host + path) and its form fields: game_key,
// .sign (signed as the server list), order_id, amount, role_id, server_id.
struct Order {
    std::string orderId;
    int amount = 0;  // the channel's money
    std::string roleId;
    int serverId = 0;
};
std::string payNotifyUrl();
std::vector<std::pair<std::string, std::string>> payNotifyFields(const Order& order);

}  // namespace AccountService
