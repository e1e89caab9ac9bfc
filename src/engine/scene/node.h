#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

class Scene;

/// A named rectangle in the scene's tree. It owns its children, which are drawn over it in order, and its components.
///
///     Node& card = parent.AddChild("Card").Place(0.1f, 0.2f, 0.9f, 0.8f);
///     card.Add<Image>("Art/Panel");
///     card.AddChild("Title").DockTop(90).Add<Text>("灵泉", 40, ink);
class Node final : public Tracked {
public:
    ~Node() override;

    // ---- The tree

    const std::string& Name() const { return name; }
    Node& SetName(std::string_view value);
    /// The names from the top down, joined by '/'.
    std::string Path() const;
    /// Null for the scene's root and for a destroyed node.
    Node* Parent() const { return parent; }
    /// A new, active last child that fills this node.
    Node& AddChild(std::string_view childName);
    /// The child of that name, added if there is none.
    Node& EnsureChild(std::string_view childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    /// A snapshot, so the loop over it may add, move and destroy.
    std::vector<Node*> Children() const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;
    /// Becomes the last child of `newParent`, keeping its anchors and offsets.
    Node& SetParent(Node& newParent);
    int SiblingIndex() const;
    Node& SetSiblingIndex(int index);
    Node& BringToFront();
    Node& SendToBack() { return SetSiblingIndex(0); }
    /// A copy of this node and all below it, as the last child of `newParent`. Widgets are copied, without their
    /// listeners; the game's own behaviours are not.
    Node& Clone(Node& newParent, std::string_view cloneName) const;
    /// Hides the node and takes it out of the tree now. It is freed, and `Ref`s to it turn null, when the frame ends.
    void Destroy();
    void DestroyChildren();

    // ---- Finding. Inactive nodes are found too; a miss is null.

    /// By a path of child names, such as "Card/Close".
    Node* Find(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const {
        Node* found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }
    /// The first node of that name at any depth below, in drawing order.
    Node* FindDeep(std::string_view wanted) const;
    /// The first `T` on this node or below it.
    template <class T>
    T* FirstBelow() const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : children)
            if (T* found = child->FirstBelow<T>()) return found;
        return nullptr;
    }
    /// Every `T` on this node and below it.
    template <class T>
    std::vector<T*> AllBelow() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// The nearest `T` on this node or above it.
    template <class T>
    T* FirstAbove() const {
        for (const Node* node = this; node; node = node->parent)
            if (T* found = node->Get<T>()) return found;
        return nullptr;
    }

    // ---- Components

    /// Makes a `T` from `args`. On a shown node its `OnCreate` and `OnEnable` run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = ComponentAs<T>(component.get())) return found;
        return nullptr;
    }
    /// The node's `T`, added if it has none.
    template <class T, class... Args>
    T& Ensure(Args&&... args) {
        T* found = Get<T>();
        return found ? *found : Add<T>(std::forward<Args>(args)...);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // ---- Showing

    Node& SetActive(bool value);
    /// The node's own switch.
    bool IsActive() const { return active; }
    /// Active, and so is every ancestor. Nothing is shown while the scene is still being built.
    bool IsShown() const { return shown; }
    /// Fades the node with everything below it.
    Node& SetAlpha(float value);
    float Alpha() const { return alpha; }
    /// Off, the pointer passes through the node and everything below it.
    Node& SetBlocksPointer(bool value);
    bool BlocksPointer() const { return blocksPointer; }
    /// On, the node is a mask: what is below it is cut off at its rectangle.
    Node& SetClipsChildren(bool value);
    bool ClipsChildren() const { return clipsChildren; }
    /// Makes the node a layer of its own, outside any mask, drawn over all layers of a lower order. The root's is 0.
    Node& SetSortOrder(std::optional<int> value);
    std::optional<int> SortOrder() const { return sortOrder; }

    // ---- Placing. Anchors are fractions of the parent, the pivot a fraction of the node itself.

    /// Fills exactly this box of the parent.
    Node& Place(float minX, float minY, float maxX, float maxY);
    /// Fills the parent, less `insets`.
    Node& Fill(Insets insets = {});
    /// A fixed size, with its own `anchor` point `offset` away from the parent's.
    Node& PlaceAt(Vec2 anchor, Vec2 offset, Vec2 fixedSize);
    /// A strip along one edge of the parent. `margins` keep it off that edge and off the two beside it.
    Node& DockTop(float height, Insets margins = {});
    Node& DockBottom(float height, Insets margins = {});
    Node& DockLeft(float width, Insets margins = {});
    Node& DockRight(float width, Insets margins = {});

    /// These two keep `Position` and `SizeDelta`, so the rectangle moves.
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetPivot(Vec2 value);
    /// The pivot's distance from its place in the anchor box.
    Node& SetPosition(Vec2 value);
    /// The size beyond that of the anchor box.
    Node& SetSizeDelta(Vec2 value);
    /// The corners' distances from those of the anchor box.
    Node& SetOffsets(Vec2 min, Vec2 max);
    /// The real size, under the present anchors. A row or column keeps to a size that was given this way.
    Node& SetSize(Vec2 value);
    Node& SetWidth(float value);
    Node& SetHeight(float value);
    /// About the pivot; degrees anticlockwise.
    Node& SetScale(float value) { return SetScale(Vec2{value, value}); }
    Node& SetScale(Vec2 value);
    Node& SetRotation(float degrees);

    Vec2 AnchorMin() const { return box.anchorMin; }
    Vec2 AnchorMax() const { return box.anchorMax; }
    Vec2 Pivot() const { return box.pivot; }
    Vec2 Position() const { return box.position; }
    Vec2 SizeDelta() const { return box.sizeDelta; }
    Vec2 OffsetMin() const { return box.position - box.sizeDelta * box.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + box.sizeDelta; }
    /// Always current, except what a layout has yet to settle: see `LayoutNow`.
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    Vec2 Scale() const { return scale; }
    float Rotation() const { return rotation; }

    // ---- Spaces. Local space has its origin at the pivot; world space is the screen.

    Rect LocalRect() const { return Rect::At(-size * box.pivot, size); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Unapply(world); }
    /// The pivot on the screen.
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    /// The bounds of this node in the local space of `other`.
    Rect RectIn(const Node& other) const;
    Affine LocalToParent() const;
    Affine LocalToWorld() const;

    // ---- As a child of a row, column or grid

    /// Its share of the room that the other children leave; its own size along the row or column then does not count.
    Node& SetFlex(float share);
    Node& SetMinSize(Vec2 value);
    /// On, the node is placed by its anchors, as if its parent had no layout.
    Node& SetIgnoresLayout(bool value);
    /// Settles layouts now instead of before the next drawing, so that sizes can be read. Works while hidden too.
    void LayoutNow();

    // ---- For widgets and layouts

    struct LayoutHints {
        std::optional<float> width;
        std::optional<float> height;
        Vec2 minSize;
        float flex = 0;
        bool ignored = false;

        std::optional<float> Fixed(Axis axis) const { return axis == Axis::X ? width : height; }
    };
    const LayoutHints& Hints() const { return hints; }
    /// The largest size that one of its components would like.
    float ContentSize(Axis axis) const;
    /// Puts the node `start` from its parent's left or top edge.
    void SetSlot(Axis axis, float start, float length);
    /// Sets the real size without making it a wish that a row or column keeps to.
    void Resize(Axis axis, float length);
    /// What the node would like has changed.
    void InvalidateLayout();
    /// How the node looks has changed.
    void InvalidatePaint() const;

private:
    friend class Arranger;
    friend class LayoutQueue;
    friend class Scene;
    friend class SceneView;

    struct Box {
        Vec2 anchorMin{0, 0};
        Vec2 anchorMax{1, 1};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 position;
        Vec2 sizeDelta;

        bool operator==(const Box&) const = default;
    };

    Node(Scene& owner, std::string_view nodeName);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components)
            if (T* match = ComponentAs<T>(component.get())) found.push_back(match);
        for (const auto& child : children) child->Collect(found);
    }
    void Adopt(Component* component);
    Node& Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> CopyTree(CloneMap& copies) const;
    void RefreshShown();
    void SpreadShown(std::vector<Component*>& affected);
    void NotifyDestroyed();
    Node& SetBox(const Box& value);
    Node& Dock(Axis axis, float edge, float length, Insets margins);
    void RefreshSize();
    Node& SetFixedSize(std::optional<float> width, std::optional<float> height);
    void InvalidateParentLayout();
    template <class T>
    Node& SetLook(T& field, const T& value);

    Scene& scene;
    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Box box;
    Vec2 size;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    std::optional<int> sortOrder;
    LayoutHints hints;
    bool active = true;
    bool shown = false;
    bool blocksPointer = true;
    bool clipsChildren = false;
    bool hasArranger = false;
    bool arrangesChildren = false;
    bool layoutQueued = false;
};
