/*
 * Places the children of a node in a row, column or grid, and sizes a node to its content or to a
 * ratio. `Measure` reports the length wanted on one axis, and `Arrange` then hands slots to the
 * children or resizes the node itself. Heights in the grid and in `AspectFitter` can follow from
 * the current width, so X has to be settled before Y. Stacks and grids pass over inactive and
 * ignored children both when measuring and when arranging, so these leave no gap.
 */
#include "engine/widgets/layouts.h"

#include "base/numbers.h"
#include "engine/scene/node.h"

namespace {

std::vector<Node*> ArrangedChildren(const Node& node) {
    std::vector<Node*> children = node.Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActive() || child->Hints().ignored; });
    return children;
}

// Three children 10 apart have gaps of 20 in all. The test also keeps the unsigned `count - 1`
// from wrapping round at 0.
float Gaps(float spacing, size_t count) { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

/// From the left or top edge to content that leaves `spare` room inside the padding.
float StartOf(Axis axis, const Insets& padding, Align align, float spare) {
    const Vec2 anchor = AnchorOf(align);
    // Anchors count upwards but slots start from the top, hence `1 - anchor.y`. `spare` may be
    // negative: at -20, centred content begins 10 before the padding and overhangs equally at both
    // ends.
    return axis == Axis::X ? padding.left + spare * anchor.x : padding.top + spare * (1 - anchor.y);
}

}  // namespace

StackLayout::StackLayout(Axis along, const StackOptions& stackOptions)
    : Arranger(Scope::Children), direction(along), options(stackOptions) {}

void StackLayout::SetOptions(const StackOptions& value) {
    options = value;
    Invalidate();
}

float StackLayout::FlexOf(const Node& child) const {
    // A flex of its own wins even over a fixed length; `equal` gives a share only to children
    // without one.
    if (child.Hints().flex > 0) return child.Hints().flex;
    return options.equal && !child.Hints().Fixed(direction) ? 1 : 0;
}

float StackLayout::LengthOf(const Node& child, Axis axis) const {
    const std::optional<float> fixed = child.Hints().Fixed(axis);
    // The minimum holds against a fixed length too: fixed at 40 with a minimum of 60 gives 60.
    return std::max(fixed ? *fixed : child.ContentSize(axis), child.Hints().minSize[axis]);
}

std::optional<float> StackLayout::Measure(Axis axis) const {
    const std::vector<Node*> children = ArrangedChildren(GetNode());
    float length = axis == direction ? Gaps(options.spacing, children.size()) : 0;
    for (const Node* child : children) {
        // Lengths add up along the stack, and the longest child decides across it. A flexible
        // child counts with its full length here, though `ArrangeAlong` starts it from its
        // minimum.
        length = axis == direction ? length + LengthOf(*child, axis) : std::max(length, LengthOf(*child, axis));
    }
    return length + options.padding.Sum(axis);
}

void StackLayout::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void StackLayout::ArrangeAlong() {
    struct Slot {
        Node* child;
        float flex;
        float length;
        /// How much of its length it can give up: a text in a row that is too full wraps.
        float give;
    };
    std::vector<Slot> slots;
    float spare = GetNode().Size()[direction] - options.padding.Sum(direction);
    float allFlex = 0, allGive = 0;
    for (Node* child : ArrangedChildren(GetNode())) {
        const float flex = FlexOf(*child);
        const float least = child->Hints().minSize[direction];
        // Flexible children start from their minimum and grow from there, so their content does
        // not affect their share.
        const float length = flex > 0 ? least : LengthOf(*child, direction);
        // Never negative, as `LengthOf` is at least the minimum. Flexible children give nothing,
        // being at their minimum already.
        const float give = direction == Axis::X && !child->Hints().width ? length - least : 0;
        slots.push_back({child, flex, length, give});
        spare -= length;
        allFlex += flex;
        allGive += give;
    }
    spare -= Gaps(options.spacing, slots.size());

    // With 200 to spare and flexes of 1 and 3, growth is 50, which adds 50 and 150.
    const float growth = spare > 0 && allFlex > 0 ? spare / allFlex : 0;
    // If two texts of 80 and 60 can each give 60 and 40 is lacking, squeeze is a third and they
    // become 60 and 40. The cap at 1 stops every child at its minimum, and what still lacks
    // overflows.
    const float squeeze = spare < 0 && allGive > 0 ? std::min(-spare / allGive, 1.0f) : 0;
    // Only room that neither growth nor squeeze has used up is left for the alignment.
    float start = StartOf(direction, options.padding, options.align, spare - growth * allFlex + squeeze * allGive);
    for (const Slot& slot : slots) {
        const float length = slot.length + slot.flex * growth - slot.give * squeeze;
        slot.child->SetSlot(direction, start, length);
        start += length + options.spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis) {
    const float room = std::max(GetNode().Size()[axis] - options.padding.Sum(axis), 0.0f);
    for (Node* child : ArrangedChildren(GetNode())) {
        float length = room;
        if (child->Hints().Fixed(axis)) {
            // Only a fixed length may exceed the room; other children are held to it, even below
            // their minimum.
            length = LengthOf(*child, axis);
        } else if (!options.stretch) {
            length = std::min(LengthOf(*child, axis), room);
        }
        child->SetSlot(axis, StartOf(axis, options.padding, options.align, room - length), length);
    }
}

std::unique_ptr<Component> RowLayout::Copy() const { return std::make_unique<RowLayout>(*this); }

std::unique_ptr<Component> ColumnLayout::Copy() const { return std::make_unique<ColumnLayout>(*this); }

void GridLayout::SetOptions(const GridOptions& value) {
    options = value;
    Invalidate();
}

int GridLayout::ColumnCount() const {
    if (options.columns > 0 || options.cell.x <= 0) return std::max(options.columns, 1);
    const float room = GetNode().Width() - options.padding.Sum(Axis::X) + options.spacing.x;
    // One spacing was added to the room because the last column has no gap after it: cells of 100
    // spaced by 10 in 320 give 330 / 110 = 3. The small addend keeps a rounding error from losing
    // a column that just fits.
    return std::max(FloorToInt(room / (options.cell.x + options.spacing.x) + 0.001f), 1);
}

Vec2 GridLayout::CellSize() const {
    const int columns = ColumnCount();
    const float room = GetNode().Width() - options.padding.Sum(Axis::X) - Gaps(options.spacing.x, columns);
    // Without a set width the columns share the room, and without a set height the cells are
    // square.
    const float width = options.cell.x > 0 ? options.cell.x : room / static_cast<float>(columns);
    return {width, options.cell.y > 0 ? options.cell.y : width};
}

float GridLayout::Extent(Axis axis, int cellCount) const {
    const int columns = ColumnCount();
    // Columns that no cell reaches are not counted, so a short single row is aligned by its real
    // width. Rows round up: 7 cells in 3 columns take (7 + 2) / 3 = 3.
    const int count = axis == Axis::X ? std::min(cellCount, columns) : (cellCount + columns - 1) / columns;
    return CellSize()[axis] * static_cast<float>(count) + Gaps(options.spacing[axis], count) +
           options.padding.Sum(axis);
}

std::optional<float> GridLayout::Measure(Axis axis) const {
    // Otherwise the cells follow from the width, not the width from the cells.
    if (axis == Axis::X && (options.columns <= 0 || options.cell.x <= 0)) return std::nullopt;
    return Extent(axis, static_cast<int>(ArrangedChildren(GetNode()).size()));
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Node*> cells = ArrangedChildren(GetNode());
    const int count = static_cast<int>(cells.size());
    const int columns = ColumnCount();
    const float length = CellSize()[axis];
    const float start = StartOf(axis, options.padding, options.align, GetNode().Size()[axis] - Extent(axis, count));
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row: with 3 columns, cell 4 is in column 1 of row 1, counting from 0.
        const int place = axis == Axis::X ? i % columns : i / columns;
        cells[i]->SetSlot(axis, start + static_cast<float>(place) * (length + options.spacing[axis]), length);
    }
}

std::unique_ptr<Component> GridLayout::Copy() const { return std::make_unique<GridLayout>(*this); }

void SizeFitter::Arrange(Axis axis) {
    if (fit != Fit::Both && fit != (axis == Axis::X ? Fit::Width : Fit::Height)) return;
    Node& fitted = GetNode();
    // `extra` is added before the minimum is applied: content of 90 with 8 extra and a minimum of
    // 120 gives 120.
    fitted.Resize(axis, std::max(fitted.ContentSize(axis) + extra, fitted.Hints().minSize[axis]));
}

std::unique_ptr<Component> SizeFitter::Copy() const { return std::make_unique<SizeFitter>(*this); }

void AspectFitter::SetRatio(float widthOverHeight) {
    if (std::exchange(ratio, widthOverHeight) != widthOverHeight) Invalidate();
}

std::optional<float> AspectFitter::Measure(Axis axis) const {
    // A ratio of 0 or less switches the fitter off here and in `Arrange`, which also guards the
    // divisions.
    if (mode != Mode::HeightFromWidth || axis != Axis::Y || ratio <= 0) return std::nullopt;
    return GetNode().Width() / ratio;
}

void AspectFitter::Arrange(Axis axis) {
    Node& fitted = GetNode();
    if (ratio <= 0 || !fitted.Parent()) return;
    // This mode waits for Y, as it needs the final width; the others set both axes in either call.
    if (mode == Mode::HeightFromWidth) {
        if (axis == Axis::Y) fitted.Resize(axis, fitted.Width() / ratio);
        return;
    }
    const Vec2 room = fitted.Parent()->Size();
    // In a parent of 400 by 300, a ratio of 2 gives heights of 300 and 200 to choose from: `Cover`
    // takes 600 by 300, otherwise it is 400 by 200.
    const float height = mode == Mode::Cover ? std::max(room.y, room.x / ratio) : std::min(room.y, room.x / ratio);
    // Stretched anchors, so that any change of the parent's size resizes this node and brings it back here.
    fitted.SetAnchors({0, 0}, {1, 1}).SetPosition({}).SetSizeDelta(Vec2{height * ratio, height} - room);
}

std::unique_ptr<Component> AspectFitter::Copy() const { return std::make_unique<AspectFitter>(*this); }
