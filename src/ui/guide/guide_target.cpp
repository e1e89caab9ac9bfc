/*
 * Finds the node that a guide path names: the exact path if there is one, otherwise each segment
 * in turn at any depth below the last, preferring nodes that are shown.
 */
#include "ui/guide/guide_target.h"

#include "base/text.h"
#include "engine/scene/node.h"

namespace {

Node* FindPreferringShown(const Node& parent, std::string_view name) {
    Node* hidden = nullptr;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (child.Name() == name) {
            if (child.IsShown()) return &child;
            hidden = &child;
        }
        Node* deeper = FindPreferringShown(child, name);
        if (deeper && deeper->IsShown()) return deeper;
        if (!hidden) hidden = deeper;
    }
    return hidden;
}

}  // namespace

Node* FindGuideTarget(Node& root, std::string_view path) {
    if (IsBlank(path)) return nullptr;
    // An exact match wins even when hidden, so callers must test whether the result is shown.
    if (Node* exact = root.Find(path)) return exact;
    Node* node = &root;
    for (const auto& segment : Split(path, "/")) {
        const auto name = TrimView(segment);
        if (name.empty()) continue;
        Node* child = node->Find(name);
        node = child ? child : FindPreferringShown(*node, name);
        if (!node) break;
    }
    return node;
}
