#include "sdk/SdkBase.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Settings.h"
#include "rt/platform/Platform.h"
#include "sdk/AccountService.h"
#include "sdk/ServerInfoUtils.h"

SdkBase::SdkBase() : forumUrl(rt::Settings::get().str(FORUM_URL_KEY, "")) {}

SdkBase::SdkBase(int serverType, int platformid, const std::string& sourceUrl, const std::string& serverUrl,
                 const std::string& forumUrl, bool isdebug)
    : serverUrl(serverUrl.empty() ? AccountService::defaultServerListUrl() : serverUrl), forumUrl(forumUrl) {
    ServerInfoUtils::serverType = serverType;
    ServerInfoUtils::PlatformId = platformid;
    ServerInfoUtils::IsDebugServer = isdebug;
    auto& settings = rt::Settings::get();
    if (isdebug)
        ServerInfoUtils::httpResouceUtl =
            settings.str(DEBUG_RESOURCE_SERVER_KEY, DEFAULT_DEBUG_RESOURCE_SERVER) + DEBUG_RESOURCE_SUFFIX;
    else if (!sourceUrl.empty()) ServerInfoUtils::httpResouceUtl = sourceUrl;
    else ServerInfoUtils::httpResouceUtl = settings.str(RELEASE_RESOURCE_BASE_KEY, DEFAULT_RELEASE_RESOURCE_BASE);
}

SdkBase::~SdkBase() {
    if (GameConst::skd == this) GameConst::skd = nullptr;
}

void SdkBase::openForum() {
    if (!forumUrl.empty()) rt::Platform::get().openURL(forumUrl);
}
