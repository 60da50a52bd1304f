#pragma once
// "Only this class may call": a member that takes a PassKey<T> can be called
// only by T, the one class that can make the key.
//
//   void setPlacement(const ScreenPlacement& p, rt::PassKey<ShowUICmd>);
//   mediator->setPlacement(p, {});   // inside ShowUICmd only
namespace rt {

template <class T>
class PassKey {
    friend T;
    PassKey() = default;
};

}  // namespace rt
