// One connection to a pelumo-server, for one thread: requests with the player's token and JSON
// bodies, and answers that tell a refusal (the server's 4xx) from a server that could not be
// reached (try again later).
#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
class Client;
}

namespace pelumo {

// What a request brought back.
struct ServerReply {
    // Whether the server answered at all.
    bool reached = false;
    int status = 0;
    nlohmann::json body;
    // Returns whether the server accepted the request (2xx).
    bool Ok() const { return reached && status >= 200 && status < 300; }
    // Returns whether the request should be sent again later: the server was not reached, or
    // it could not serve the request for now.
    bool TryAgain() const { return !reached || status >= 500 || status == 429; }
    // Returns the server's own words for a refusal ("" when none).
    std::string Error() const;
};

// Writes what the player typed as a server address the client can use ("http://host:port");
// "" when it is none. An address without a port gets the server's default, 7373.
std::string NormalServerAddress(const std::string& typed);

class ServerLink {
  public:
    // A link to `address` (as NormalServerAddress writes it). From then on a write to a
    // connection the server has closed fails with an error instead of ending the program.
    explicit ServerLink(const std::string& address);
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    // The address it talks to.
    const std::string& Address() const { return address_; }
    // Sends a GET; `waitFor` is how long the answer may take (a long poll waits for it).
    ServerReply Get(const std::string& path, const std::string& token,
                    std::chrono::seconds waitFor = std::chrono::seconds(15));
    // Sends a POST with a JSON body.
    ServerReply Post(const std::string& path, const nlohmann::json& body, const std::string& token);
    // Ends the request under way at once, from another thread (for shutting down).
    void Interrupt();

  private:
    std::string address_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace pelumo
