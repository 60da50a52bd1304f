/*
 * Builds a small display tree on a stage and registers the listeners that act on it. Helpers paint
 * the pixel art and make texts and buttons, and addDemoScene() arranges them under one scaled root
 * in the order scene, HUD, boards, so that later layers lie above earlier ones. Positions under
 * the root are in logical units, while the overlay is a sibling of the root and is placed in stage
 * units. After the build, the scene's ENTER_FRAME listener drives the motion: it moves the
 * soldiers, turns them at the ends and shifts the scene to follow the first one.
 */
#include "demo/DemoScene.h"

#include <cmath>

#include "rt/core/Runtime.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/platform/StatsOverlay.h"
#include "rt/text/TextField.h"

namespace demo {

using namespace rt;

namespace {

// Paints row by row: the height fraction t picks a base colour, and the hills and stripes then
// replace it for single pixels. With 480 rows the sky ends at row 287 and the ground starts at row
// 288.
std::shared_ptr<BitmapData> skyAndGround(int w, int h) {
    auto b = std::make_shared<BitmapData>(w, h, false, 0xff000000);
    for (int y = 0; y < h; ++y) {
        double t = double(y) / h;
        uint32_t c;
        if (t < 0.6) {
            double k = t / 0.6;
            // Down the sky k runs from 0 to just under 1, so red rises from 60 towards 140 and
            // green from 110 towards 180, while blue falls from 190 towards 170. A channel has to
            // stay within 0 to 255, or its bits would spill into its neighbour.
            c = 0xff000000u | uint32_t(60 + 80 * k) << 16 | uint32_t(110 + 70 * k) << 8 | uint32_t(190 - 20 * k);
        } else {
            double k = (t - 0.6) / 0.4;
            c = 0xff000000u | uint32_t(110 - 40 * k) << 16 | uint32_t(120 - 50 * k) << 8 | uint32_t(70 - 30 * k);
        }
        for (int x = 0; x < w; ++x) {
            // The hill edge swings between rows 250 and 310 and repeats about every 628 columns.
            // The t > 0.55 test cuts the crests flat: with 480 rows, no hill pixel lies above row
            // 265.
            uint32_t v = c;
            // a few hills and stripes so that scrolling shows
            if (t > 0.55 && std::sin(x * 0.01) * 30 + 280 < y) v = 0xff4a6b2f;
            // Tested after the hills, so a stripe wins where both apply. The integer division
            // gives bands of 150 columns: 0 to 149 are striped, 150 to 299 are not, 300 to 449 are
            // again.
            if ((x / 150) % 2 == 0 && t > 0.85) v = 0xff5a5040;
            b->setPixel32(x, y, v);
        }
    }
    return b;
}

// The first matching body part gives a pixel its colour. dx counts from the middle column 20 and
// dy from the head's centre in row 12; the head is a disc with a radius of about 8.9, the square
// root of 80.
std::shared_ptr<BitmapData> soldier(uint32_t coat) {
    auto b = std::make_shared<BitmapData>(40, 64, true, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 40; ++x) {
            double dx = x - 20, dy = y - 12;
            uint32_t c = 0;
            if (dx * dx + dy * dy < 80) c = 0xfff0c8a0;                                          // head
            else if (y >= 22 && y < 46 && std::abs(dx) < 11) c = 0xff000000 | coat;              // coat
            else if (y >= 46 && (std::abs(dx - 5) < 4 || std::abs(dx + 5) < 4)) c = 0xff303030;  // legs
            else if (y >= 24 && y < 30 && dx > 10 && dx < 20) c = 0xff202020;                    // rifle to the right
            // Zero means that no part matched, and the pixel keeps the transparent fill. The coat
            // colours come without alpha bits, so the coat branch has to add them.
            if (c) b->setPixel32(x, y, c);
        }
    return b;
}

// The string is read as HTML, so tags in it take effect and a literal less-than sign must be
// escaped. Callers centre the result by its box size, so the text is set before they get it.
std::shared_ptr<TextField> label(const std::string& text, double size, uint32_t color, bool outline) {
    auto t = make<TextField>();
    t->setDefaultTextFormat(TextFormat("宋体", size, color));
    t->setAutoSize("left");
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setHtmlText(text);
    if (outline) t->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 1.5, 1.5, 100)});
    return t;
}

std::shared_ptr<Sprite> button(const std::string& caption, double w, double h) {
    auto b = make<Sprite>();
    b->graphics().beginFill(0x8a5a20);
    b->graphics().lineStyle(2, 0xe0c080);
    b->graphics().drawRoundRect(0, 0, w, h, 12);
    b->graphics().endFill();
    b->setButtonMode(true);
    auto t = label(caption, 16, 0xffffff, true);
    // Centres the caption by its measured box: a box 20 high in a button 34 high starts at y 7.
    t->setPosition((w - t->boxWidth()) / 2, (h - t->boxHeight()) / 2);
    b->addChild(t);
    return b;
}

}  // namespace

// Scale and logical width are computed once, here, and the listeners keep these values; a later
// change of the stage size does not lay the tree out again.
std::shared_ptr<Sprite> addDemoScene(Stage& stage) {
    // Rounded up to hundredths, so that 480 logical units cover at least the stage height. A
    // height of 720 gives 1.5; 500 gives 1.0417, which becomes 1.05.
    const double scale = std::ceil(stage.stageHeight() / 480.0 * 100) / 100;
    // The visible width in logical units: 1280 pixels at scale 1.5 are about 853.3.
    const double width = stage.stageWidth() / scale;
    auto root = make<Sprite>();
    root->setName("demoRoot");
    root->setScale(scale);

    // Scene layer: a background wider than the screen and walking soldiers.
    auto scene = make<Sprite>();
    scene->setName("scene");
    root->addChild(scene);
    auto bg = make<Bitmap>(skyAndGround(1800, 480));
    scene->addChild(bg);
    const uint32_t coats[] = {0x4b5320, 0x6b4423, 0x2f4f6f, 0x7a2020};
    const char* names[] = {"指挥官", "Rommel", "张三 Lv.25", "Patton", "李四", "Zhukov"};
    struct Walker {
        std::shared_ptr<Sprite> actor;
        double speed;
    };
    // Shared because the frame listener goes on using and changing the speeds after this function
    // has returned.
    auto walkers = std::make_shared<std::vector<Walker>>();
    for (int i = 0; i < 6; ++i) {
        auto actor = make<Sprite>();
        auto body = make<Bitmap>(soldier(coats[i % 4]), true);
        // Puts the actor's origin between the feet, so an actor's position is the point where it
        // stands and mirroring keeps it in place.
        body->setPosition(-20, -64);
        actor->addChild(body);
        auto name = label(names[i], 12, i == 0 ? 0x00ff00 : 0xffffff, true);
        name->setPosition(-name->boxWidth() / 2, -84);
        actor->addChild(name);
        actor->setPosition(120 + i * 110, 360 + (i % 3) * 30);
        scene->addChild(actor);
        // Odd soldiers start to the left, and each is faster than the one before: 0.8, -1.1, 1.4,
        // -1.7, 2.0 and -2.3 units per frame.
        walkers->push_back({actor, (i % 2 ? -1.0 : 1.0) * (0.8 + 0.3 * i)});
    }

    // HUD: a panel with the player's values and a few buttons.
    auto hud = make<Sprite>();
    hud->setName("hud");
    root->addChild(hud);
    auto panel = make<Shape>();
    panel->graphics().beginFill(0x000000, 0.55);
    panel->graphics().drawRoundRect(0, 0, 260, 70, 16);
    panel->graphics().endFill();
    panel->setPosition(8, 8);
    hud->addChild(panel);
    auto values = label(
        "<font color='#ffd800'><b>指挥官</b></font> 等级 25<br>金币 <font color='#ff00'>12,345</font>"
        "  钻石 88",
        14, 0xffffff, false);
    values->setMultiline(true);
    values->setPosition(18, 14);
    hud->addChild(values);
    auto greyBtn = button("灰色", 80, 34);
    greyBtn->setPosition(width - 280, 10);
    hud->addChild(greyBtn);
    auto boardBtn = button("面板", 80, 34);
    boardBtn->setPosition(width - 190, 10);
    hud->addChild(boardBtn);
    auto link =
        label("点击<a href='event:hello'><u><font color='#00ffff'>这里</font></u></a>打招呼", 14, 0xffffff, true);
    // label() turns mouse input off, so the link needs it back on to be clicked.
    link->setMouseEnabled(true);
    link->setPosition(12, 84);
    hud->addChild(link);
    auto said = label("", 14, 0xffff00, true);
    said->setPosition(12, 106);
    hud->addChild(said);

    // Board layer: a framed board over a dim mask, with an input field.
    auto boards = make<Sprite>();
    boards->setName("boards");
    root->addChild(boards);
    auto dim = make<Sprite>();
    dim->graphics().beginFill(0x000000, 0.5);
    dim->graphics().drawRect(0, 0, width, 480);
    dim->graphics().endFill();
    auto board = make<Sprite>();
    board->graphics().beginFill(0x2b2118);
    board->graphics().lineStyle(3, 0xc8a060);
    board->graphics().drawRoundRect(0, 0, 360, 200, 20);
    board->graphics().endFill();
    board->setPosition((width - 360) / 2, 120);
    auto title = label("<b>设置</b>", 20, 0xffd800, true);
    title->setPosition((360 - title->boxWidth()) / 2, 12);
    board->addChild(title);
    auto hint = label("输入数量 (0-9, 最多 4 位):", 14, 0xdddddd, false);
    hint->setPosition(24, 60);
    board->addChild(hint);
    auto input = make<TextField>();
    input->setDefaultTextFormat(TextFormat("宋体", 16.0, 0x000000));
    input->setType("input");
    input->setRestrict("0-9");
    input->setMaxChars(4);
    input->setBackground(true);
    input->setBorder(true);
    input->setWidth(120);
    input->setHeight(24);
    input->setPosition(24, 90);
    board->addChild(input);
    auto close = button("关闭", 80, 34);
    close->setPosition(260, 150);
    board->addChild(close);

    auto overlay = make<StatsOverlay>();
    overlay->setName("memoryDebug");

    // Behaviour.
    std::weak_ptr<Sprite> wscene = scene, wboards = boards, wdim = dim, wboard = board;
    std::weak_ptr<TextField> wsaid = said;
    greyBtn->addEventListener(MouseEvent::CLICK, [wscene](Event&) {
        auto s = wscene.lock();
        if (!s) return;
        // The filter list itself is the on/off state. The three equal colour rows give red, green
        // and blue the same value, hence grey, and the last row keeps alpha. Only the scene gets
        // the filter, so the HUD stays coloured.
        if (s->filters().empty())
            s->setFilters({std::make_shared<ColorMatrixFilter>(std::array<double, 20>{
                0.3086, 0.9, 0.082, 0, 0, 0.3086, 0.9, 0.082, 0, 0, 0.3086, 0.9, 0.082, 0, 0, 0, 0, 0, 1, 0})});
        else s->setFilters({});
    });
    auto toggleBoard = [wboards, wdim, wboard](Event&) {
        auto b = wboards.lock();
        if (!b) return;
        if (b->numChildren() > 0) b->removeChildren();
        else {
            b->addChild(wdim.lock());
            b->addChild(wboard.lock());
        }
    };
    boardBtn->addEventListener(MouseEvent::CLICK, toggleBoard);
    close->addEventListener(MouseEvent::CLICK, toggleBoard);
    link->addEventListener(TextEvent::LINK, [wsaid](Event& e) {
        if (auto s = wsaid.lock()) s->setText("你好! (" + e.as<TextEvent>()->text + ")");
    });
    std::weak_ptr<StatsOverlay> woverlay = overlay;
    Stage* st = &stage;
    stage.addEventListener(KeyboardEvent::KEY_DOWN, [woverlay, st](Event& e) {
        auto* k = e.as<KeyboardEvent>();
        auto o = woverlay.lock();
        if (!k || !o || st->focusIsTextInput()) return;
        if (k->keyCode == 114) {  // F3: the overlay
            if (o->parent()) o->parent()->removeChild(o.get());
            else st->addChild(o);
        }
    });
    scene->addEventListener(Event::ENTER_FRAME, [walkers, wscene, width](Event&) {
        auto s = wscene.lock();
        if (!s) return;
        for (auto& w : *walkers) {
            auto& a = w.actor;
            a->setX(a->x() + w.speed);
            // A soldier oversteps a bound by less than one step, and the next step brings it back,
            // so the sign flips once per turn. The second one goes from 40.8 to 39.7, turns, and
            // is at 40.8 again.
            if (a->x() < 40 || a->x() > 1760) w.speed = -w.speed;
            // Face the way they walk; the label stays readable.
            auto body = a->getChildAt(0);
            // A negative scale mirrors the bitmap about its own left edge, so x has to change
            // sides too: from 20 it reaches back to -20 and covers the same 40 units as before.
            body->setScaleX(w.speed < 0 ? -1 : 1);
            body->setX(w.speed < 0 ? 20 : -20);
        }
        // The camera follows the first soldier.
        double cam = std::clamp((*walkers)[0].actor->x() - width / 2, 0.0, std::max(0.0, 1800 - width));
        s->setX(-cam);
    });
    stage.addChild(root);
    // Added after the root so that it is drawn above it.
    stage.addChild(overlay);
    overlay->setX(stage.stageWidth() - 160);
    overlay->setY(stage.stageHeight() - 60);
    return root;
}

}  // namespace demo
