#pragma once

#include <string>
#include <vector>

#include "core/save/save_service.h"

/// Everything the player is to be told of the save, oldest first, as seen.
inline std::vector<std::string> TakeNotices(SaveService& saves) {
    std::vector<std::string> notices;
    for (; saves.PendingNotice(); saves.NoticeShown()) notices.push_back(*saves.PendingNotice());
    return notices;
}
