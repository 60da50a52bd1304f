// Still children over an opaque window (a board over a moving scene) are
// copied from the pixels they left in an earlier frame: that copy may change
// no pixel of the frame, whatever changes under the board, beside it or in
// it. Every frame is compared byte for byte with the frame of a renderer
// that sees the same frames and draws everything.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Filters.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"

using namespace rt;

namespace {

constexpr int W = 300, H = 180;

std::shared_ptr<BitmapData> speckled(int w, int h, uint32_t seed, bool opaque) {
    auto b = std::make_shared<BitmapData>(w, h, !opaque, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const uint32_t a = opaque ? 255 : (seed >> 24) | 0x20;
            b->setPixel32(x, y, a << 24 | (seed >> 4 & 0xffffff));
        }
    return b;
}

std::shared_ptr<TextField> text(const std::string& s, bool outline) {
    auto t = make<TextField>();
    t->setDefaultTextFormat(TextFormat("宋体", 13, 0xffe0a0));
    t->setAutoSize("left");
    t->setText(s);
    if (outline) t->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 100)});
    return t;
}

// A scene with an actor walking under a board as wide as the stage at a
// scale that leaves half a pixel's column (853 units at 1.5), the board
// holding shapes, pictures and texts, and a small popup over it.
struct BoardOverScene {
    std::shared_ptr<Sprite> root = make<Sprite>(), boards = make<Sprite>(), board = make<Sprite>(),
                            popup = make<Sprite>();
    std::shared_ptr<Bitmap> actor = make<Bitmap>(speckled(24, 30, 3, false)), icon;
    std::shared_ptr<TextField> title = text("Talent 12", true), caption = text("等级 3 / 10", false);
    std::shared_ptr<Shape> bar = make<Shape>();
    std::shared_ptr<GlowFilter> glow = std::make_shared<GlowFilter>(0xffff00, 0.8, 4, 4, 2);
    BoardOverScene() {
        root->setScale(1.5);
        root->addChild(make<Bitmap>(speckled(W, H, 1, true)));
        root->addChild(actor);
        root->addChild(boards);
        boards->addChild(board);
        const double wide = (W - 0.5) / 1.5;
        board->graphics().beginFill(0x1c2024);
        board->graphics().drawRect(0, 0, wide, H / 1.5);
        board->graphics().endFill();
        board->graphics().beginFill(0x303840, 0.8);
        board->graphics().drawRoundRect(6, 6, wide - 12, 20, 8);
        board->graphics().endFill();
        icon = make<Bitmap>(speckled(30, 30, 9, false), true);
        board->addChild(icon)->setPosition(12.3, 34.6);
        board->addChild(title)->setPosition(50, 8);
        board->addChild(caption)->setPosition(50, 40);
        bar->graphics().lineStyle(1, 0xd0a040);
        bar->graphics().beginFill(0x40c040, 0.7);
        bar->graphics().drawRoundRect(0, 0, 80, 8, 6);
        bar->graphics().endFill();
        board->addChild(bar)->setPosition(50.5, 70.25);
        auto group = make<Sprite>();
        group->addChild(make<Bitmap>(speckled(20, 20, 13, false)));
        group->setFilters({glow});
        board->addChild(group)->setPosition(150, 60);
        popup->graphics().beginFill(0x000000, 0.6);
        popup->graphics().drawRoundRect(0, 0, 60, 24, 10);
        popup->graphics().endFill();
        popup->addChild(text("OK", false))->setPosition(20, 3);
        boards->addChild(popup)->setPosition(120, 90);
    }
};

std::unique_ptr<Renderer> drawingEverything() {
    Settings::get().set("render.keepComposites", "false");
    auto r = createCairoRenderer();
    Settings::get().set("render.keepComposites", "true");  // an empty value would read as off
    return r;
}

struct Frames {
    std::unique_ptr<Renderer> kept = createCairoRenderer(), all = drawingEverything();
    std::vector<uint32_t> px = std::vector<uint32_t>(size_t(W) * H, 0x12345678u);
    int copied = 0;  // frames in which a run was copied

    void expectSame(const DisplayObject& root, const std::string& what, bool update = false) {
        std::vector<DamageRect> changed;
        if (update) kept->renderUpdate(root, RenderTarget{px.data(), W, H, W * 4}, changed, 0xff0000ff);
        else kept->render(root, RenderTarget{px.data(), W, H, W * 4}, 0xff0000ff);
        if (kept->stats().compositesKept > 0) ++copied;
        std::vector<uint32_t> ref(px.size(), 0xfedcba98u);
        all->render(root, RenderTarget{ref.data(), W, H, W * 4}, 0xff0000ff);
        EXPECT_EQ(all->stats().compositesKept, 0);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < px.size(); ++i)
            if (px[i] != ref[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << what << ": first at " << first % size_t(W) << "," << first / size_t(W) << std::hex
                              << " is " << px[first] << ", drawn " << ref[first];
    }
};

class Composite : public ::testing::Test {
protected:
    void SetUp() override { Runtime::get().reset(); }
};

TEST_F(Composite, AStillBoardIsCopiedFromItsPixelsAndChangesNoPixel) {
    BoardOverScene s;
    Frames frames;
    // The actor walks under the board, into the column it leaves and out.
    for (int frame = 0; frame < 12; ++frame) {
        s.actor->setPosition(150 + frame * 0.5, 40 + frame);
        frames.expectSame(*s.root, "walking, frame " + std::to_string(frame));
    }
    EXPECT_GE(frames.copied, 8) << "the board is copied once it held still";
    for (int frame = 0; frame < 6; ++frame) {
        s.actor->setX(W / 1.5 - 10 + frame * 1.7);  // under the column the window leaves
        frames.expectSame(*s.root, "beside the window, frame " + std::to_string(frame));
    }

    // Whatever changes in the board or over it shows, in the frame of the
    // change and in the frames after it.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a picture's pixels", [&] { s.icon->bitmapData()->setPixel32(5, 5, 0xff00ff00); }},
        {"a text", [&] { s.caption->setText("等级 4 / 10"); }},
        {"an outlined text", [&] { s.title->setText("Talent 13"); }},
        {"a shape", [&] { s.bar->graphics().drawCircle(4, 4, 3); }},
        {"a filter changed in place", [&] { s.glow->color = 0x00ffff; }},
        {"the popup moved", [&] { s.popup->setX(s.popup->x() + 0.5); }},
        {"the popup hidden", [&] { s.popup->setVisible(false); }},
        {"the board moved", [&] { s.board->setY(1); }},
        {"the board faded", [&] { s.board->setAlpha(0.9); }},
        {"the board at full alpha", [&] { s.board->setAlpha(1); }},
    };
    for (const auto& c : cases) {
        c.change();
        for (int frame = 0; frame < 4; ++frame) {
            s.actor->setY(40 + frame);
            frames.expectSame(*s.root, std::string(c.what) + ", frame " + std::to_string(frame));
        }
    }
    // Frames drawn over the pixels of the last, as a window draws them.
    s.board->setY(0);
    frames.copied = 0;
    for (int frame = 0; frame < 8; ++frame) {
        s.actor->setPosition(100 + frame, 30);
        frames.expectSame(*s.root, "updated, frame " + std::to_string(frame), true);
    }
    EXPECT_GE(frames.copied, 4);
}

// Something moving on a board (a spinner, a bar filling) leaves the still
// children before it kept: they are copied and what follows is drawn over
// them, and the frame holds what drawing everything gives.
TEST_F(Composite, TheStillChildrenBeforeAMovingOneAreCopied) {
    auto root = make<Sprite>(), window = make<Sprite>(), spinner = make<Sprite>();
    root->setScale(1.5);
    root->addChild(make<Bitmap>(speckled(W, H, 1, true)));
    auto actor = root->addChild(make<Bitmap>(speckled(24, 30, 3, false)));
    root->addChild(window);
    auto cover = make<Shape>();
    cover->graphics().beginFill(0x1c2024);
    cover->graphics().drawRect(0, 0, (W - 0.5) / 1.5, H / 1.5);
    cover->graphics().endFill();
    window->addChild(cover);
    auto icon = make<Bitmap>(speckled(30, 30, 9, false), true);
    window->addChild(icon)->setPosition(12.3, 34.6);
    window->addChild(text("Talent 12", true))->setPosition(50, 8);
    spinner->addChild(make<Bitmap>(speckled(16, 16, 21, false), true))->setPosition(-8, -8);
    window->addChild(spinner)->setPosition(120, 60);
    window->addChild(text("等级 3 / 10", false))->setPosition(100, 55);  // over the spinner
    Frames frames;
    auto play = [&](int count, const std::string& what, const std::function<void(int)>& step) {
        for (int frame = 0; frame < count; ++frame) {
            step(frame);
            frames.expectSame(*root, what + ", frame " + std::to_string(frame));
        }
    };
    play(12, "spinning", [&](int frame) {
        spinner->setRotation(frame * 30.0);
        actor->setPosition(150 + frame * 0.5, 40 + frame);
    });
    EXPECT_GE(frames.copied, 8) << "the children before the spinner are copied once they held still";
    struct Case {
        const char* what;
        std::function<void(int)> step;
    };
    const Case cases[] = {
        {"a picture before the spinner changing",
         [&](int frame) {
             icon->bitmapData()->setPixel32(frame, 5, 0xff00ff00);
             spinner->setRotation(frame * 30.0);
         }},
        {"the spinner at rest", [&](int frame) { actor->setY(40 + frame); }},
        {"the spinner moving again", [&](int frame) { spinner->setX(120 + frame); }},
        {"a child added at the end",
         [&](int frame) {
             if (frame == 0) window->addChild(make<Bitmap>(speckled(10, 10, 5, false)))->setPosition(30, 90);
             spinner->setRotation(frame * 10.0);
         }},
        {"the icon taken off",
         [&](int frame) {
             if (frame == 0) window->removeChild(icon);
             spinner->setRotation(frame * 20.0);
         }},
    };
    for (const auto& c : cases) play(5, c.what, c.step);
}

// A small part moving deep in a still board (a glowing button, a bar, a
// clip's frame) keeps the board's pixels before it: the run goes down the
// containers to the part, copies what lies before it, and draws the part
// and what lies over it, also beside the board's window where the scene
// shows; the frame holds what drawing everything gives.
TEST_F(Composite, ARunGoesDownToThePartThatMovesInAStillBoard) {
    auto root = make<Sprite>(), layer = make<Sprite>(), board = make<Sprite>(), page = make<Sprite>(),
         button = make<Sprite>(), guide = make<Sprite>();
    root->setScale(1.5);
    root->addChild(make<Bitmap>(speckled(W, H, 1, true)));
    auto actor = root->addChild(make<Bitmap>(speckled(24, 30, 3, false)));
    root->addChild(layer);
    root->addChild(guide);
    layer->addChild(board);
    // The window: as wide as the stage at 1.5, so that a column of the
    // scene shows beside it; a rounded panel and a title reach into it.
    board->graphics().beginFill(0x1c2024);
    board->graphics().drawRect(0, 0, (W - 0.5) / 1.5, H / 1.5);
    board->graphics().endFill();
    auto edge = make<Shape>();
    edge->graphics().lineStyle(1.5, 0xd0a040);
    edge->graphics().beginFill(0x303840, 0.8);
    edge->graphics().drawRoundRect(150, 4, 60, 30, 10);
    edge->graphics().endFill();
    board->addChild(edge);
    board->addChild(text("Talent 12", true))->setPosition(150, 8);
    board->addChild(page);
    auto icon = make<Bitmap>(speckled(30, 30, 9, false), true);
    page->addChild(icon)->setPosition(12.3, 34.6);
    page->addChild(text("等级 3 / 10", false))->setPosition(50, 40);
    auto glow = std::make_shared<GlowFilter>(0xffff00, 0.8, 4, 4, 2);
    auto face = make<Sprite>();
    face->addChild(make<Bitmap>(speckled(20, 20, 13, false)));
    face->setFilters({glow});
    button->addChild(face);
    page->addChild(button)->setPosition(90, 60);
    page->addChild(text("OK", false))->setPosition(92, 62);  // over the button
    auto dot = make<Bitmap>(speckled(6, 6, 17, false));
    guide->addChild(dot)->setPosition(20, 20);
    Frames frames;
    int levels = 0;
    auto play = [&](int count, const std::string& what, const std::function<void(int)>& step) {
        for (int frame = 0; frame < count; ++frame) {
            step(frame);
            frames.expectSame(*root, what + ", frame " + std::to_string(frame));
            levels = std::max(levels, frames.kept->stats().compositeLevels);
        }
    };
    play(12, "the button glowing", [&](int frame) {
        glow->blurX = glow->blurY = 2 + frame % 4;  // changed in place, as the flickers do
        face->setFilters({glow});
        actor->setPosition(W / 1.5 - 14 + frame * 0.7, 40 + frame);  // into the column beside the window
        dot->setX(20 + frame);
    });
    EXPECT_GE(frames.copied, 6) << "the board before the button is copied once it held still";
    EXPECT_EQ(levels, 4) << "down the layer, the board, the page and the button to its glowing face";

    struct Case {
        const char* what;
        std::function<void(int)> step;
    };
    const Case cases[] = {
        {"the button moving now and then",
         [&](int frame) {
             if (frame % 3 == 0) button->setX(90 + frame);
             actor->setY(40 + frame);
         }},
        {"a picture before the button changing",
         [&](int frame) {
             icon->bitmapData()->setPixel32(frame, 5, 0xff00ff00);
             button->setRotation(frame * 5.0);
         }},
        {"the page moving", [&](int frame) { page->setX(frame * 0.5); }},
        {"the board's own drawing changing",
         [&](int frame) {
             board->graphics().beginFill(0x405060, 0.5);
             board->graphics().drawRect(10 + frame, 100, 20, 10);
             board->graphics().endFill();
             button->setY(60 + frame);
         }},
        {"a child added before the button",
         [&](int frame) {
             if (frame == 1) page->addChildAt(make<Bitmap>(speckled(10, 10, 5, false)), 0)->setPosition(30, 90);
             button->setRotation(frame * 10.0);
         }},
        {"the edge shape changing", [&](int frame) { edge->setX(frame * 0.25); }},
        {"the button at rest", [&](int frame) { actor->setY(40 + frame); }},
    };
    for (const auto& c : cases) play(6, c.what, c.step);
}

// Boards stacked in nested containers that each reach over the whole frame
// (the application's layer, its interface layer, the board stack), as the
// game opens one board over another: every container down the stack finds
// the upper board's window and could keep a run of the whole frame, but a
// frame reads one. The runs held beyond what a renderer drawing everything
// holds stay within one frame's pixels, and none is kept where the part
// that moves paints over all of the run (a board redrawing its own plate
// every frame); the frame holds what drawing everything gives.
TEST_F(Composite, NestedBoardsKeepOnlyTheRunAFrameReads) {
    auto root = make<Sprite>(), app = make<Sprite>(), ui = make<Sprite>(), stack = make<Sprite>(),
         lower = make<Sprite>(), upper = make<Sprite>();
    root->setScale(1.5);
    root->addChild(make<Bitmap>(speckled(W, H, 1, true)));
    auto actor = root->addChild(make<Bitmap>(speckled(24, 30, 3, false)));
    root->addChild(app);
    app->addChild(ui);
    ui->addChild(text("12:30", false))->setPosition(4, 4);  // under the boards
    ui->addChild(stack);
    auto guide = ui->addChild(make<Bitmap>(speckled(12, 12, 23, false)));
    guide->setPosition(60, 60);
    const double wide = (W - 0.5) / 1.5;  // a column of the scene shows beside the boards
    lower->graphics().beginFill(0x283038);
    lower->graphics().drawRect(0, 0, wide, H / 1.5);
    lower->graphics().endFill();
    auto lowerIcon = make<Bitmap>(speckled(30, 30, 9, false), true);
    lower->addChild(lowerIcon)->setPosition(12.3, 34.6);
    // The upper board draws its plate and a bar in its own drawing.
    auto drawUpper = [&](double bar) {
        upper->graphics().clear();
        upper->graphics().beginFill(0x1c2024);
        upper->graphics().drawRect(0, 0, wide, H / 1.5);
        upper->graphics().endFill();
        upper->graphics().beginFill(0x40c040);
        upper->graphics().drawRect(20, 100, bar, 6);
        upper->graphics().endFill();
    };
    drawUpper(40);
    upper->addChild(make<Bitmap>(speckled(30, 30, 11, false), true))->setPosition(40.3, 20.6);
    upper->addChild(text("Talent 12", true))->setPosition(80, 8);
    stack->addChild(lower);
    stack->addChild(upper);

    Frames frames;
    const long frameBytes = long(W) * H * 4;
    struct Case {
        const char* what;
        std::function<void(int)> step;
        int runs;  // full-frame runs a frame reads
    };
    const Case cases[] = {
        {"the boards still", [](int) {}, 1},
        {"the upper board redrawing its bar", [&](int f) { drawUpper(40 + f); }, 0},
        {"a guide moving over the boards", [&](int f) { guide->setX(60 + f * 1.5); }, 1},
        {"the lower board changing under the upper",
         [&](int f) { lowerIcon->bitmapData()->setPixel32(f, 5, 0xff00ff00); }, 1},
        {"the boards still again", [](int) {}, 1},
    };
    long most = 0;  // the most runs of the frame held at once, in bytes, as the run moves between levels
    for (const Case& c : cases) {
        int copied = 0;
        for (int f = 0; f < 16; ++f) {
            actor->setPosition(W / 1.5 - 14 + (f % 4), 40 + f);  // into the column beside the boards
            c.step(f);
            frames.copied = 0;
            frames.expectSame(*root, std::string(c.what) + ", frame " + std::to_string(f), true);
            if (f >= 3) copied += frames.copied;
            most = std::max(most, long(frames.kept->stats().cacheBytes) - long(frames.all->stats().cacheBytes));
        }
        const long held = long(frames.kept->stats().cacheBytes) - long(frames.all->stats().cacheBytes);
        EXPECT_LE(held, c.runs * frameBytes) << c.what << ": runs held beyond what a frame reads";
        if (c.runs > 0) {
            EXPECT_EQ(copied, 13) << c.what << ": a run copied in every frame once it held still";
        } else {
            EXPECT_EQ(copied, 0) << c.what << ": a run the moving board paints over is copied";
        }
    }
    // A run kept a level further down draws over the pixels of the one
    // above it that frames no longer read, instead of both being held.
    EXPECT_LE(most, frameBytes) << "two runs of the frame held at once";
}

}  // namespace
