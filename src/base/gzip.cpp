#include "base/gzip.h"

#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Ends a step that zlib refused. It takes its memory as it goes, and memory that runs out is told as such, as for
/// every other allocation of the game, and not as data that is damaged.
[[noreturn]] void Fail(int status, const char* reason) {
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    throw GzipError(reason);
}

/// Runs `step` (deflate or inflate) over all of `input`.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) Fail(status, "gzip data is damaged");
        output.append(chunk, sizeof chunk - stream.avail_out);
        if (output.size() > limit) throw GzipTooLarge("gzip data is too large");
    }
    return output;
}

}  // namespace

std::string Gzip(std::string_view data) {
    z_stream stream{};
    if (const int status =
            deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
        Fail(status, "gzip could not start");
    }
    const StreamCloser closer(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, data, std::string::npos);
}

std::string Gunzip(std::string_view data, size_t limit) {
    z_stream stream{};
    if (const int status = inflateInit2(&stream, kGzipWindow)) Fail(status, "gzip could not start");
    const StreamCloser closer(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, data, limit);
}
