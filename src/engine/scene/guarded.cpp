/*
 * Rethrows the exception in flight to read its message, so the call must come from within a catch
 * block.
 */
#include "engine/scene/guarded.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/scene/node.h"

void LogCurrentException(const Node* where) {
    std::string reason = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Log::Error(fmt::format("[引擎] {} 发生异常：{}", where ? where->Path() : "场景", reason));
}
