#pragma once
// Makes a button open the recharge board: every click sends
// "RECHARGE_EVENT" (no body), whose command shows the board. The boards call
// it once per recharge button; it cannot be undone, and the listener lives
// as long as the button.
namespace rt {
class DisplayObject;
}

struct RechargeTool {
    // Nothing for a null button.
    static void registerRechargeCmd(rt::DisplayObject* button);
};
