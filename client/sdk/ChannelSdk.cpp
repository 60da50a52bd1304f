/*
 * Holds the one replaceable factory behind ChannelSdk::create, which makes a DevChannelSdk while
 * that factory is empty.
 */
#include "sdk/ChannelSdk.h"

#include "GameLogic/ClassReset.h"

#include "sdk/DevChannelSdk.h"

namespace {

ChannelSdk::Factory& factory() {
    // Built on first use, so it is ready even during static initialisation.
    static ChannelSdk::Factory f;
    return f;
}

}  // namespace

std::unique_ptr<ChannelSdk> ChannelSdk::create(rt::DisplayObjectContainer* host) {
    if (factory()) return factory()(host);
    return std::make_unique<DevChannelSdk>(host);
}

void ChannelSdk::install(Factory f) { factory() = std::move(f); }

// The channel SDK the launcher installed.
GAME_CLASS_RESET(ChannelSdk, Program) { ChannelSdk::install(nullptr); }
