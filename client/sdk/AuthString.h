#pragma once
// The signed login parameter sent on a phone: "auth=" + Base64 of the login
// fields + "&sign=" + MD5 of the fields followed by the sign key. The key is
// a secret shared with the game server; it comes from a setting and is never
// written to the diagnostic output.
#include <cstdint>
#include <string>

#include "sdk/baseUserInfo.h"

namespace AuthString {

// Setting that holds the sign key, and its default.
inline constexpr const char* SIGN_KEY_SETTING = "sdk.signKey";
inline constexpr const char* DEFAULT_SIGN_KEY = "Hv7#qLm2!xR9@tWz";

// The login fields: "fcm=1&sid=<serverId>&time=<seconds>&uid=<memberId>",
// with ":" and the role name after the uid for `appendRoleName`.
std::string fields(const baseUserInfo& info, int64_t seconds, bool appendRoleName);
// "auth=" + Base64(fields) + "&sign=" + MD5(fields + key), hexadecimal.
std::string sign(const std::string& fields, const std::string& key);
// The key from the settings (the default when unset).
std::string signKey();

// The auth string of the channel account of GameConst::skd, signed at the
// current wall-clock second; without an account a diagnostic line and "".
std::string encryptStr();
// The account the auth string is built from (null: there is none).
const baseUserInfo* channelAccount();

}  // namespace AuthString
