/*
 * Gives the sect tests their shared base: gtest matcher names without qualifiers, and a founded
 * game whose disciples are fetched by an id that must exist.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/lists.h"
#include "base/text.h"
#include "support/refusal.h"
#include "support/sect_game.h"

using SectMemberKind::kDisciple;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A new sect with the built-in settings.
struct SectTest : testing::Test, SectGame {
    SectDiscipleState& Disciple(std::string_view id) { return *sect.Disciple(id); }
};
