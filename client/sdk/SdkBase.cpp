#include "sdk/SdkBase.h"

#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Settings.h"
#include "rt/platform/Platform.h"

SdkBase::SdkBase() : forumUrl(rt::Settings::get().str(FORUM_URL_KEY, "")) {}

SdkBase::~SdkBase() {
    if (GameConst::skd == this) GameConst::skd = nullptr;
}

void SdkBase::openForum() {
    if (!forumUrl.empty()) rt::Platform::get().openURL(forumUrl);
}
