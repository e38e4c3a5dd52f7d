// The yardstick for the game's own memory: a bare window with its OpenGL context, opened the way
// the game opens its window, clearing and showing a number of frames and nothing else. Its
// resident set is what SDL and the driver cost; the game's, less this, is the game's own.
//   bare_window WIDTH HEIGHT FRAMES     (prints the resident set at the last frame and the peak)
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

#include "app/game_window.h"
#include "app/process_stats.h"

int main(int argc, char** argv) {
    using namespace hexfront;
    if (argc != 4) {
        std::fprintf(stderr, "usage: bare_window WIDTH HEIGHT FRAMES\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const int frames = std::atoi(argv[3]);
    Result<std::unique_ptr<GameWindow>> window =
        GameWindow::Open("bare", width, height, true, false);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", window.error().c_str());
        return 1;
    }
    for (int i = 0; i < frames; ++i) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        (*window)->Present();
    }
    std::printf("resident memory at the last frame %lld KiB, peak %lld KiB\n",
                static_cast<long long>(ResidentKiB()), static_cast<long long>(PeakResidentKiB()));
    return 0;
}
