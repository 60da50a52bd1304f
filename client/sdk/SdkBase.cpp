/*
 * Turns the launch values into the process-wide server settings at construction, with the account
 * service and the channel settings filling in empty addresses. The default constructor leaves
 * those settings alone.
 */
#include "sdk/SdkBase.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Settings.h"
#include "rt/platform/Platform.h"
#include "sdk/AccountService.h"
#include "sdk/ChannelSettings.h"
#include "sdk/ServerInfoUtils.h"

SdkBase::SdkBase() : forumUrl(rt::Settings::get().str(FORUM_URL_KEY, "")) {}

SdkBase::SdkBase(const SdkLaunch& launch)
    : serverUrl(launch.serverUrl.empty() ? AccountService::defaultServerListUrl() : launch.serverUrl),
      forumUrl(launch.forumUrl) {
    ServerInfoUtils::serverType = launch.serverType;
    ServerInfoUtils::PlatformId = launch.platformId;
    ServerInfoUtils::IsDebugServer = launch.isDebug;
    // The debug flag outranks sourceUrl, which is otherwise taken unchanged and so must already
    // end with "/".
    if (launch.isDebug) ServerInfoUtils::httpResouceUtl = ChannelSettings::debugResourceBase();
    else if (!launch.sourceUrl.empty()) ServerInfoUtils::httpResouceUtl = launch.sourceUrl;
    else ServerInfoUtils::httpResouceUtl = ChannelSettings::releaseResourceBase();
}

SdkBase::~SdkBase() {
    // Clears the global pointer only if it still names this object, so a wrapper installed later
    // stays in place.
    if (GameConst::skd == this) GameConst::skd = nullptr;
}

void SdkBase::openForum() {
    if (!forumUrl.empty()) rt::Platform::get().openURL(forumUrl);
}
