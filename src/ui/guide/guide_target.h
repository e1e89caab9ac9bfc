#pragma once

#include <string_view>

class Node;

/// The node at a guide step's path under `root`, or null. A path may leave levels out: a name that is no direct child
/// is looked for at any depth, where a shown node wins over a hidden one.
Node* FindGuideTarget(Node& root, std::string_view path);
