#include "engine/render/picture_header.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "base/desktop_host.h"

namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// The largest side either format can state.
constexpr uint32_t kLargestSide = 1u << 24;

class Reader {
public:
    explicit Reader(const std::string& file) : in(std::fopen(file.c_str(), "rbe")) {
        if (!in) throw DesktopHost::FailureAt(file, errno);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { std::fclose(in); }

    /// Big-endian, as both formats write their numbers; nothing at the end of the file.
    std::optional<uint32_t> Number(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const int byte = std::fgetc(in);
            if (byte == EOF) return std::nullopt;
            value = value << 8 | static_cast<uint32_t>(byte);
        }
        return value;
    }
    bool Skip(uint32_t bytes) { return std::fseek(in, static_cast<long>(bytes), SEEK_CUR) == 0; }
    bool Good() const { return std::ferror(in) == 0 && std::feof(in) == 0; }

private:
    std::FILE* in;
};

std::optional<PictureSize> Checked(std::optional<uint32_t> width, std::optional<uint32_t> height) {
    if (!width || !height || *width == 0 || *height == 0 || *width > kLargestSide || *height > kLargestSide) {
        return std::nullopt;
    }
    return PictureSize{static_cast<int>(*width), static_cast<int>(*height)};
}

/// After the signature: the first chunk is the header, and holds the size first.
std::optional<PictureSize> PngSize(Reader& in) {
    const auto length = in.Number(4), type = in.Number(4);
    if (length != 13 || type != 0x49484452) return std::nullopt;  // "IHDR"
    const auto width = in.Number(4);
    return Checked(width, in.Number(4));
}

/// A marker that starts a frame and so states its size: every one from C0 to CF but the tables (C4, C8 and CC).
bool StartsFrame(uint32_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// After the start-of-image marker: segments up to the first frame's header, each of which gives its length.
std::optional<PictureSize> JpegSize(Reader& in) {
    while (in.Good()) {
        auto marker = in.Number(1);
        if (marker != 0xff) return std::nullopt;
        // Any number of fill bytes may come before a marker.
        while (marker == 0xff) marker = in.Number(1);
        if (!marker) return std::nullopt;
        // Markers without a segment.
        if (*marker == 0x01 || (*marker >= 0xd0 && *marker <= 0xd7)) continue;
        const auto length = in.Number(2);
        if (!length || *length < 2) return std::nullopt;
        if (StartsFrame(*marker)) {
            if (!in.Number(1)) return std::nullopt;  // the precision
            const auto height = in.Number(2);
            return Checked(in.Number(2), height);
        }
        if (*marker == 0xd9 || *marker == 0xda || !in.Skip(*length - 2)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::string& file) {
    Reader in(file);
    const auto first = in.Number(2);
    if (first == 0xffd8) return JpegSize(in);
    if (first != (uint32_t{kPngSignature[0]} << 8 | kPngSignature[1])) return std::nullopt;
    for (size_t i = 2; i < kPngSignature.size(); ++i) {
        if (in.Number(1) != kPngSignature[i]) return std::nullopt;
    }
    return PngSize(in);
}
