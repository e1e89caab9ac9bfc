#pragma once

#include "engine/scene/arranger.h"

// Layouts place the active children of their node, in order, from the top left. How a child takes part is set on the
// child's node: `SetWidth`, `SetHeight`, `SetFlex`, `SetMinSize`, `SetIgnoresLayout`.

struct StackOptions {
    float spacing = 0;
    Insets padding{};
    /// Where the children sit when they do not fill the node.
    Align align = Align::TopLeft;
    /// Children with no size of their own across the stack span it; off, they are as large as their content.
    bool stretch = true;
    /// Children with no size of their own along the stack share it equally, as if their flex were 1.
    bool equal = false;
};

/// Children one after another. Each is as long as it was told to be, else as its flex or its content makes it.
class StackLayout : public Arranger {
public:
    StackLayout(Axis along, const StackOptions& stackOptions);

    const StackOptions& Options() const { return options; }
    void SetOptions(const StackOptions& value);

    std::optional<float> Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    float FlexOf(const Node& child) const;
    float LengthOf(const Node& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    StackOptions options;
};

/// `node.Add<RowLayout>(12)`, or `node.Add<RowLayout>(StackOptions{.spacing = 12, .equal = true})`.
class RowLayout final : public StackLayout {
public:
    explicit RowLayout(const StackOptions& stackOptions) : StackLayout(Axis::X, stackOptions) {}
    explicit RowLayout(float spacing = 0, Insets padding = {}) : RowLayout(StackOptions{spacing, padding}) {}

private:
    std::unique_ptr<Component> Copy() const override;
};

class ColumnLayout final : public StackLayout {
public:
    explicit ColumnLayout(const StackOptions& stackOptions) : StackLayout(Axis::Y, stackOptions) {}
    explicit ColumnLayout(float spacing = 0, Insets padding = {}) : ColumnLayout(StackOptions{spacing, padding}) {}

private:
    std::unique_ptr<Component> Copy() const override;
};

struct GridOptions {
    /// 0: as many cells as fit the width.
    int columns = 0;
    /// A width of 0 shares the node's width among the columns; a height of 0 makes the cells square.
    Vec2 cell{};
    Vec2 spacing{};
    Insets padding{};
    Align align = Align::TopLeft;
};

/// Children in cells of one size, row by row.
class GridLayout final : public Arranger {
public:
    explicit GridLayout(const GridOptions& gridOptions) : Arranger(Scope::Children), options(gridOptions) {}

    const GridOptions& Options() const { return options; }
    void SetOptions(const GridOptions& value);

    std::optional<float> Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    std::unique_ptr<Component> Copy() const override;
    int ColumnCount() const;
    Vec2 CellSize() const;
    float Extent(Axis axis, int cellCount) const;

    GridOptions options;
};

enum class Fit { Height, Width, Both };

/// Makes its node as large as its content (a text, a row, a column, a grid), plus `extra`.
class SizeFitter final : public Arranger {
public:
    explicit SizeFitter(Fit fitted = Fit::Height, float extraLength = 0)
        : Arranger(Scope::Self), fit(fitted), extra(extraLength) {}

    void Arrange(Axis axis) override;

private:
    std::unique_ptr<Component> Copy() const override;

    Fit fit;
    float extra;
};

/// Keeps its node at a ratio of width to height.
class AspectFitter final : public Arranger {
public:
    /// `Contain` and `Cover` size it by its parent; where it is larger or smaller, its pivot says which part lines up.
    enum class Mode { Contain, Cover, HeightFromWidth };

    explicit AspectFitter(Mode fitMode, float widthOverHeight = 1)
        : Arranger(Scope::Self), mode(fitMode), ratio(widthOverHeight) {}

    void SetRatio(float widthOverHeight);
    float Ratio() const { return ratio; }

    std::optional<float> Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    std::unique_ptr<Component> Copy() const override;

    Mode mode;
    float ratio;
};
