// What the pointer does over a hex: the selection marker, the panel and where a click goes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/cell_pointer.h"
#include "model/unit_character.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// The pointer over a hex, with a mountain hex, a hole and a plain hex.
class PointerOverCell : public ::testing::Test {
  protected:
    // Only the unit type differs between tank_ and plane_, so a difference in blocking comes from
    // that alone. plain_ keeps the defaults of a new cell.
    PointerOverCell() {
        mountain_.isMountain = true;
        mountain_.myPoint = {1, 1};
        hole_.IsPartOfMap = false;
        hole_.myPoint = {2, 0};
        tank_.typeOfUnit = TypeOfUnit::heavyArmor;
        plane_.typeOfUnit = TypeOfUnit::aircraft;
    }

    // Hands PressOnCell a panel context with the panel switched on and no base on the hex. The
    // results land in marker_ and panel_, which keep their values between presses of one test
    // unless the test resets them.
    void Press(const WalkableCell& cell, const PointerContext& pointer) {
        PressOnCell(cell, pointer, {texts_, true, std::nullopt}, marker_, panel_);
    }

    KeysAsTexts texts_;
    WalkableCell mountain_;
    WalkableCell hole_;
    WalkableCell plain_;
    UnitCharacter tank_;
    UnitCharacter plane_;
    HexSelectionMarker marker_;
    TileInfo panel_;
};

TEST_F(PointerOverCell, PressMovesTheMarkerAndFillsThePanelInAMatch) {
    for (const TypeOfGame mode : {TypeOfGame::scenario, TypeOfGame::campaign}) {
        // Both are reset for each mode, so the campaign round cannot pass on what the scenario
        // round left behind.
        marker_ = {};
        panel_ = {};
        Press(mountain_, {.currentTypeOfGame = mode, .selectedUnit = &tank_});
        EXPECT_TRUE(marker_.shown);
        EXPECT_EQ(marker_.point, (HexPoint{1, 1}));
        EXPECT_TRUE(marker_.blocked);
        EXPECT_TRUE(panel_.panelShown);
        EXPECT_EQ(panel_.nameKey, "mountain");

        // The release takes neither a cell nor a context. It only has to hide what the press
        // showed.
        ReleaseOnCell(marker_, panel_);
        EXPECT_FALSE(marker_.shown);
        EXPECT_FALSE(panel_.panelShown);
    }
    // An aircraft flies over mountains; with nothing selected the marker is white too.
    Press(mountain_, {.selectedUnit = &plane_});
    // The loop last pressed this same mountain with the tank, which set blocked to true, so false
    // here means that a press writes the flag anew.
    EXPECT_FALSE(marker_.blocked);
    Press(mountain_, {});
    EXPECT_FALSE(marker_.blocked);
}

TEST_F(PointerOverCell, EditorMarksHolesAndMountainsWithoutThePanel) {
    Press(hole_, {.currentTypeOfGame = TypeOfGame::mapEditor, .selectedUnit = &tank_});
    EXPECT_TRUE(marker_.shown);
    EXPECT_EQ(marker_.point, (HexPoint{2, 0}));
    Press(mountain_, {.currentTypeOfGame = TypeOfGame::mapEditor, .selectedUnit = &tank_});
    // The same tank on the same mountain is blocked in a match. The editor does not apply that
    // rule.
    EXPECT_FALSE(marker_.blocked);
    EXPECT_FALSE(panel_.panelShown);
    // An empty key shows that the panel was not filled at all, rather than filled and kept hidden.
    EXPECT_TRUE(panel_.nameKey.empty());
}

TEST_F(PointerOverCell, PressIsIgnoredOverTheInterfaceOrOnAHoleInPlay) {
    // Each of the first three contexts sets a single reason to ignore the press. The fourth
    // repeats the first in the editor, which gets no exemption from it.
    const std::vector<PointerContext> ignored = {
        {.pointerOverInterface = true},
        {.interfaceHasFocus = true},
        {.cameraDragged = true},
        {.pointerOverInterface = true, .currentTypeOfGame = TypeOfGame::mapEditor},
    };
    for (const PointerContext& pointer : ignored) {
        // Only the marker is reset. No press in this test may show the panel, so it can stay
        // hidden from start to end.
        marker_ = {};
        Press(plain_, pointer);
        EXPECT_FALSE(marker_.shown);
        EXPECT_FALSE(panel_.panelShown);
    }
    Press(hole_, {.currentTypeOfGame = TypeOfGame::campaign});
    EXPECT_FALSE(marker_.shown);
    EXPECT_FALSE(panel_.panelShown);
}

TEST(CellClick, GoesToTheEditorOrTheMatchOrNowhere) {
    struct Case {
        PointerContext pointer;
        CellClickTarget target;
    };
    using enum CellClickTarget;
    // An empty context reaches the match, so its defaults allow the click. With
    // canDoAnyPlayerAction false the match refuses the click but the editor still takes it, while
    // a focused interface or an open action menu stops both.
    const std::vector<Case> cases = {
        {{}, commandStateMachine},
        {{.currentTypeOfGame = TypeOfGame::campaign}, commandStateMachine},
        {{.currentTypeOfGame = TypeOfGame::mapEditor}, mapEditor},
        {{.currentTypeOfGame = TypeOfGame::mapEditor, .canDoAnyPlayerAction = false}, mapEditor},
        {{.canDoAnyPlayerAction = false}, ignored},
        {{.pointerOverInterface = true}, ignored},
        {{.interfaceHasFocus = true, .currentTypeOfGame = TypeOfGame::mapEditor}, ignored},
        {{.cameraDragged = true}, ignored},
        {{.actionMenuOpen = true}, ignored},
        {{.actionMenuOpen = true, .currentTypeOfGame = TypeOfGame::mapEditor}, ignored},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(ClickOnCell(cases[i].pointer), cases[i].target) << "case " << i;
    }
}

}  // namespace
}  // namespace hexfront
