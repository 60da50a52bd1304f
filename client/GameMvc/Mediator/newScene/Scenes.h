#pragma once
// The city and the field by their registered names, for the commands that
// act on "the active scene" (the city when it is active, else the field
// when it is active, else the dungeon room, which its own folder finds).
#include <memory>

class CityMediator;
class FieldMediator;

namespace scenes {

std::shared_ptr<CityMediator> city();
std::shared_ptr<FieldMediator> field();
// The scene when it is registered and active, else null.
std::shared_ptr<CityMediator> activeCity();
std::shared_ptr<FieldMediator> activeField();

}  // namespace scenes
