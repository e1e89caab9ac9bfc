#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the cryptography library could not do.
struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Binary data. It is a std::string so that text needs no conversion.
using Bytes = std::string;

Bytes Sha256(std::string_view data);
Bytes HmacSha256(std::string_view key, std::string_view data);
/// The HMAC of the parts joined, without joining them.
Bytes HmacSha256(std::string_view key, std::initializer_list<std::string_view> parts);

/// The HMAC of parts given one at a time, as of the parts joined.
class HmacSha256Stream {
public:
    explicit HmacSha256Stream(std::string_view key);
    ~HmacSha256Stream();
    HmacSha256Stream(const HmacSha256Stream&) = delete;
    HmacSha256Stream& operator=(const HmacSha256Stream&) = delete;

    void Update(std::string_view part);
    /// Only once, after the last part.
    Bytes Finish();

private:
    struct Context;
    std::unique_ptr<Context> context;
};

Bytes Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, int length);

/// AES-256-CBC with PKCS7 padding. The key has 32 bytes and the IV 16.
Bytes AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing when the length or the padding is wrong.
std::optional<Bytes> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// Takes the same time wherever the two differ.
bool FixedTimeEquals(std::string_view a, std::string_view b);

/// In lower case.
std::string ToHex(std::string_view data);

/// Standard base64 with padding.
std::string ToBase64(std::string_view data);
std::optional<Bytes> FromBase64(std::string_view text);

/// Base64 with "-" and "_", without padding.
std::string ToBase64Url(std::string_view data);
std::optional<Bytes> FromBase64Url(std::string_view text);
