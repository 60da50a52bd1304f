#pragma once
// What the zippo pages and the blood gauge share: skin children by name
// (one diagnostic line naming the page and the child when one is missing),
// the six stats of a level in their order, the rolling power number of the
// library "zippoSwf", and a clip player put in the place of a skin clip.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "VO/zippo/ZippoVO.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
class ClipPlayer;
}  // namespace rt
class ScrollBitmapText;
class ComponentBaseMediator;

namespace zippo {

// The six stat fields' names, in stat order, and their caption texts.
inline constexpr std::array<const char*, 6> STAT_NAMES = {"attack", "defense", "attack1", "defense1", "sattack", "hp"};
inline constexpr uint32_t STAT_CAPTION_TEXT = 7305;  // 7305 .. 7310

std::array<int32_t, 6> stats(const ZippoVO& zippo);
std::shared_ptr<rt::DisplayObject> child(const rt::DisplayObject& page, const std::string& name, const char* who);
std::shared_ptr<rt::TextField> text(const rt::DisplayObject& page, const std::string& name, const char* who);
// The power number: glyph strip "bitmapData", cells 20 x 24, spacing -5.
std::shared_ptr<ScrollBitmapText> powerNumber();
// Replaces the skin clip `name` of the page by a player of it at the same
// place and depth, at `fps` frames per second, paused; null when missing.
std::shared_ptr<rt::ClipPlayer> player(rt::DisplayObjectContainer& page, const std::string& name, double fps,
                                       const char* who);
// Binds and shows the page; the first time only, returns its view as a
// container to build on (null afterwards, or without a container view).
std::shared_ptr<rt::DisplayObjectContainer> firstInit(ComponentBaseMediator& page,
                                                      const std::shared_ptr<rt::DisplayObject>& view);

}  // namespace zippo
