#pragma once
// The recycling core of the list views (see scroll_view_math.h for the relations): a scroll
// position in items maps onto a pool of cells along a 0-1 axis. The view initialises on its
// first positioning; the pool grows to the cells that cover the axis and never shrinks; a
// cell's content is rebuilt only when its item changes, when it is shown again or on a forced
// refresh; otherwise scrolling only moves cells.

#include "framework/ui/cell_pool.h"
#include "framework/ui/fancy_scroll_view_cell.h"
#include "framework/ui/scroll_view_math.h"
#include "platform/di/type_name.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <cassert>
#include <memory>
#include <string>
#include <vector>

namespace Kivomar::Framework {

template <class TItemData, class TContext = FancyScrollViewNullContext>
class FancyScrollView : public engine::Component {
  public:
    using Cell = FancyScrollViewCell<TItemData, TContext>;

    // Scene settings.
    float cellInterval = 0.2f;  // between neighbouring cells on the axis
    float scrollOffset = 0.5f;  // axis position of the cell showing the current item
    bool loop = false;
    engine::Ref<engine::Transform> cellContainer;  // parent of the cells; the view's own without

    std::shared_ptr<TContext> Context = std::make_shared<TContext>();

    const std::vector<TItemData>& ItemsSource() const { return ItemsSource_; }
    float CurrentPosition() const { return currentPosition; }
    size_t PoolSize() const { return pool.size(); }
    // Null for a pooled cell destroyed by someone else.
    Cell* PooledCell(size_t slot) { return pool[slot].get(); }

  protected:
    // The template each cell is made from; it must carry a Cell component.
    virtual const engine::Prefab& CellPrefab() const = 0;

    virtual void Initialize() {}
    virtual void UpdateContents(std::vector<TItemData> items) {
        ItemsSource_ = std::move(items);
        Refresh();
    }
    virtual void Refresh() { UpdatePosition(currentPosition, true); }
    virtual void UpdatePosition(float position) { UpdatePosition(position, false); }

    float currentPosition = 0;

  private:
    void UpdatePosition(float position, bool forceRefresh);
    engine::Ref<Cell> MakeCell();
    void UpdateCells(FirstCell first, bool forceRefresh);

    std::vector<TItemData> ItemsSource_;
    CellPool<engine::Ref<Cell>> pool;
    bool initialized = false;
};

template <class TItemData, class TContext>
void FancyScrollView<TItemData, TContext>::UpdatePosition(float position, bool forceRefresh) {
    if (!initialized) {
        Initialize();
        initialized = true;
    }
    currentPosition = position;
    const FirstCell first = FirstCellFor(position, cellInterval, scrollOffset);
    pool.ResizeFor(first.firstPosition, cellInterval, [this] { return MakeCell(); });
    UpdateCells(first, forceRefresh);
}

template <class TItemData, class TContext>
engine::Ref<typename FancyScrollView<TItemData, TContext>::Cell>
FancyScrollView<TItemData, TContext>::MakeCell() {
    engine::Transform* parent = cellContainer ? cellContainer.get() : &transform();
    engine::GameObject& object = engine().Instantiate(CellPrefab(), parent);
    Cell* cell = object.GetComponent<Cell>();
    if (cell == nullptr) {
        engine::LogError("FancyScrollViewCell<" + engine::di::TypeName<TItemData>() + ", " +
                         engine::di::TypeName<TContext>() + "> component not found in " +
                         CellPrefab().name + ".");
        assert(false && "the cell template must carry the view's cell component");
        engine().Destroy(object);
        return {};
    }
    cell->SetupContext(Context);
    cell->SetVisible(false);
    return cell;
}

template <class TItemData, class TContext>
void FancyScrollView<TItemData, TContext>::UpdateCells(FirstCell first, bool forceRefresh) {
    const int itemCount = static_cast<int>(ItemsSource_.size());
    for (const CellSlot& slot : PlaceCells(first, pool.size(), cellInterval, itemCount, loop)) {
        Cell* cell = pool[static_cast<size_t>(slot.cell)].get();
        if (cell == nullptr) continue;
        if (!slot.visible) {
            cell->SetVisible(false);
            continue;
        }
        if (forceRefresh || cell->Index != slot.index || !cell->IsVisible()) {
            cell->Index = slot.index;
            cell->SetVisible(true);
            cell->UpdateContent(ItemsSource_[static_cast<size_t>(slot.index)]);
        }
        cell->UpdatePosition(slot.position);
    }
}

}  // namespace Kivomar::Framework
