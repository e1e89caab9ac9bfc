/*
 * Looks up a sound by its resource path and, outside development builds, logs an error when it is
 * missing.
 */
#include "ui/shell/audio_resource_catalog.h"

#include "base/host.h"
#include "base/log.h"
#include "base/text.h"

const Sound* AudioResourceCatalog::Load(std::string_view path, std::string_view displayName) {
    const Sound* sound = LoadSound(path);
    if (!sound && !Host::Get().developmentBuild) {
        Log::Error(fmt::format("[音频] 正式构建缺少音频：{}（resources/{}）", displayName, path));
    }
    return sound;
}
