#pragma once
// The program: the window, the renderer, the sound, the input and the frame loop around the
// front end's scenes. Each frame the loop hands the scene its input, advances its clock by the
// frame's time, draws its interface through the screen filter and shows it; it pauses in the
// background when the scene asks, keeps to the frame-rate cap, and leaves when the scene quits
// or the window is closed.

#include <chrono>

#include "app/app_options.h"

namespace hexfront {

// Returns the process exit status: 0 when the run ended as asked, 1 when there is no display,
// the window, the renderer or the screenshot failed, or a --press was never taken (the reason is
// logged).
int RunGame(const AppOptions& options, const char* argv0,
            std::chrono::steady_clock::time_point launched);

}  // namespace hexfront
