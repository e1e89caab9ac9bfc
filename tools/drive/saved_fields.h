#pragma once

#include <string>
#include <string_view>

/// The running game's state, by the dotted paths of its save file: "sect.turnNumber", "fellows.0.level".
/// Failures throw DriveFailure.
namespace SavedFields {

/// As JSON; the whole state for an empty path.
std::string Read(std::string_view path);
void Expect(std::string_view path, std::string_view json);
/// Through the game's own `Change`, so the state is repaired, saved and shown.
void Set(std::string_view path, std::string_view json);
/// A reward expression, such as "stone:100|stamina:6".
void Grant(std::string_view rewards);

}  // namespace SavedFields
