#pragma once
// Base of the channel SDK wrapper. A wrapper stores itself in GameConst::skd
// when it is created; a build without one leaves that field null.
#include <string>

#include "sdk/baseUserInfo.h"

class SdkBase {
public:
    // Settings key of the channel's forum page (empty: the channel has none).
    static constexpr const char* FORUM_URL_KEY = "sdk.forumUrl";

    SdkBase();
    virtual ~SdkBase();
    SdkBase(const SdkBase&) = delete;
    SdkBase& operator=(const SdkBase&) = delete;

    // The forum address the launcher gives (read from the settings at creation).
    std::string forumUrl;
    // The channel account data (filled by the channel login and the choice
    // of a server; read by the auth string).
    baseUserInfo userInfo;

    // Opens the forum page in a new browser window when an address is set.
    virtual void openForum();
};
