#pragma once
// Tests whose skin libraries load from files through the asset queue: a
// fresh queue that parses skins, a temporary folder for the library files,
// and a bounded wait for a loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClientFixture.h"
#include "GameMvc/GameFacade.h"
#include "TempDir.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/io/Files.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"

namespace effectstest {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetClient();
        rt::AssetLoader::setSkinParser(
            [](const std::string& xml, const std::string& base) { return rt::SkinLibrary::parse(xml, base); });
    }
    void TearDown() override {
        testsupport::resetClient();
        rt::AssetLoader::setSkinParser(nullptr);
    }
    // Writes the library into the folder and names it in the queue.
    std::shared_ptr<rt::AssetLoader> libraryFile(const std::string& name, const std::string& xml) {
        EXPECT_TRUE(rt::writeTextFile(dir / (name + ".xml"), xml));
        return rt::AssetQueue::get().create(rt::AssetKind::Skin, name, dir / (name + ".xml"));
    }
    // Loop turns until the loader has ended (at most 200); true when it completed.
    static bool loaded(rt::AssetLoader& loader) {
        for (int i = 0; i < 200 && !loader.completed() && !loader.failed(); ++i) rt::Runtime::get().pump();
        return loader.completed();
    }

    testsupport::TempDir dir;
};

}  // namespace effectstest
