#pragma once

#include <stdexcept>

/// A command could not be carried out, or what it checks does not hold.
struct DriveFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
