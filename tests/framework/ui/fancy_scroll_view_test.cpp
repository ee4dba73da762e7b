/*
 * Checks how a scroll position turns into visible cells, first for the plain view on a 0 to 1
 * axis, then for the rectangle variant measured in viewport units. Test cells record the item and
 * position handed to them, and the test views collect those records from the pool into maps keyed
 * by item. The plain view is moved directly through its position, while the rectangle is moved
 * through the Scroller on its own object. In both, UpdateContents has to come before positions are
 * read, as it supplies the items.
 */
#include "framework/ui/fancy_scroll_view.h"
#include "framework/ui/fancy_scroll_rect.h"
#include "framework/ui/fancy_scroll_rect_cell.h"
#include "framework/ui/scroller.h"
#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Kivomar::Framework::FancyScrollRect;
using Kivomar::Framework::FancyScrollRectCell;
using Kivomar::Framework::FancyScrollView;
using Kivomar::Framework::FancyScrollViewCell;
using Kivomar::Framework::Scroller;

// Records what the view hands to a cell. The position starts at -1, off the axis, so a cell that
// was never placed stands out.
struct NumberCell : FancyScrollViewCell<int> {
    int contentUpdates = 0;
    int shown = 0;
    float position = -1;
    void UpdateContent(const int& item) override {
        ++contentUpdates;
        shown = item;
    }
    void UpdatePosition(float p) override { position = p; }
};

struct NumberView : FancyScrollView<int> {
    engine::Prefab prefab{"Cell", [](engine::GameObject& o) { o.AddComponent<NumberCell>(); }};
    const engine::Prefab& CellPrefab() const override { return prefab; }
    using FancyScrollView::Refresh;
    using FancyScrollView::UpdateContents;
    // Opens the view's position update to the tests, which have no scroller here.
    void MoveTo(float position) { UpdatePosition(position); }

    // Item → axis position of the visible cells.
    std::map<int, float> Shown() {
        std::map<int, float> shown;
        // Hidden cells may still hold an old item, so only visible ones count. The map is keyed by
        // item value, so test lists need distinct values or cells would overwrite each other.
        for (size_t slot = 0; slot < PoolSize(); ++slot) {
            // The cast holds because the prefab above puts a NumberCell on each cell object.
            auto* cell = static_cast<NumberCell*>(PooledCell(slot));
            if (cell->IsVisible()) shown[cell->shown] = cell->position;
        }
        return shown;
    }
    // Counts hidden cells as well, so an update isn't lost from the total when its cell scrolls
    // out of view.
    int ContentUpdates() {
        int total = 0;
        for (size_t slot = 0; slot < PoolSize(); ++slot)
            total += static_cast<NumberCell*>(PooledCell(slot))->contentUpdates;
        return total;
    }
};

class FancyScrollViewTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    // Must stay below `engine`: members are initialised in declaration order, and this initialiser
    // already uses it.
    NumberView& view = engine.CreateGameObject("View").AddComponent<NumberView>();
};

TEST_F(FancyScrollViewTest, PositionZeroShowsTheFirstItemsFromTheAxisMiddleAndHidesTheRest) {
    view.UpdateContents({10, 11, 12, 13, 14});
    EXPECT_EQ(view.PoolSize(), 5u);  // 0.1 + 5 × 0.2 covers the axis
    // Item i stands at 0.5 + (i - position) × 0.2. Item 13 would be at 1.1, past the end of the
    // axis, so three items show although the pool has five cells.
    const std::map<int, float> shown = view.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown.at(10), 0.5f);
    EXPECT_FLOAT_EQ(shown.at(11), 0.7f);
    EXPECT_FLOAT_EQ(shown.at(12), 0.9f);
}

TEST_F(FancyScrollViewTest, ScrollingRebuildsOnlyTheCellsThatShowANewItem) {
    view.UpdateContents({10, 11, 12, 13, 14});
    // Only the three visible cells were filled; the two spare ones got no content.
    ASSERT_EQ(view.ContentUpdates(), 3);
    view.MoveTo(1);  // items 10-13 at 0.3-0.9: only 13 is new
    EXPECT_EQ(view.ContentUpdates(), 4);
    EXPECT_FLOAT_EQ(view.Shown().at(10), 0.3f);
    // Item 10 moves to 0.29 and item 13 to 0.89, while item 14 would be at 1.09, so the visible
    // set doesn't change.
    view.MoveTo(1.05f);  // the same items, moved
    EXPECT_EQ(view.ContentUpdates(), 4);
    // Four cells are visible, so the count goes from 4 to 8.
    view.Refresh();  // forced: every visible cell again
    EXPECT_EQ(view.ContentUpdates(), 8);
}

TEST_F(FancyScrollViewTest, ThePoolGrowsForADenserAxisAndNeverShrinks) {
    view.UpdateContents({1, 2, 3});
    // Cells 0.1 apart need 10 to cover the axis; at 0.25 four would do, yet the ten are kept.
    view.cellInterval = 0.1f;
    view.MoveTo(0);
    EXPECT_EQ(view.PoolSize(), 10u);
    view.cellInterval = 0.25f;
    view.MoveTo(0);
    EXPECT_EQ(view.PoolSize(), 10u);
}

TEST_F(FancyScrollViewTest, AnEmptyListHidesEveryCell) {
    view.UpdateContents({});
    // The pool is built even with no items; its cells simply stay hidden.
    EXPECT_GT(view.PoolSize(), 0u);
    EXPECT_TRUE(view.Shown().empty());
}

TEST_F(FancyScrollViewTest, LoopingWrapsTheItemsAroundBothEnds) {
    // Set before UpdateContents so that the first layout already wraps. The slots at 0.1 and 0.3
    // ask for items -2 and -1, which become indices 3 and 4 of the five, that is 13 and 14.
    view.loop = true;
    view.UpdateContents({10, 11, 12, 13, 14});
    const std::map<int, float> shown = view.Shown();
    EXPECT_FLOAT_EQ(shown.at(13), 0.1f);
    EXPECT_FLOAT_EQ(shown.at(14), 0.3f);
    EXPECT_FLOAT_EQ(shown.at(10), 0.5f);
}

// A scroll rectangle of rows 100 long in a viewport 300 long (plus its scroller).
struct NumberRow : FancyScrollRectCell<int> {
    int shown = 0;
    float offset = 0;
    void UpdateContent(const int& item) override { shown = item; }
    using FancyScrollRectCell::UpdatePosition;
    // Keeps only the second argument, the offset from the viewport's centre, since the tests check
    // distances rather than axis positions.
    void UpdatePosition(float, float viewportPosition) override { offset = viewportPosition; }
};

// The rectangle counterpart of NumberView, with a row length in viewport units instead of an
// interval on the axis.
struct NumberRect : FancyScrollRect<int> {
    engine::Prefab prefab{"Row", [](engine::GameObject& o) { o.AddComponent<NumberRow>(); }};
    const engine::Prefab& CellPrefab() const override { return prefab; }
    float CellSize() const override { return 100; }
    using FancyScrollRect::UpdateContents;

    std::map<int, float> Offsets() {
        std::map<int, float> shown;
        for (size_t slot = 0; slot < PoolSize(); ++slot) {
            auto* row = static_cast<NumberRow*>(PooledCell(slot));
            if (row->IsVisible()) shown[row->shown] = row->offset;
        }
        return shown;
    }
};

class FancyScrollRectTest : public ::testing::Test {
  protected:
    // The rectangle is added last, to an object whose scroller already has its viewport and
    // scrollbar. Nothing passes the scroller to it, so sharing the object is what links the two.
    FancyScrollRectTest() {
        engine::GameObject& object = engine.CreateGameObject("List");
        auto& viewport = object.AddComponent<engine::ui::RectTransform>();
        viewport.SetSizeDelta({200, 300});
        scroller = &object.AddComponent<Scroller>();
        scroller->viewport = &viewport;
        engine::GameObject& bar = engine.CreateGameObject("Scrollbar");
        bar.AddComponent<engine::ui::RectTransform>();
        scroller->scrollbar = &bar.AddComponent<engine::ui::Scrollbar>();
        rect = &object.AddComponent<NumberRect>();
    }

    engine::Engine engine;
    Scroller* scroller = nullptr;
    NumberRect* rect = nullptr;
};

TEST_F(FancyScrollRectTest, RowsStandTopToBottomAndTheScrollerMovesThem) {
    rect->UpdateContents({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The scroll size is 300 + 100: rows at +150, +50, -50, -150 of the viewport's centre.
    std::map<int, float> offsets = rect->Offsets();
    // Three rows of 100 fill the 300 of the viewport, so their centres lie at 100, 0 and -100,
    // with positive values upwards.
    EXPECT_FLOAT_EQ(offsets.at(0), 100);
    EXPECT_FLOAT_EQ(offsets.at(1), 0);
    EXPECT_FLOAT_EQ(offsets.at(2), -100);
    // Row 4 would be at 100 - 4 × 100 = -300, well outside the viewport's -150 to 150.
    EXPECT_EQ(offsets.count(4), 0u);
    // Scroller positions run over item indices, 0 to 9, though only seven rows are out of view.
    // Position 9 therefore puts row 9 at the bottom, not at the top.
    scroller->SetPosition(9);  // the scroller's end shows the last rows
    offsets = rect->Offsets();
    EXPECT_FLOAT_EQ(offsets.at(9), -100);
    EXPECT_FLOAT_EQ(offsets.at(7), 100);
    EXPECT_EQ(scroller->totalCount(), 10);
    EXPECT_TRUE(scroller->draggable);
    EXPECT_FLOAT_EQ(scroller->scrollbar->size(), 0.3f);  // 3 of 10 rows in view
}

TEST_F(FancyScrollRectTest, ASecondUpdateContentsLeavesTheRowsAsTheyAre) {
    rect->UpdateContents({0, 1, 2, 3});
    // The second list is dropped whole: items, rows and the scroller's count all stay with the
    // first four.
    rect->UpdateContents({7, 8});
    EXPECT_EQ(rect->ItemsSource(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(rect->Offsets().count(7), 0u);
    EXPECT_EQ(scroller->totalCount(), 4);
}

TEST_F(FancyScrollRectTest, AListThatFitsItsViewportCannotBeDraggedAndHidesItsScrollbar) {
    // Two rows take 200 of the 300, so there is nothing to scroll.
    rect->UpdateContents({0, 1});
    EXPECT_FALSE(scroller->draggable);
    EXPECT_FALSE(scroller->scrollbar->gameObject().activeSelf());
    // Even a position set from code must not shift a list that fits.
    scroller->SetPosition(1);
    EXPECT_FLOAT_EQ(rect->Offsets().at(0), 100);  // it stays at its head
}

TEST_F(FancyScrollRectTest, TurningLoopingOnIsRefused) {
    // Created before OnValidate, as it has to be listening when the error is logged.
    engine::LogCapture log;
    rect->loop = true;
    // Called by hand, since setting the field alone triggers no check.
    rect->OnValidate();
    EXPECT_FALSE(rect->loop);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Loop is currently not supported in FancyScrollRect."));
}

}  // namespace
