// Requests to the server over cpp-httplib.
#include "frontend/network/ServerLink.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <csignal>

namespace pelumo {

using nlohmann::json;

namespace {
httplib::Headers Headers(const std::string& token) {
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    return headers;
}

ServerReply ReplyOf(const httplib::Result& result) {
    ServerReply reply;
    if (!result)
        return reply;
    reply.reached = true;
    reply.status = result->status;
    reply.body = json::parse(result->body, nullptr, false);
    if (reply.body.is_discarded())
        reply.body = json::object();
    return reply;
}
}  // namespace

std::string ServerReply::Error() const {
    if (body.is_object() && body.contains("error") && body["error"].is_string())
        return body["error"].get<std::string>();
    return "";
}

std::string NormalServerAddress(const std::string& typed) {
    std::string address;
    for (char c : typed) {
        if (c != ' ' && c != '\t')
            address += c;
    }
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    std::string scheme = "http://";
    for (const std::string known : {"http://", "https://"}) {
        if (address.rfind(known, 0) == 0) {
            scheme = known;
            address = address.substr(known.size());
        }
    }
    std::string host = address;
    std::string port = "7373";
    if (!address.empty() && address.front() == '[') {
        // An IPv6 address in brackets, then perhaps its port.
        const size_t close = address.find(']');
        if (close == std::string::npos)
            return "";
        host = address.substr(0, close + 1);
        const std::string rest = address.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return "";
        if (!rest.empty())
            port = rest.substr(1);
    } else if (const size_t colon = address.find(':'); colon != std::string::npos) {
        host = address.substr(0, colon);
        port = address.substr(colon + 1);
    }
    auto hostCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' ||
               c == '[' || c == ']' || c == ':';
    };
    if (host.empty() || host == "[]" || !std::all_of(host.begin(), host.end(), hostCharacter))
        return "";
    if (host.front() != '[' && host.find(':') != std::string::npos)
        return "";
    if (port.empty() || port.size() > 5 ||
        port.find_first_not_of("0123456789") != std::string::npos || std::stoi(port) == 0 ||
        std::stoi(port) > 65535)
        return "";
    return scheme + host + ":" + port;
}

ServerLink::ServerLink(const std::string& address)
    : address_(address), client_(std::make_unique<httplib::Client>(address)) {
    // A request written to a connection that the server has closed (it went away, or was
    // restarted between two requests of a kept connection) fails like any request that did not
    // reach it, and is sent again: it must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    client_->set_connection_timeout(5);
    client_->set_write_timeout(15);
    client_->set_keep_alive(true);
    // Requests are small and wait for their answer: no waiting for the last part of one.
    client_->set_tcp_nodelay(true);
}

ServerLink::~ServerLink() = default;

ServerReply ServerLink::Get(const std::string& path, const std::string& token,
                            std::chrono::seconds waitFor) {
    client_->set_read_timeout(waitFor);
    return ReplyOf(client_->Get(path.c_str(), Headers(token)));
}

ServerReply ServerLink::Post(const std::string& path, const json& body, const std::string& token) {
    client_->set_read_timeout(std::chrono::seconds(15));
    return ReplyOf(client_->Post(path.c_str(), Headers(token), body.dump(), "application/json"));
}

void ServerLink::Interrupt() {
    client_->stop();
}

}  // namespace pelumo
