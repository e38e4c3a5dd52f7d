#pragma once
// A board, its builder and a temporary data folder, for the builder and document tests.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/board_fixture.h"
#include "mapdoc/board_builder.h"
#include "model/board_registry.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/task.h"
#include "support/temp_dir.h"

namespace hexfront::testing {

class BuilderTest : public ::testing::Test {
  protected:
    // Runs the build to its end; fails the test when it does not end in a few frames.
    void FinishBuild() {
        ASSERT_TRUE(scheduler.RunUntil([&] { return canChangeMap; }, 10).has_value());
    }
    void Build(int size) {
        ASSERT_TRUE(builder.BuildGrid(size).ok());
        FinishBuild();
    }
    Status Load(const std::string& name, TypeOfGame mode = TypeOfGame::scenario) {
        Status loaded = builder.BuildLoadGame(store, mode, name);
        if (loaded.ok()) {
            FinishBuild();
        }
        return loaded;
    }
    WalkableCell& Cell(int number) { return *board.grid[static_cast<std::size_t>(number)]; }

    TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
    BoardRegistry board;
    Scheduler scheduler;
    GameRandom random{11};
    GameRandom cosmetic{12};
    FixtureTexts texts;
    bool canChangeMap = true;
    BoardBuilder builder{board, scheduler, random, cosmetic, texts, canChangeMap};
};

}  // namespace hexfront::testing
