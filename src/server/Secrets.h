// The secrets of the server: players' tokens made from the system's cryptographic random
// source, kept only as their SHA-256 hash and compared in constant time, and the short invite
// codes that players read out to each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelumo::server {

// A token as a player holds it: "ID.SECRET", the player's id and 43 characters of a 256-bit
// random secret.
struct IssuedToken {
    // What the player sends after "Bearer ".
    std::string token;
    // What the server keeps: the hash of the secret, in hexadecimal.
    std::string hash;
};

// Makes a new secret for the player `playerId`; throws std::runtime_error when the random
// source fails.
IssuedToken IssueToken(int64_t playerId);

// A token taken apart: whose it claims to be, and the hash of its secret.
struct PresentedToken {
    int64_t playerId = 0;
    std::string hash;
};

// Reads a token sent by a client; none when it does not have the form IssueToken gives.
std::optional<PresentedToken> ReadToken(std::string_view token);

// Returns the hash under which a secret is kept (SHA-256 in hexadecimal).
std::string HashOfSecret(std::string_view secret);

// Returns whether two hashes are the same, taking as long whatever they hold.
bool SameHash(std::string_view a, std::string_view b);

// Makes an invite code: six characters that cannot be mistaken for each other when read out
// (no 0/O, 1/I/L).
std::string MakeInviteCode();

// Returns a code as the player typed it in the form it was given: upper case, spaces and
// dashes left out; "" when it holds anything else.
std::string NormalInviteCode(std::string_view typed);

}  // namespace pelumo::server
