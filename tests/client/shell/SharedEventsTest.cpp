// The shared display events: default bubbling, payloads, and a payload that
// survives a re-dispatch (which sends a copy).
#include <gtest/gtest.h>

#include <string>

#include "GameLogic/Event/DataEvent.h"
#include "GameLogic/Event/GameEvent.h"
#include "GameLogic/Event/ScrollEvent.h"
#include "rt/display/Sprite.h"

TEST(SharedEvents, BubblingDefaultsAndPayloads) {
    auto container = rt::make<rt::Sprite>();
    auto note = container->addChild(rt::make<rt::Sprite>());
    int onContainer = 0;
    std::string fieldSeen;
    container->addEventListener("ENTER_FIELD_EVENT", [&](rt::Event& e) {
        ++onContainer;
        if (auto* d = e.as<DataEvent>()) fieldSeen = *d->dataAs<std::string>();
    });
    container->addEventListener(ScrollEvent::SCROLL_CHANGE, [&](rt::Event&) { ++onContainer; });
    container->addEventListener(GameEvent::SELECT_ITEM, [&](rt::Event& e) {
        ++onContainer;
        EXPECT_EQ(std::any_cast<int>(e.as<GameEvent>()->data), 2);
    });

    // Without a flag: a data event stays on its target, a game event bubbles.
    DataEvent still("ENTER_FIELD_EVENT", std::string("field 3"));
    note->dispatchEvent(still);
    EXPECT_EQ(onContainer, 0);
    DataEvent bubbling("ENTER_FIELD_EVENT", std::string("field 3"), true);
    note->dispatchEvent(bubbling);
    EXPECT_EQ(onContainer, 1);
    EXPECT_EQ(fieldSeen, "field 3");

    ScrollEvent scroll(ScrollEvent::SCROLL_CHANGE, 4);
    note->dispatchEvent(scroll);
    EXPECT_EQ(onContainer, 1);
    EXPECT_FALSE(scroll.bubbles());
    EXPECT_DOUBLE_EQ(scroll.scroll(), 4);

    GameEvent select(GameEvent::SELECT_ITEM);
    EXPECT_TRUE(select.bubbles());
    EXPECT_FALSE(select.data.has_value());
    select.data = 2;
    note->dispatchEvent(select);
    EXPECT_EQ(onContainer, 2);
    note->dispatchEvent(select);  // dispatched again: a copy with the same payload
    EXPECT_EQ(onContainer, 3);
}
