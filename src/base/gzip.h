#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct GzipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GzipTooLarge : GzipError {
    using GzipError::GzipError;
};

/// Throws std::bad_alloc when memory runs out.
std::string Gzip(std::string_view data);

/// Throws GzipError on damaged data, GzipTooLarge as soon as the output passes `limit` bytes, and std::bad_alloc when
/// memory runs out.
std::string Gunzip(std::string_view data, size_t limit);
