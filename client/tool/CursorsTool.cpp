/*
 * Keeps one current pointer sprite for the whole program and moves it with the mouse over the
 * stage. setCursor changes the sprite, its move listeners and the system pointer together, and
 * setCursorIndex raises the sprite again once later children cover it. The stage has to be set
 * before setCursor: without one the sprite is recorded but neither added nor moved.
 */
#include "tool/CursorsTool.h"

#include "rt/core/Event.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/platform/Platform.h"

namespace {

struct State {
    std::shared_ptr<rt::Sprite> cursor;
    rt::Stage* tracked = nullptr;
    rt::ListenerScope moves;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

const std::shared_ptr<rt::Sprite>& CursorsTool::cursor() { return state().cursor; }

void CursorsTool::setCursor(std::shared_ptr<rt::Sprite> sprite) {
    State& s = state();
    if (!sprite) {
        rt::Platform::get().showSystemCursor(true);
        if (s.cursor && s.cursor->parent()) s.cursor->parent()->removeChild(s.cursor);
        s.moves.clear();
        s.cursor.reset();
        return;
    }
    s.moves.clear();
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    if (stage) {
        stage->addChild(sprite);
        // Listeners act only on the next move, so the sprite is placed under the pointer here
        // first.
        sprite->setPosition(stage->mouseX(), stage->mouseY());
        // Held weakly, so the listeners do not keep the sprite alive.
        std::weak_ptr<rt::Sprite> weak = sprite;
        auto follow = [weak](rt::Event& e) {
            auto* m = e.as<rt::MouseEvent>();
            if (auto c = weak.lock(); c && m) c->setPosition(m->stageX, m->stageY);
        };
        // Moves over children pass the stage while capturing; moves over the
        // bare stage reach it as their target.
        s.moves.listen(*stage, rt::MouseEvent::MOUSE_MOVE, follow, true);
        s.moves.listen(*stage, rt::MouseEvent::MOUSE_MOVE, follow, false);
    }
    rt::Platform::get().showSystemCursor(false);
    s.cursor = std::move(sprite);
}

void CursorsTool::setCursorIndex() {
    auto& c = state().cursor;
    if (c && c->parent()) c->parent()->setChildIndex(c.get(), c->parent()->numChildren() - 1);
}

void CursorsTool::reset() {
    state().moves.clear();
    state().cursor.reset();
    stage = nullptr;
}
