#pragma once
// The update view's Wi-Fi dialog as the resource downloader sees it. The
// view lies in view/updategame, above this folder, so UpdateGameView.cpp
// defines this.
#include <functional>

namespace WifiQuestion {

// When the update view's Wi-Fi dialog exists (UpdateGameView::skin1): makes
// `ok` what its OK runs, shows it, brings the update view to the top of the
// stage and answers true (the dialog's Cancel ends the application).
// Otherwise answers false and does nothing.
bool show(std::function<void()> ok);

}  // namespace WifiQuestion
