/*
 * Runs one movie proxy against the fixture tables, with a general proxy beside it that supplies
 * the player's skin. A start fills the movie's id, background, texts, cast and steps, and the
 * asset names are then derived from that cast. The player's skin must be set before the names are
 * asked for, since an actor with skin 0 borrows it.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/movie/MovieActionProxy.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralTip.h"

// The movie in play and the assets its cast needs.
class MovieProxy : public FixtureRoot {
protected:
    void SetUp() override {
        FixtureRoot::SetUp();
        auto& facade = rt::Facade::getInstance();
        facade.registerProxy(generals);
        facade.registerProxy(movie);
        lookOf(*generals->selfGeneral()).setSkinId(1203);
    }
    MissNotices notices;
    std::shared_ptr<GeneralInfosProxy> generals = std::make_shared<GeneralInfosProxy>();
    std::shared_ptr<MovieActionProxy> movie = std::make_shared<MovieActionProxy>();
};

// The same proxy is started three times, so each block also checks what the start before it left
// behind. Movie 8 has background -1 and so keeps the sDir text; id 99 ends with empty lists.
TEST_F(MovieProxy, ReadsTheMovieAndKeepsTheLibraryPrefixForPictureBackgrounds) {
    movie->initMovie(5);
    EXPECT_EQ(movie->id(), 5);
    EXPECT_EQ(movie->vocation(), -1);
    EXPECT_EQ(movie->sence(), 2);
    EXPECT_EQ(movie->desc, "加载");
    EXPECT_EQ(movie->sDir, "movieBg");
    EXPECT_EQ(movie->roles().size(), 2u);
    EXPECT_EQ(movie->steps().size(), 4u);

    movie->initMovie(8);
    EXPECT_EQ(movie->sence(), -1);
    EXPECT_EQ(movie->desc, "读");
    EXPECT_EQ(movie->sDir, "movieBg") << "read only for a background above 0";
    EXPECT_EQ(movie->roles().size(), 3u) << "each start replaces the cast";
    EXPECT_TRUE(movie->steps().empty());
    EXPECT_TRUE(notices.texts().empty());

    movie->initMovie(99);
    EXPECT_EQ(movie->sence(), 0);
    EXPECT_EQ(movie->desc, "");
    EXPECT_TRUE(movie->roles().empty());
    EXPECT_TRUE(movie->steps().empty());
    EXPECT_EQ(notices.texts().size(), 2u) << "for the loading text and the background";
}

// Names come in pairs, model then portrait, so three actors give six. NPC_51 repeats
// role_icon1203, the last portrait, not the last model.
TEST_F(MovieProxy, AssetNamesTwoPerActor) {
    movie->initMovie(8);
    EXPECT_EQ(movie->getRoleSwfName(),
              (std::vector<std::string>{"LF_1203", "role_icon1203", "NPC_51", "role_icon1203", "NPC_52", "npc_icon9"}))
        << "skin 0 takes the player's skin; an actor without a portrait repeats the previous name";
    EXPECT_EQ(tipOf(*movie->roles()[0]).desc, "role_icon") << "the commander's portrait prefix";

    movie->initMovie(5);
    EXPECT_EQ(movie->getRoleSwfName(), (std::vector<std::string>{"NPC_51", "npc_icon3", "1203", "role_icon1203"}));
}
