// One picture per currency: the bag's currency bar shows the very pictures
// of the mall's currency icon, the HUD's player panel the same pictures at
// its smaller size, and the boards that show a price or a gain in a
// currency (the exploit exchange, the grenade mine, the dialogue event's
// counter, the gallery's reward) show them too, not a letter in a circle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientFixture.h"
#include "ItemsFixture.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"

namespace {

// A picture averaged down to n x n cells, as premultiplied ARGB channels.
std::vector<double> cells(const rt::BitmapData& picture, int n) {
    std::vector<double> out(size_t(n * n * 4), 0);
    const double sx = double(picture.width()) / n, sy = double(picture.height()) / n;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const uint32_t p = picture.getPixel32(x, y);
            const size_t at = size_t((int(y / sy) * n + int(x / sx)) * 4);
            for (int c = 0; c < 4; ++c) out[at + size_t(c)] += double((p >> (8 * c)) & 0xff) / (sx * sy);
        }
    return out;
}

// The mean difference of two pictures seen at 8 x 8 cells, 0 to 255.
double difference(const rt::BitmapData& a, const rt::BitmapData& b) {
    const auto ca = cells(a, 8), cb = cells(b, 8);
    double sum = 0;
    for (size_t i = 0; i < ca.size(); ++i) sum += std::abs(ca[i] - cb[i]);
    return sum / double(ca.size());
}

std::shared_ptr<rt::BitmapData> bitmapOf(const rt::DisplayObject* o) {
    const auto* bitmap = dynamic_cast<const rt::Bitmap*>(o);
    return bitmap ? bitmap->bitmapData() : nullptr;
}

class CurrencyPictures : public itemstest::ItemsFixture {};

struct Currency {
    int frame;           // the mall icon's frame: the currency number
    const char* bag;     // the bag's box
    const char* amount;  // the HUD panel's amount field, right of its picture
};
constexpr Currency kCurrencies[] = {{3, "gold_mc", "gold_label"},
                                    {2, "bindGold_mc", "bindGold_label"},
                                    {1, "silver_mc", "silver_label"},
                                    {4, "honor_mc", "honor_label"}};

TEST_F(CurrencyPictures, TheBagTheMallAndTheHudShowOnePicturePerCurrency) {
    auto bag = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin("backpackSwf", "backpackViewSkin"));
    auto mall = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin("backpackSwf", "MallCurrencyIcon"));
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin("mainUISwf", "MainUISkin"));
    ASSERT_TRUE(bag && mall && hud);
    auto icons = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(bag->getChildByName("icons"));
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hud->getChildByName("selfInfo"));
    ASSERT_TRUE(icons && panel);
    for (const Currency& c : kCurrencies) {
        SCOPED_TRACE(c.bag);
        mall->gotoAndStop(c.frame);
        std::shared_ptr<rt::BitmapData> picture;
        for (int i = 0; i < mall->numChildren() && !picture; ++i)
            if (mall->getChildAt(i)->visible()) picture = bitmapOf(mall->getChildAt(i).get());
        ASSERT_TRUE(picture) << "the mall's picture";

        auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(icons->getChildByName(c.bag));
        ASSERT_TRUE(box);
        std::shared_ptr<rt::BitmapData> inBag;
        for (int i = 0; i < box->numChildren() && !inBag; ++i) inBag = bitmapOf(box->getChildAt(i).get());
        ASSERT_TRUE(inBag) << "the bag shows a picture, not a letter";
        EXPECT_EQ(difference(*inBag, *picture), 0) << "the bag's picture is the mall's";

        // The HUD's picture stands just left of its amount, on its line.
        auto amount = panel->getChildByName(c.amount);
        ASSERT_TRUE(amount);
        std::shared_ptr<rt::BitmapData> onHud;
        for (int i = 0; i < panel->numChildren() && !onHud; ++i) {
            const auto& o = panel->getChildAt(i);
            if (o->x() < amount->x() && o->x() > amount->x() - 24 && std::abs(o->y() - amount->y()) < 6)
                onHud = bitmapOf(o.get());
        }
        ASSERT_TRUE(onHud) << "the HUD's picture";
        EXPECT_LT(difference(*onHud, *picture), 12) << "the HUD shows the mall's picture, smaller";
    }
}

// The mall's picture of currency `frame` (its icon clip's frame).
std::shared_ptr<rt::BitmapData> mallPicture(int frame) {
    auto mall = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin("backpackSwf", "MallCurrencyIcon"));
    if (!mall) return nullptr;
    mall->gotoAndStop(frame);
    for (int i = 0; i < mall->numChildren(); ++i)
        if (mall->getChildAt(i)->visible())
            if (auto picture = bitmapOf(mall->getChildAt(i).get())) return picture;
    return nullptr;
}

// The one picture shown under `part` (a clip at `frame`, when given): its
// only bitmap, or none when it shows a drawing or more than one bitmap.
std::shared_ptr<rt::BitmapData> shownPicture(rt::DisplayObject* part, int frame) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(part); clip && frame > 0) clip->gotoAndStop(frame);
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part);
    if (!box) return bitmapOf(part);
    std::shared_ptr<rt::BitmapData> found;
    for (int i = 0; i < box->numChildren(); ++i) {
        const auto& child = box->getChildAt(i);
        if (!child->visible()) continue;
        auto picture = bitmapOf(child.get());
        if (!picture || found) return nullptr;  // a letter, a circle, or two pictures
        found = picture;
    }
    return found;
}

TEST_F(CurrencyPictures, TheBoardsShowingAPriceOrAGainShowTheMallsPictures) {
    for (const char* library : {"exchangeexploitSwf", "grenadeSwf", "morvaneSwf", "gallerySwf"})
        testsupport::registerLibrary(library);
    struct Case {
        const char* library;
        const char* skin;
        const char* part;                        // a path below the skin
        std::vector<std::pair<int, int>> looks;  // the part's frame (0: not a clip), the mall icon's frame
    };
    const Case cases[] = {
        {"exchangeexploitSwf", "ExchangeExploitBoardSkin", "btn0.costMc", {{1, 1}, {2, 2}, {3, 3}}},
        {"grenadeSwf", "GrenadeSkin", "tab4board.clearCostIcon", {{0, 2}}},
        {"grenadeSwf", "GrenadeSkin", "tab4board.rewardCostIcon", {{0, 2}}},
        {"morvaneSwf", "skin_morvane_effect", "typeMc", {{1, 1}, {2, 2}, {3, 3}}},
        {"gallerySwf", "GalleryRewardSkin", "icon", {{1, 1}, {2, 2}, {3, 3}, {9, 4}}},
    };
    for (const Case& c : cases)
        for (const auto& [frame, currency] : c.looks) {
            SCOPED_TRACE(testing::Message() << c.library << " " << c.skin << " " << c.part << " frame " << frame);
            auto skin = rt::createSkin(c.library, c.skin);
            ASSERT_TRUE(skin);
            auto part = rt::resolveDisplay(skin.get(), c.part);
            ASSERT_TRUE(part);
            auto expected = mallPicture(currency);
            ASSERT_TRUE(expected);
            auto shown = shownPicture(part.get(), frame);
            ASSERT_TRUE(shown) << "a picture, not a letter in a circle";
            EXPECT_LT(difference(*shown, *expected), 12) << "the mall's picture";
        }
}

}  // namespace
