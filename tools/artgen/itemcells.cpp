// The item cell pictures of the table rows the sample bag does not hold
// (the art generator's assets/image/item/<maxPicId>.j, 48 x 48, PNG):
//   1001 - 1034   the currencies and values of the reward lists: gold bars,
//                 gift voucher, army vote, experience, wealth, corps funds,
//                 merit, honour, grenade shells and powder, stamina, the
//                 operator attribute
//   2003          the stamina potion
//   3002, 3003    fine steel and alloy (two and three bars, blue and violet)
//   5002 - 5602   the equipment of the sample table: the sniper rifle, the
//                 two helmets, uniform, trousers, boots, the two medals and
//                 the two armours
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "ArtDraw.h"
#include "ItemCellDraw.h"
#include "Parts.h"

namespace artgen {

namespace {

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A bar of metal seen from the side and above, its front face `front`.
void bar(cairo_t* cr, double x, double y, double w, uint32_t front, uint32_t top) {
    cairo_move_to(cr, x, y + 10), cairo_line_to(cr, x + 4, y + 2), cairo_line_to(cr, x + w - 4, y + 2);
    cairo_line_to(cr, x + w, y + 10), cairo_close_path(cr);
    fillOutlined(cr, front, 0x202428, 1.5);
    cairo_move_to(cr, x + 4, y + 2), cairo_line_to(cr, x + 7, y - 2), cairo_line_to(cr, x + w - 7, y - 2);
    cairo_line_to(cr, x + w - 4, y + 2), cairo_close_path(cr);
    fillOutlined(cr, top, 0x202428, 1.2);
}

// A coin seen at a slant.
void coin(cairo_t* cr, double cx, double cy) {
    ellipse(cr, cx, cy + 2, 11, 4.5), fillOutlined(cr, 0xb08010, 0x4a3400, 1.2);
    ellipse(cr, cx, cy, 11, 4.5), fillOutlined(cr, 0xf0c030, 0x4a3400, 1.2);
}

// A ribbon hanging from the top with a pendant below it.
void ribbon(cairo_t* cr, uint32_t stripe, uint32_t edge) {
    cairo_move_to(cr, 16, 3), cairo_line_to(cr, 32, 3), cairo_line_to(cr, 28, 20), cairo_line_to(cr, 20, 20);
    cairo_close_path(cr), fillOutlined(cr, edge, 0x202020, 1.2);
    cairo_rectangle(cr, 22, 3, 4, 17), set(cr, stripe), cairo_fill(cr);
}

void currencies(const fs::path& res) {
    itemPicture(res, 1001, [](cairo_t* cr) {  // gold: two gold bars
        floorShadow(cr, 24, 41, 20);
        bar(cr, 5, 28, 38, 0xe0a820, 0xffe070);
        bar(cr, 11, 17, 26, 0xe0a820, 0xffe070);
    });
    itemPicture(res, 1002, [](cairo_t* cr) {  // gift voucher: a pink ticket tied with a white ribbon
        floorShadow(cr, 24, 40, 19);
        roundRect(cr, 4, 14, 40, 24, 3), fillOutlined(cr, 0xf06090, 0x601030, 2);
        cairo_arc(cr, 4, 26, 4, -kPi / 2, kPi / 2), cairo_arc(cr, 44, 26, 4, kPi / 2, 3 * kPi / 2);
        set(cr, 0x601030), cairo_fill(cr);
        set(cr, 0xffffff);
        cairo_rectangle(cr, 21, 14, 5, 24), cairo_fill(cr);
        ellipse(cr, 18, 12, 5, 3), ellipse(cr, 29, 12, 5, 3), cairo_fill(cr);
    });
    itemPicture(res, 1003, [](cairo_t* cr) {  // army vote: a green banknote with a red star
        floorShadow(cr, 24, 40, 20);
        roundRect(cr, 3, 13, 42, 25, 2), fillOutlined(cr, 0x8cc070, 0x204a10, 2);
        cairo_arc(cr, 24, 25.5, 8, 0, 2 * kPi), fillOutlined(cr, 0xd8ecc0, 0x204a10, 1.5);
        star(cr, 24, 25.5, 6, 2.6), set(cr, 0xc02020), cairo_fill(cr);
    });
    itemPicture(res, 1004, [](cairo_t* cr) {  // experience: a blue star with a shine
        star(cr, 24, 25, 21, 9), fillOutlined(cr, 0x60c8ff, 0x10406a, 2);
        star(cr, 24, 25, 9, 4), set(cr, 0xe0f6ff), cairo_fill(cr);
    });
    itemPicture(res, 1005, [](cairo_t* cr) {  // personal wealth: a stack of gold coins
        floorShadow(cr, 24, 42, 16);
        for (int k = 0; k < 5; ++k) coin(cr, 24, 37 - k * 5);
        set(cr, 0x8a6000), cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, 20, 17), cairo_line_to(cr, 28, 17), cairo_stroke(cr);
    });
    itemPicture(res, 1006, [](cairo_t* cr) {  // corps funds: a money sack with the corps' red band
        floorShadow(cr, 24, 43, 17);
        cairo_move_to(cr, 18, 12), cairo_curve_to(cr, 2, 22, 4, 42, 24, 42);
        cairo_curve_to(cr, 44, 42, 46, 22, 30, 12), cairo_close_path(cr);
        fillOutlined(cr, 0xc8a060, 0x4a3010, 2);
        roundRect(cr, 16, 8, 16, 6, 2), fillOutlined(cr, 0xc02020, 0x401010, 1.5);
        coin(cr, 24, 29);
    });
    itemPicture(res, 1007, [](cairo_t* cr) {  // merit: a green laurel wreath round a gold star
        set(cr, 0x3a8a3a);
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 5; ++k) {
                const double a = kPi / 2 + side * (0.35 + k * 0.5);
                ellipse(cr, 24 + 16 * std::cos(a), 24 + 16 * std::sin(a), 4.5, 2.6);
                cairo_fill(cr);
            }
        star(cr, 24, 24, 10, 4.2), fillOutlined(cr, 0xf0c040, 0x5a4000, 1.2);
    });
    itemPicture(res, 1008, [](cairo_t* cr) {  // honour: a violet shield with a white star
        cairo_move_to(cr, 8, 8), cairo_line_to(cr, 40, 8), cairo_line_to(cr, 40, 22);
        cairo_curve_to(cr, 40, 34, 30, 40, 24, 44), cairo_curve_to(cr, 18, 40, 8, 34, 8, 22), cairo_close_path(cr);
        fillOutlined(cr, 0x8040c0, 0x2a1040, 2);
        star(cr, 24, 23, 9, 3.8), set(cr, 0xffffff), cairo_fill(cr);
    });
    itemPicture(res, 1028, [](cairo_t* cr) {  // grenade shells: two brass casings
        floorShadow(cr, 24, 42, 16);
        for (int k = 0; k < 2; ++k) {
            const double x = 12 + k * 14;
            roundRect(cr, x, 10 + k * 4, 11, 30 - k * 4, 4), fillOutlined(cr, 0xd8a848, 0x5a3a10, 1.5);
            cairo_rectangle(cr, x - 1, 37, 13, 4), fillOutlined(cr, 0xa07830, 0x5a3a10, 1.2);
        }
    });
    itemPicture(res, 1029, [](cairo_t* cr) {  // stamina: a yellow lightning bolt
        cairo_move_to(cr, 28, 3), cairo_line_to(cr, 12, 27), cairo_line_to(cr, 22, 27);
        cairo_line_to(cr, 17, 45), cairo_line_to(cr, 36, 19), cairo_line_to(cr, 26, 19), cairo_close_path(cr);
        fillOutlined(cr, 0xffe040, 0x6a5000, 2);
    });
    itemPicture(res, 1030, [](cairo_t* cr) {  // grenade powder: a keg with a fuse hole
        floorShadow(cr, 24, 43, 16);
        roundRect(cr, 10, 9, 28, 33, 8), fillOutlined(cr, 0x8a5a2a, 0x3a2008, 2);
        set(cr, 0x404040), cairo_rectangle(cr, 10, 16, 28, 3), cairo_rectangle(cr, 10, 32, 28, 3), cairo_fill(cr);
        cairo_arc(cr, 24, 25.5, 4.5, 0, 2 * kPi), set(cr, 0x202020), cairo_fill(cr);
    });
    itemPicture(res, 1034, [](cairo_t* cr) {  // operator attribute: a blue gear
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr), cairo_translate(cr, 24, 24), cairo_rotate(cr, i * kPi / 4);
            cairo_rectangle(cr, -3.5, -19, 7, 8), cairo_restore(cr);
        }
        set(cr, 0xa0a0e0), cairo_fill(cr);
        cairo_arc(cr, 24, 24, 13, 0, 2 * kPi), fillOutlined(cr, 0xa0a0e0, 0x20206a, 2);
        cairo_arc(cr, 24, 24, 5, 0, 2 * kPi), set(cr, 0x20206a), cairo_fill(cr);
    });
}

void materials(const fs::path& res) {
    itemPicture(res, 2003, [](cairo_t* cr) {  // stamina potion: a green bottle with a cork
        floorShadow(cr, 24, 43, 13);
        cairo_move_to(cr, 20, 10), cairo_line_to(cr, 28, 10), cairo_line_to(cr, 28, 18);
        cairo_arc(cr, 24, 31, 12, -kPi / 2 + 0.35, 3 * kPi / 2 - 0.35), cairo_line_to(cr, 20, 10);
        cairo_close_path(cr), fillOutlined(cr, 0x50d070, 0x105a20, 2);
        roundRect(cr, 19, 4, 10, 7, 2), fillOutlined(cr, 0xb08050, 0x402808, 1.2);
        set(cr, 0xffffff, 0.6), cairo_arc(cr, 19, 29, 3.5, 0, 2 * kPi), cairo_fill(cr);
    });
    itemPicture(res, 3002, [](cairo_t* cr) {  // fine steel: two blue bars
        floorShadow(cr, 24, 41, 20);
        bar(cr, 5, 28, 38, 0x5a8ac0, 0xa8c8ec);
        bar(cr, 9, 17, 30, 0x5a8ac0, 0xa8c8ec);
    });
    itemPicture(res, 3003, [](cairo_t* cr) {  // alloy: three violet bars
        floorShadow(cr, 24, 42, 20);
        bar(cr, 4, 31, 40, 0x9a5ac8, 0xd4a8f0);
        bar(cr, 8, 21, 32, 0x9a5ac8, 0xd4a8f0);
        bar(cr, 12, 11, 24, 0x9a5ac8, 0xd4a8f0);
    });
}

// A helmet's dome over a brim, in `shell`; `band` draws under the brim.
void dome(cairo_t* cr, uint32_t shell, uint32_t line) {
    cairo_move_to(cr, 6, 31), cairo_curve_to(cr, 6, 8, 42, 8, 42, 31), cairo_close_path(cr);
    fillOutlined(cr, shell, line, 2);
}

// A jacket: body, sleeves and collar; `trim` the buttons and pockets.
void jacket(cairo_t* cr, uint32_t cloth, uint32_t trim) {
    cairo_move_to(cr, 16, 6), cairo_line_to(cr, 32, 6), cairo_line_to(cr, 44, 14), cairo_line_to(cr, 42, 30);
    cairo_line_to(cr, 36, 28), cairo_line_to(cr, 36, 43), cairo_line_to(cr, 12, 43), cairo_line_to(cr, 12, 28);
    cairo_line_to(cr, 6, 30), cairo_line_to(cr, 4, 14), cairo_close_path(cr);
    fillOutlined(cr, cloth, 0x1a2010, 2);
    cairo_move_to(cr, 18, 6), cairo_line_to(cr, 24, 14), cairo_line_to(cr, 30, 6);
    set(cr, 0x1a2010), cairo_set_line_width(cr, 1.5), cairo_stroke(cr);
    set(cr, trim);
    for (int k = 0; k < 3; ++k) cairo_arc(cr, 24, 20 + k * 7, 1.6, 0, 2 * kPi), cairo_fill(cr);
}

void equipment(const fs::path& res) {
    itemPicture(res, 5002, [](cairo_t* cr) {  // sniper rifle: a long dark rifle with its scope
        cairo_save(cr), cairo_translate(cr, 24, 25), cairo_rotate(cr, -0.55);
        cairo_move_to(cr, -23, -1), cairo_line_to(cr, -9, -3), cairo_line_to(cr, -7, 1), cairo_line_to(cr, -13, 5);
        cairo_line_to(cr, -23, 5), cairo_close_path(cr), fillOutlined(cr, 0x5a3a1a, 0x1a1008, 1.5);  // stock
        cairo_rectangle(cr, -9, -3.5, 16, 4), fillOutlined(cr, 0x6a4422, 0x1a1008, 1.2);             // fore-end
        cairo_rectangle(cr, -7, -5.5, 32, 2.2), fillOutlined(cr, 0x3a3e44, 0x101010, 1);             // barrel
        roundRect(cr, -8, -11, 14, 4.5, 2), fillOutlined(cr, 0x202224, 0x000000, 1);                 // scope
        set(cr, 0x60c0ff), cairo_arc(cr, 6, -8.7, 1.6, 0, 2 * kPi), cairo_fill(cr);                  // its lens
        cairo_restore(cr);
    });
    itemPicture(res, 5101, [](cairo_t* cr) {  // steel helmet: an olive dome with its chin strap
        floorShadow(cr, 24, 40, 20);
        dome(cr, 0x5b6b34, 0x20280a);
        ellipse(cr, 24, 31, 20, 4), fillOutlined(cr, 0x4a5828, 0x20280a, 1.5);
        cairo_move_to(cr, 10, 33), cairo_curve_to(cr, 14, 42, 34, 42, 38, 33);
        set(cr, 0x6a4a2a), cairo_set_line_width(cr, 2), cairo_stroke(cr);
    });
    itemPicture(res, 5102, [](cairo_t* cr) {  // tank crew helmet: padded brown leather with goggles
        floorShadow(cr, 24, 41, 19);
        dome(cr, 0x7a4a2a, 0x2a1808);
        set(cr, 0x5a3418), cairo_set_line_width(cr, 3);
        for (int k = 0; k < 3; ++k) cairo_move_to(cr, 14 + k * 10, 13), cairo_line_to(cr, 14 + k * 10, 30);
        cairo_stroke(cr);
        cairo_rectangle(cr, 6, 21, 36, 4), set(cr, 0x303030), cairo_fill(cr);
        for (int k = 0; k < 2; ++k)
            cairo_arc(cr, 17 + k * 14, 23, 5, 0, 2 * kPi), fillOutlined(cr, 0x90d0e0, 0x303030, 2);
    });
    itemPicture(res, 5201, [](cairo_t* cr) {  // field uniform: an olive jacket with brass buttons
        jacket(cr, 0x6b7a3a, 0xd8b040);
    });
    itemPicture(res, 5301, [](cairo_t* cr) {  // trousers: olive trousers with a belt
        cairo_move_to(cr, 12, 5), cairo_line_to(cr, 36, 5), cairo_line_to(cr, 40, 44), cairo_line_to(cr, 28, 44);
        cairo_line_to(cr, 24, 18), cairo_line_to(cr, 20, 44), cairo_line_to(cr, 8, 44), cairo_close_path(cr);
        fillOutlined(cr, 0x5a6630, 0x1a2010, 2);
        cairo_rectangle(cr, 12, 5, 24, 5), fillOutlined(cr, 0x6a4a2a, 0x1a1008, 1.2);
        cairo_rectangle(cr, 22, 5.5, 4, 4), set(cr, 0xd8b040), cairo_fill(cr);
    });
    itemPicture(res, 5401, [](cairo_t* cr) {  // paratrooper boots: a pair of tall brown boots
        floorShadow(cr, 24, 43, 20);
        for (int k = 0; k < 2; ++k) {
            const double x = 7 + k * 17;
            cairo_move_to(cr, x, 6), cairo_line_to(cr, x + 10, 6), cairo_line_to(cr, x + 10, 32);
            cairo_line_to(cr, x + 17, 35), cairo_line_to(cr, x + 17, 42), cairo_line_to(cr, x, 42),
                cairo_close_path(cr);
            fillOutlined(cr, 0x7a4a22, 0x2a1404, 1.8);
            cairo_rectangle(cr, x, 39, 17, 3), set(cr, 0x2a1a0a), cairo_fill(cr);
            set(cr, 0xd8c8a0), cairo_set_line_width(cr, 1);
            for (int l = 0; l < 4; ++l) cairo_move_to(cr, x + 3, 12 + l * 5), cairo_line_to(cr, x + 7, 12 + l * 5);
            cairo_stroke(cr);
        }
    });
    itemPicture(res, 5501, [](cairo_t* cr) {  // cross of iron: a black cross edged in silver on a ribbon
        ribbon(cr, 0xffffff, 0xc02020);
        cairo_save(cr), cairo_translate(cr, 24, 31);
        cairo_move_to(cr, -4, -4), cairo_line_to(cr, -7, -14), cairo_line_to(cr, 7, -14), cairo_line_to(cr, 4, -4);
        cairo_line_to(cr, 14, -7), cairo_line_to(cr, 14, 7), cairo_line_to(cr, 4, 4), cairo_line_to(cr, 7, 14);
        cairo_line_to(cr, -7, 14), cairo_line_to(cr, -4, 4), cairo_line_to(cr, -14, 7), cairo_line_to(cr, -14, -7);
        cairo_close_path(cr), fillOutlined(cr, 0x181818, 0xd0d4d8, 2);
        cairo_restore(cr);
    });
    itemPicture(res, 5502, [](cairo_t* cr) {  // medal of honour: a gold star on a blue ribbon
        ribbon(cr, 0xffffff, 0x2050b0);
        star(cr, 24, 32, 14, 6), fillOutlined(cr, 0xf0c040, 0x5a4000, 1.5);
        cairo_arc(cr, 24, 32, 4, 0, 2 * kPi), fillOutlined(cr, 0x3a8a3a, 0x5a4000, 1);
    });
    itemPicture(res, 5601, [](cairo_t* cr) {  // infantry armour: an olive vest with grey plates
        cairo_move_to(cr, 14, 4), cairo_line_to(cr, 20, 4), cairo_line_to(cr, 24, 12), cairo_line_to(cr, 28, 4);
        cairo_line_to(cr, 34, 4), cairo_line_to(cr, 40, 14), cairo_line_to(cr, 40, 44), cairo_line_to(cr, 8, 44);
        cairo_line_to(cr, 8, 14), cairo_close_path(cr), fillOutlined(cr, 0x4f5a2a, 0x1a2010, 2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                roundRect(cr, 11 + c * 14, 17 + r * 13, 12, 11, 2), fillOutlined(cr, 0x8a9098, 0x2a2e34, 1.2);
    });
    itemPicture(res, 5602, [](cairo_t* cr) {  // sniper's camouflage suit: a jacket in patches of green
        jacket(cr, 0x4a6a2a, 0x2a3a14);
        const double patches[][3] = {{12, 14, 4},  {30, 12, 3.5}, {20, 32, 4.5}, {32, 36, 3},
                                     {8, 22, 2.5}, {38, 20, 2.5}, {16, 24, 3}};
        for (const auto& p : patches) {
            ellipse(cr, p[0], p[1], p[2] * 1.4, p[2]);
            set(cr, 0x8a9a40), cairo_fill(cr);
        }
    });
}

}  // namespace

void itemCellArt(const fs::path& res) {
    currencies(res);
    materials(res);
    equipment(res);
}

}  // namespace artgen
