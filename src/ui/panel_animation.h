#pragma once
// The panel animation every panel of the game uses: opening sets the scale to 0, shows the panel
// and grows it to 1 in 0.2 second; closing shrinks it to 0 in 0.2 second and then hides it. The
// one-sided form folds vertically: from and to a scale of (1, 0).
//
// Opening returns the scale tween's handle, closing the handle of the close that ends once the
// panel is hidden; a task can await either. Closing a hidden panel does nothing but run
// `afterClosed`. Opening a panel that is closing stops the close, so it stays
// shown. The animation runs on the interface's scheduler.

#include <functional>

#include "platform/task.h"
#include "ui/element.h"

namespace hexfront {

inline constexpr double kPanelAnimationSeconds = 0.2;

TaskHandle OpenPanel(Element& panel);
// `afterClosed` runs once the panel is hidden (the match hides its tooltip there).
TaskHandle ClosePanel(Element& panel, std::function<void()> afterClosed = {});
TaskHandle OpenPanelOneSided(Element& panel);
TaskHandle ClosePanelOneSided(Element& panel);

// Whether the panel's open or close animation is still running.
bool IsPanelAnimating(const Element& panel);

}  // namespace hexfront
