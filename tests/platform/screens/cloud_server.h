#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/cloud/cloud_records.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

/// A cloud service for one player on a loopback port. Change its fields only while no request is under way.
class CloudServer {
public:
    enum class Fault { None, TokenExpired, Garbage, Silence, Quarantine };

    static constexpr std::string_view kToken = "secret-token";

    /// With `https` it presents a certificate that nobody vouches for.
    explicit CloudServer(bool https = false);
    ~CloudServer();

    const std::string& Address() const { return address; }
    /// "METHOD path" of each request since the previous call.
    std::vector<std::string> TakeRequests();

    Fault fault = Fault::None;
    std::string playerId = "p1";
    CloudSaveData save;
    CloudLeaderboardResponse board{.ok = true};

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    void Store(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> requests;
};
