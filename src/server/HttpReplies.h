// The JSON answers of the API: errors, matches, players, and reading a request's JSON body.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace pelumo::server {

struct MatchRow;

// Answers with `status` and a JSON body.
void Reply(httplib::Response& response, int status, const nlohmann::json& body);
// Answers a refusal: `status` and {"error": why}.
void Refuse(httplib::Response& response, int status, const std::string& why);

// Reads the request's body as a JSON object (an empty body as {}); else answers 400 and returns
// none.
std::optional<nlohmann::json> BodyObject(const httplib::Request& request,
                                         httplib::Response& response);

// Returns a match as the API shows it; `withData` adds the last turn's data.
nlohmann::json MatchJson(const MatchRow& match, bool withData);

// Writes a time in milliseconds since 1970 as UTC in ISO 8601 ("2026-05-01T09:30:00.250Z").
std::string IsoTime(int64_t millis);

// Reads a whole number of at most 18 digits, optionally after a "-"; none for anything else.
std::optional<int64_t> WholeNumber(const std::string& text);

}  // namespace pelumo::server
