/*
 * Wraps OpenSSL's digests, HMAC, key derivation and AES, and turns bytes into text and back.
 * Set-up that fails throws CryptoError through Require, while input that cannot be decrypted or
 * decoded comes back as nullopt. An HMAC over several parts goes through the stream, which is
 * keyed when constructed, fed by Update and ended by Finish.
 */
#include "base/crypto.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/params.h>

#include "base/lists.h"
#include "base/text.h"

namespace {

constexpr int kDigestSize = 32;
constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

// An empty view may hold a null pointer, which OpenSSL can take for an argument not given, so it
// gets a valid pointer to no bytes instead.
const unsigned char* In(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.empty() ? "" : data.data());
}
unsigned char* Out(Bytes& data) { return reinterpret_cast<unsigned char*>(data.data()); }

void Require(bool succeeded, const char* operation) {
    if (!succeeded) throw CryptoError(fmt::format("{} failed", operation));
}

std::optional<Bytes> RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL reads 32 and 16 bytes from these pointers without being told their lengths, so both
    // sizes are checked before the call.
    Require(context && Count(key) == kKeySize && Count(iv) == kBlockSize &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt),
            "AES set-up");
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 to
    // 32.
    Bytes output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Count(input))) return std::nullopt;
    // Encrypting, this writes the last padded block; decrypting, it checks the padding. A wrong
    // key can still give valid padding by chance, so a result does not prove the key right.
    if (!EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes Sha256(std::string_view data) {
    Bytes digest(kDigestSize, '\0');
    Require(EVP_Digest(In(data), data.size(), Out(digest), nullptr, EVP_sha256(), nullptr), "SHA-256");
    return digest;
}

Bytes HmacSha256(std::string_view key, std::string_view data) {
    Bytes digest(kDigestSize, '\0');
    Require(HMAC(EVP_sha256(), In(key), Count(key), In(data), data.size(), Out(digest), nullptr), "HMAC");
    return digest;
}

Bytes HmacSha256(std::string_view key, std::initializer_list<std::string_view> parts) {
    HmacSha256Stream hmac(key);
    for (const std::string_view part : parts) hmac.Update(part);
    return hmac.Finish();
}

// The order of the members matters: `context` is made from `mac` and freed before it. If the fetch
// fails both stay null, which the stream's constructor reports.
struct HmacSha256Stream::Context {
    std::unique_ptr<EVP_MAC, void (*)(EVP_MAC*)> mac{EVP_MAC_fetch(nullptr, "HMAC", nullptr), EVP_MAC_free};
    std::unique_ptr<EVP_MAC_CTX, void (*)(EVP_MAC_CTX*)> context{mac ? EVP_MAC_CTX_new(mac.get()) : nullptr,
                                                                 EVP_MAC_CTX_free};
};

HmacSha256Stream::HmacSha256Stream(std::string_view key) : context(std::make_unique<Context>()) {
    char digestName[] = "SHA256";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string("digest", digestName, 0), OSSL_PARAM_END};
    Require(context->context && EVP_MAC_init(context->context.get(), In(key), key.size(), parameters), "HMAC");
}

// Defined here because destroying the unique_ptr needs the complete Context.
HmacSha256Stream::~HmacSha256Stream() = default;

void HmacSha256Stream::Update(std::string_view part) {
    Require(EVP_MAC_update(context->context.get(), In(part), part.size()), "HMAC");
}

Bytes HmacSha256Stream::Finish() {
    Bytes digest(kDigestSize, '\0');
    size_t length = 0;
    Require(EVP_MAC_final(context->context.get(), Out(digest), &length, digest.size()) && length == digest.size(),
            "HMAC");
    return digest;
}

Bytes Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, int length) {
    Bytes derived(length, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), Count(password), In(salt), Count(salt), iterations, EVP_sha256(), length,
                              Out(derived)),
            "PBKDF2");
    return derived;
}

Bytes AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(plain, key, iv, true).value();
}

std::optional<Bytes> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(cipher, key, iv, false);
}

bool FixedTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string ToHex(std::string_view data) {
    std::string hex;
    for (const unsigned char byte : data) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string ToBase64(std::string_view data) {
    // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock adds:
    // 5 bytes reserve 9 characters, and the resize leaves 8.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Count(data)));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    const auto body = text.substr(0, text.find('='));
    const auto padding = text.substr(body.size());
    if (text.size() % 4 != 0 || (padding != "" && padding != "=" && padding != "==")) return std::nullopt;
    Bytes data(text.size() / 4 * 3, '\0');
    // The decoder trims white space at the ends, so a smaller count refuses such text. It also
    // counts padding as zero bytes: "TWE=" gives 3, of which the resize below keeps 2.
    if (EVP_DecodeBlock(Out(data), In(text), Count(text)) != Count(data)) return std::nullopt;
    data.resize(data.size() - padding.size());
    return data;
}

std::string ToBase64Url(std::string_view data) {
    auto text = ToBase64(data);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<Bytes> FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // A rest of 2 gets "==" and a rest of 3 gets "=". No whole number of bytes leaves a rest of 1,
    // so it stays unpadded and FromBase64 refuses its length.
    if (const auto rest = standard.size() % 4; rest >= 2) standard.append(4 - rest, '=');
    return FromBase64(standard);
}
