/*
 * Keeps the tree of nodes, in which each parent owns its children. Nodes enter it through `Attach`
 * and leave through `Detach`; what is shown is then worked out again by `RefreshShown`, which
 * changes the flags of a whole subtree before it syncs the components and so runs their hooks.
 * Since hooks may change the tree, methods bring it into a consistent state first and check again
 * afterwards. Destroyed nodes are handed to the scene and not freed on the spot.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/clone_map.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_view.h"

Node::Node(Scene& owner, std::string_view nodeName) : scene(owner), name(nodeName) {}

Node::~Node() = default;

Node& Node::SetName(std::string_view value) {
    name = value;
    return *this;
}

// The root's name is left out: B under A under the root gives "A/B", which is what `Find` on the
// root takes.
std::string Node::Path() const { return parent && parent != scene.root.get() ? parent->Path() + '/' + name : name; }

Node& Node::AddChild(std::string_view childName) { return Attach(std::unique_ptr<Node>(new Node(scene, childName))); }

Node& Node::EnsureChild(std::string_view childName) {
    Node* found = Find(childName);
    return found ? *found : AddChild(childName);
}

// A snapshot, so that the caller may add or remove children while walking it.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

Node& Node::Attach(std::unique_ptr<Node> child) {
    Node& attached = *children.emplace_back(std::move(child));
    attached.parent = this;
    attached.RefreshSize();
    attached.InvalidateParentLayout();
    InvalidatePaint();
    // Last, because it runs hooks, and these should find the node with its parent and size in
    // place.
    attached.RefreshShown();
    return attached;
}

// Needs a parent, and invalidates through it while the link still exists. It leaves `shown` alone
// and runs no hooks: the caller must follow with `Attach` or `RefreshShown`.
std::unique_ptr<Node> Node::Detach() {
    InvalidateParentLayout();
    parent->InvalidatePaint();
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

Node& Node::SetParent(Node& newParent) {
    // Moving a node under itself or a descendant would make a cycle that nothing owns. The root,
    // having no parent, cannot move either.
    if (!parent || newParent.IsWithin(*this)) throw std::logic_error(name + " cannot move under " + newParent.Path());
    // A shown node that moves under a shown parent keeps its flag, so its components are not
    // disabled and enabled again.
    return newParent.Attach(Detach());
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    // From the back, where things are mostly raised to and removed from.
    int index = parent->ChildCount() - 1;
    while (siblings[index].get() != this) --index;
    return index;
}

Node& Node::SetSiblingIndex(int index) {
    if (!parent) return *this;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return *this;
    // Rotating keeps the order of the others: in a, b, c, d, moving b to index 3 gives a, c, d, b.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    InvalidateParentLayout();
    InvalidatePaint();
    return *this;
}

Node& Node::BringToFront() { return parent ? SetSiblingIndex(parent->ChildCount() - 1) : *this; }

Node& Node::Clone(Node& newParent, std::string_view cloneName) const {
    CloneMap copies;
    std::unique_ptr<Node> clone = CopyTree(copies);
    clone->name = cloneName;
    // Waits until the whole tree is copied, as a reference may point to a node that is copied
    // later, and comes before `Attach`, whose hooks need the new references.
    for (Component* component : clone->AllBelow<Component>()) component->Relink(copies);
    return newParent.Attach(std::move(clone));
}

std::unique_ptr<Node> Node::CopyTree(CloneMap& copies) const {
    std::unique_ptr<Node> copy(new Node(scene, name));
    copies.Add(*this, *copy);
    // `shown` is not among the copied fields: the copy has no parent yet, and the final `Attach`
    // works it out.
    copy->box = box;
    copy->size = size;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->alpha = alpha;
    copy->sortOrder = sortOrder;
    copy->hints = hints;
    copy->active = active;
    copy->blocksPointer = blocksPointer;
    copy->clipsChildren = clipsChildren;
    for (const auto& component : components) {
        if (std::unique_ptr<Component> twin = component->Copy()) {
            copies.Add(*component, *twin);
            copy->Adopt(twin.release());
        }
    }
    for (const auto& child : children) copy->Attach(child->CopyTree(copies));
    return copy;
}

void Node::Destroy() {
    if (!parent) return;
    // Hidden first, so that OnDisable still finds itself in the tree. That hook may destroy or show the node again.
    SetActive(false);
    // Without a parent now, the node was destroyed by its own hook, and detaching it again would
    // go through a null parent.
    if (!parent) return;
    // The scene takes ownership, so a hook that destroys its own node goes on running on a live
    // object.
    scene.destroyed.push_back(Detach());
    // If a hook made the node active again, it is still marked as shown; having no parent now, it
    // is hidden here.
    RefreshShown();
}

void Node::DestroyChildren() {
    // Back to front, which `SiblingIndex` finds fastest. A child that a sibling's hook has already
    // destroyed has no parent and is passed over.
    const std::vector<Node*> doomed = Children();
    std::for_each(doomed.rbegin(), doomed.rend(), [](Node* child) { child->Destroy(); });
}

void Node::NotifyDestroyed() {
    for (Component* component : AllBelow<Component>()) {
        // Clearing the flag as it is read gives `OnDestroy` at most once, and only after an
        // `OnCreate`.
        if (std::exchange(component->created, false)) Guarded(component->node, [&] { component->OnDestroy(); });
    }
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // A dead end does not stop the search: for "A/B" with two children named A, the second is
        // tried if the first has no B.
        if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Depth first: a match deep inside the first child wins over a second child that bears the name
// itself.
Node* Node::FindDeep(std::string_view wanted) const {
    for (const auto& child : children) {
        if (Node* found = child->name == wanted ? child.get() : child->FindDeep(wanted)) return found;
    }
    return nullptr;
}

void Node::Adopt(Component* component) {
    // Owned before the list grows, so that a list that cannot grow for want of memory frees it.
    std::unique_ptr<Component> owned(component);
    components.push_back(std::move(owned));
    // Set before the calls below, since `Sync` reads the node without a null check.
    component->node = this;
    component->Attached();
    InvalidateLayout();
    InvalidatePaint();
    component->Sync();
}

Node& Node::SetActive(bool value) {
    if (active == value) return *this;
    active = value;
    InvalidateParentLayout();
    RefreshShown();
    return *this;
}

void Node::RefreshShown() {
    // The whole tree changes before any hook runs, so that a hook sees its children as they will be.
    std::vector<Component*> affected;
    SpreadShown(affected);
    // `Sync` goes by the state at the time of its call, so if an earlier hook hides the node
    // again, the later components follow that.
    for (Component* component : affected) component->Sync();
}

void Node::SpreadShown(std::vector<Component*>& affected) {
    const bool isRoot = this == scene.root.get();
    if (!isRoot) {
        // While the scene is building, hidden nodes stay hidden, though shown ones can still be
        // hidden.
        const bool heldBack = scene.building && !shown;
        // An unchanged node ends the descent, as what lies below depends on it. The root is
        // exempt, so a refresh from there checks its children again.
        if (shown == (active && parent && parent->shown && !heldBack)) return;
        shown = !shown;
        scene.view->Invalidate();
    }
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadShown(affected);
}

// Repaints only on a real change. `SetAlpha` clamps first, so 1.5 on a node at 1 costs nothing.
template <class T>
Node& Node::SetLook(T& field, const T& value) {
    if (field != value) InvalidatePaint();
    field = value;
    return *this;
}

Node& Node::SetAlpha(float value) { return SetLook(alpha, std::clamp(value, 0.0f, 1.0f)); }
Node& Node::SetBlocksPointer(bool value) { return SetLook(blocksPointer, value); }
Node& Node::SetClipsChildren(bool value) { return SetLook(clipsChildren, value); }
Node& Node::SetSortOrder(std::optional<int> value) { return SetLook(sortOrder, value); }
Node& Node::SetScale(Vec2 value) { return SetLook(scale, value); }
Node& Node::SetRotation(float degrees) { return SetLook(rotation, degrees); }

void Node::InvalidatePaint() const {
    if (shown) scene.view->Invalidate();
}
