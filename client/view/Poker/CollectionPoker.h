#pragma once
// One album card as the album board and the fly-in draw it: the face (a
// tile of the deck's sheet, grey from the top down to the share of copies
// still missing), the bonus label over its background, a transparent tap
// area over the whole tile (`bg`: the card's tooltip and the find-path
// tap) and, made on first need and kept, the big-king or small-king button
// centred on the card.
//
// People cards (deck 1) that are not doubled offer the big king; scene
// cards (deck 0) that are incomplete offer the small king, usable once the
// card's gate is open (not above the highest gate reached), and the find
// path once the gate to pass (the card's gate, or for a hero gate its
// father gate) is below the highest gate reached. A touch on the card
// shows its king button when the bag holds that king; leaving hides it.
//
// A tap on an enabled king button raises the bubbling GameEvent USE_KING
// with the card (a CollectionPokerVOPtr) in `data`, for the board to send.
//
// The sheets and skin classes are shared by every card view and prepared
// once by the album board (CollectionPokerMediator::initAssets). Card
// views come from pool() and go back through recycle().
#include <cstdint>
#include <memory>
#include <string>

#include "VO/Poker/CollectionPokerVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"
#include "tool/ObjectPool.h"

namespace rt {
class TextField;
}

class CollectionPoker : public rt::Sprite {
public:
    static constexpr const char* LIBRARY = "pokerSwf";
    static constexpr int TILE_W = 135, TILE_H = 177;
    static constexpr int LABEL_BOTTOM = 20;  // the label stands this far above the card's bottom
    static constexpr uint32_t TEXT_BIG_KING = 9501, TEXT_NO_BIG_KING = 9502, TEXT_SMALL_KING = 9503,
                              TEXT_NO_SMALL_KING = 9504, TEXT_GATE_CLOSED = 9507, TEXT_PASSED = 9522,
                              TEXT_NOT_PASSED = 9523;
    static constexpr int32_t HERO_GATE = 5;
    static constexpr const char* USE_KING = "useKing";  // a gate of this difficulty is passed through its father gate

    // ---- shared resources, from the album's library
    static inline std::shared_ptr<rt::BitmapData> peoplePokerSheet, scenePokerSheet;
    static inline rt::SkinClass usedBigKingClass, usedSmallKingClass, suitSkinClass, labedBgClass, doubleLogoClass;
    static inline bool assetsReady = false;

    static ObjectPool<CollectionPoker>& pool() { return ObjectPool<CollectionPoker>::getPool(); }

    CollectionPoker();

    // The card and the highest gate the player has reached.
    void setData(CollectionPokerVOPtr card, int32_t maxNote = 0);
    const CollectionPokerVOPtr& data() const { return card_; }
    // Out of view: lets go of the card, hides the kings, leaves its parent,
    // goes back to the pool.
    void recycle();

    // The face copied from the sheet, its top share greyed (empty without a sheet).
    static std::shared_ptr<rt::BitmapData> face(const CollectionPokerVO& card);
    // The bonus label's HTML.
    static std::string labelHtml(const CollectionPokerVO& card);

    std::shared_ptr<rt::Bitmap> picture;
    std::shared_ptr<rt::DisplayObject> labelBg;
    std::shared_ptr<rt::TextField> label;
    std::shared_ptr<rt::Sprite> bg;
    std::shared_ptr<rt::DisplayObject> bigKingBtn;    // null until a people card needs it
    std::shared_ptr<rt::DisplayObject> smallKingBtn;  // null until a scene card needs it

    bool bigKingEnabled() const { return bigKingEnabled_; }
    bool smallKingEnabled() const { return smallKingEnabled_; }
    bool findPathOffered() const { return findPath_; }

private:
    void placeKing(std::shared_ptr<rt::DisplayObject>& button, const rt::SkinClass& cls, bool big);
    void setTip(rt::DisplayObject& area, const std::string& text);
    void pointerOver();
    void pointerOut();
    void kingTapped(bool big);
    void findPathTapped();

    CollectionPokerVOPtr card_;
    rt::ListenerScope listeners_;
    bool bigKingEnabled_ = false, smallKingEnabled_ = false, findPath_ = false;
};
