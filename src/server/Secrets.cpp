// Tokens and invite codes from OpenSSL's random source; hashes by SHA-256.
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace pelumo::server {

namespace {
constexpr size_t kSecretBytes = 32;
constexpr std::string_view kInviteAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
// With 31 characters to choose from, six places give 31^6, about 887 million codes. Nothing here
// keeps two codes from being equal.
constexpr size_t kInviteLength = 6;

void RandomBytes(unsigned char* out, size_t count) {
    if (RAND_bytes(out, static_cast<int>(count)) != 1)
        throw std::runtime_error("the system's random source failed");
}

// Base64 for addresses: letters, digits, "-" and "_", no padding.
std::string UrlBase64(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (size_t i = 0; i < count; ++i) {
        // Old bits fall off the top of `buffer` unharmed, as at most 14 low bits are still wanted
        // at this point.
        buffer = (buffer << 8) | bytes[i];
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kDigits[(buffer >> bits) & 63];
        }
    }
    // The bits left over are filled with zeros on the right. 32 bytes are 256 bits: 42 whole
    // digits use 252 of them, and the last 4 make the 43rd digit.
    if (bits > 0)
        out += kDigits[(buffer << (6 - bits)) & 63];
    return out;
}

bool IsSecretCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}
}  // namespace

// Gives 64 lower-case hexadecimal digits, two for each of the 32 bytes, the high half first.
std::string HashOfSecret(std::string_view secret) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

IssuedToken IssueToken(int64_t playerId) {
    std::array<unsigned char, kSecretBytes> bytes{};
    RandomBytes(bytes.data(), bytes.size());
    const std::string secret = UrlBase64(bytes.data(), bytes.size());
    OPENSSL_cleanse(bytes.data(), bytes.size());
    // The hash is taken over the 43 characters, not the raw bytes, because ReadToken hashes the
    // characters it is sent and the two must agree.
    return {std::to_string(playerId) + "." + secret, HashOfSecret(secret)};
}

std::optional<PresentedToken> ReadToken(std::string_view token) {
    const size_t dot = token.find('.');
    // The largest int64_t has 19 digits, so a longer id cannot be valid.
    if (dot == std::string_view::npos || dot == 0 || dot > 19)
        return std::nullopt;
    PresentedToken presented;
    auto [end, error] = std::from_chars(token.data(), token.data() + dot, presented.playerId);
    // The number must reach right up to the dot. std::from_chars accepts a minus sign, hence the
    // test for an id above zero.
    if (error != std::errc() || end != token.data() + dot || presented.playerId <= 0)
        return std::nullopt;
    const std::string_view secret = token.substr(dot + 1);
    // (256 + 5) / 6 is 43, the length UrlBase64 gives for kSecretBytes.
    if (secret.size() != (kSecretBytes * 8 + 5) / 6)
        return std::nullopt;
    for (char c : secret) {
        if (!IsSecretCharacter(c))
            return std::nullopt;
    }
    // Only the form has been checked so far. The id remains a claim until this hash is found equal
    // to the one kept for that player.
    presented.hash = HashOfSecret(secret);
    return presented;
}

bool SameHash(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp needs equal lengths. Leaving early tells nothing about a secret, since
    // HashOfSecret always gives the same length.
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string MakeInviteCode() {
    std::array<unsigned char, kInviteLength> bytes{};
    std::string code;
    // Bytes past the alphabet's last whole multiple are drawn again, so that every character
    // is as likely as any other.
    const unsigned limit = 256 - 256 % kInviteAlphabet.size();
    // The limit is 256 - 256 % 31 = 248, so bytes 248 to 255 are dropped; kept, they would favour
    // the first eight characters. A round that loses bytes this way is followed by another, and
    // bytes beyond the sixth character go unused.
    while (code.size() < kInviteLength) {
        RandomBytes(bytes.data(), bytes.size());
        for (unsigned char b : bytes) {
            if (b < limit && code.size() < kInviteLength)
                code += kInviteAlphabet[b % kInviteAlphabet.size()];
        }
    }
    return code;
}

std::string NormalInviteCode(std::string_view typed) {
    std::string code;
    // "k7m-2qx" becomes "K7M2QX". Characters outside the alphabet, such as 0 or O, refuse the
    // whole code instead of being swapped for a similar one, and so does a wrong length at the
    // end.
    for (char c : typed) {
        if (c == ' ' || c == '-')
            continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (kInviteAlphabet.find(c) == std::string_view::npos)
            return "";
        code += c;
    }
    return code.size() == kInviteLength ? code : "";
}

}  // namespace pelumo::server
