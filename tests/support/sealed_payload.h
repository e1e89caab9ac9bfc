#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "base/crypto.h"
#include "base/json.h"
#include "base/ticks.h"

/// A save file as the game writes it, on one line as older builds did, around any text as its payload: what another
/// build, or a hand that knows the key, may have sealed.
inline std::string SealedAround(std::string_view payload, Ticks written) {
    const std::string signedText = fmt::format("2\n{}\n{}", written, payload);
    return fmt::format(R"({{"formatVersion":2,"writtenUtcTicks":{},"payload":{},"checksum":"{}"}})", written,
                       ToJson(std::string(payload)), ToHex(HmacSha256("Ambrevast.Save.Integrity.2026", signedText)));
}
