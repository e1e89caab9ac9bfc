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

std::string Gzip(std::string_view data);

/// Throws GzipError on damaged data, and GzipTooLarge as soon as the output passes `limit` bytes.
std::string Gunzip(std::string_view data, size_t limit);
