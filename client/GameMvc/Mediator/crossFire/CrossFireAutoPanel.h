#pragma once
// What the auto-fight driver asks of the cross-fire panel
// (CrossFireMediator) when the cross-fire auto-run starts or stops while
// the panel is shown: show the auto button while CrossFireProxy.isAuto is
// false, the auto label while it is true.
class CrossFireAutoPanel {
public:
    static constexpr const char* NAME = "CrossFireMediator";

    virtual void changeAutoState() = 0;

protected:
    ~CrossFireAutoPanel() = default;
};
