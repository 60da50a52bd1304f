/*
 * Builds the login parameter from the channel account, the current time and the sign key;
 * encryptStr joins the steps, and ServerInfoUtils reaches it through getEncryptStr.
 */
#include "sdk/AuthString.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/codec/Digest.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Trace.h"
#include "sdk/SdkBase.h"
#include "sdk/ServerInfoUtils.h"

namespace AuthString {

std::string fields(const baseUserInfo& info, int64_t seconds, bool appendRoleName) {
    // Server "7", member "42", second 1000 and role "Bo" give "fcm=1&sid=7&time=1000&uid=42:Bo"
    // with the role name appended.
    std::string s = "fcm=1&sid=" + info.serverId + "&time=" + std::to_string(seconds) + "&uid=" + info.memberId;
    if (appendRoleName) s += ":" + info.gameRoleName;
    return s;
}

std::string sign(const std::string& fields, const std::string& key) {
    // The digest covers the plain fields, not their Base64 form, so a receiver has to decode
    // before comparing.
    return "auth=" + rt::base64Encode(fields) + "&sign=" + rt::md5Hex(fields + key);
}

std::string signKey() { return rt::Settings::get().str(SIGN_KEY_SETTING, DEFAULT_SIGN_KEY); }

const baseUserInfo* channelAccount() { return GameConst::skd ? GameConst::skd->userInfo.get() : nullptr; }

std::string encryptStr() {
    const baseUserInfo* info = channelAccount();
    if (info == nullptr) {
        rt::trace("用户信息为空");
        return "";
    }
    const auto seconds = static_cast<int64_t>(rt::Runtime::get().wallSeconds());
    return sign(fields(*info, seconds, ServerInfoUtils::serverType == ServerInfoUtils::SERVER_PELLAN), signKey());
}

}  // namespace AuthString

std::string ServerInfoUtils::getEncryptStr() { return AuthString::encryptStr(); }
