#pragma once
// What the tutorial's start and reward answers do to the field.
namespace GuideFollowUps {

// The field screen lets the commander move again (a no-op without one).
void allowFieldMove();

}  // namespace GuideFollowUps
