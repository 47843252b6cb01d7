// JSON in and out of the API.
#include "server/HttpReplies.h"

#include <httplib.h>

#include <charconv>
#include <ctime>

#include "server/GameStore.h"

namespace pelumo::server {

using nlohmann::json;

// Builds the API's JSON answers and reads what requests send. Refuse answers through Reply, and
// BodyObject through Refuse, so when BodyObject gives none the response is already filled and must
// not be answered again. MatchJson only builds a value, with IsoTime for its time; WholeNumber
// leaves the refusal to its caller.
void Reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    // With the replace handler, bytes that are not UTF-8 go out as U+FFFD; the default handler
    // would throw here.
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace),
                         "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& why) {
    Reply(response, status, json{{"error", why}});
}

std::optional<json> BodyObject(const httplib::Request& request, httplib::Response& response) {
    if (request.body.empty())
        return json::object();
    // The false turns exceptions off: broken JSON comes back as a discarded value, tested next.
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        Refuse(response, 400, "the body is not JSON");
        return std::nullopt;
    }
    if (!body.is_object()) {
        Refuse(response, 400, "the body must be a JSON object");
        return std::nullopt;
    }
    return body;
}

std::string IsoTime(int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    // The remainder gives the milliseconds: 1500 becomes second 1 and 500, so
    // "1970-01-01T00:00:01.500Z".
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis % 1000));
    return text;
}

json MatchJson(const MatchRow& match, bool withData) {
    auto idOrNull = [](const std::optional<int64_t>& id) { return id ? json(*id) : json(nullptr); };
    auto textOrNull = [](const std::string& text) {
        return text.empty() ? json(nullptr) : json(text);
    };
    json out = {
        {"match", match.id},
        {"players", json::array({match.white, idOrNull(match.black)})},
        {"status", match.status},
        {"turn", idOrNull(match.turn)},
        {"version", match.version},
        {"updated", IsoTime(match.updated)},
        {"quick", match.quick},
        {"outcomes", json::array({textOrNull(match.whiteOutcome), textOrNull(match.blackOutcome)})},
        {"ended", textOrNull(match.ended)},
    };
    // The code is shown only while it can still be used to join; a quick match has none.
    if (match.status == "waiting" && !match.code.empty())
        out["code"] = match.code;
    // Without data the key is absent, so a list entry cannot be mistaken for a match whose data is
    // "".
    if (withData)
        out["data"] = match.data;
    return out;
}

std::optional<int64_t> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 19)
        return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 but ends
    // early and is refused; a value beyond int64_t sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace pelumo::server
