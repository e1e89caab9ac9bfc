#pragma once

#include <string_view>

class Node;

/// The only screen of a game that could not start: the reason, and a way out.
void BuildStartupFailure(Node& root, std::string_view reason);
