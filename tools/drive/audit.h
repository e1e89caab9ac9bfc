#pragma once

#include <string>
#include <vector>

class GameSession;

/// Everything that is wrong with the screen as it is now, one finding to a line, each with its node's path: clipped or
/// overlapping text, text that reaches past the button or framed panel that holds it or lies on one of its corner
/// ornaments, a line that wraps between a label and its figure or after a separator, a paragraph that ends on a lone
/// letter, unreadable contrast, a missing picture or glyph, a button off the screen. Errors that were logged since the
/// previous audit are findings too. What is covered, or scrolled out of view, is not judged.
std::vector<std::string> Audit(GameSession& session);
