#pragma once
// A clean client shell for each test: manual clock, fresh facade, recording
// platform and null sound backend, start values of the screen and resource
// settings, and captured diagnostic lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/GameFacade.h"
#include "NoteRecorder.h"
#include "TraceCapture.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/mvc/Facade.h"
#include "rt/platform/Platform.h"
#include "rt/sound/Sound.h"
#include "tool/DevicePlatform.h"
#include "tool/GameKeyTool.h"
#include "tool/IosTool.h"
#include "tool/LogoTool.h"
#include "tool/SoundTool.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        rt::Platform::install(&platform_);
        rt::SoundSystem::resetToNull();
        trace.restart();
    }
    void TearDown() override {
        testsupport::resetClient();
        rt::Platform::install(nullptr);
    }

    // The application services, recorded.
    rt::RecordingPlatform& platform() { return platform_; }
    std::vector<std::string> openedUrls() const {
        std::vector<std::string> urls;
        for (const auto& c : platform_.calls())
            if (c.name == "openURL") urls.push_back(c.arg);
        return urls;
    }
    // The sound backend: plays nothing, records every request.
    static rt::NullSoundBackend& sound() { return *rt::SoundSystem::nullBackend(); }
    testsupport::TraceCapture trace;

private:
    rt::RecordingPlatform platform_;
};
