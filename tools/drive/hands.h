#pragma once

#include <string_view>

#include "engine/scene/geometry.h"

class GameSession;

/// Real input, through the game's own hit-testing. A target is a label or the end of a node's path; of several matches
/// the topmost that is not covered is taken, an exact label before a path before part of a label. It is scrolled into
/// view if need be. Failures throw DriveFailure.
namespace Hands {

void Tap(GameSession& session, std::string_view target);
/// Taps only if the target is there and uncovered, and says whether it did.
bool TryTap(GameSession& session, std::string_view target);
void TapAt(GameSession& session, Vec2 point);

/// By `distance` in design units, y pointing up. The finger rests before it lifts, so nothing glides on.
void Drag(GameSession& session, std::string_view target, Vec2 distance);
void DragFrom(GameSession& session, Vec2 point, Vec2 distance, bool fling);

/// Turns the wheel by `notches`, up positive, with the pointer over the target.
void Wheel(GameSession& session, std::string_view target, float notches);

/// Into the field that is being edited, or else into the only one on the screen.
void Type(GameSession& session, std::string_view text);

}  // namespace Hands
