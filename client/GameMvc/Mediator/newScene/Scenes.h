#pragma once
// The city and the field, for the commands that act on the city or the
// field when it is active (the followers, the scene builds). What every
// kind of scene takes (the fight and its end) goes through CurrentScene and
// scenes::active() (CurrentScene.h).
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
