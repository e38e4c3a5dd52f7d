#pragma once
// The program's window as it stands: the board, the emblem and a line of text in every script
// the game speaks, drawn each frame until the player quits or the asked frames are done.

#include <chrono>

#include "app/app_options.h"

namespace hexfront {

// Returns the process exit status: 0 when the run ended as asked, 1 when the window, the
// renderer or the screenshot failed (the reason is logged).
int RunFirstWindow(const AppOptions& options, const char* argv0,
                   std::chrono::steady_clock::time_point launched);

}  // namespace hexfront
