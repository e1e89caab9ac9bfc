#pragma once

#include <string>

/// One step of the new-player guide.
struct GuideConfig {
    std::string title;
    std::string body;
    std::string target;
    std::string module;
    std::string targetPath;
    std::string condition;
    std::string mode = "strong";    ///< "strong", "soft" or "info".
    std::string advance = "click";  ///< "click" or "condition".
    std::string scope = "panel";    ///< Where the target is searched: "panel" or "global".
    int step = 0;
};

/// The help text of one module.
struct ModuleHelpConfig {
    std::string id;
    std::string title;
    std::string description;
};
