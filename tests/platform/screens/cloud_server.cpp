/*
 * Answers the cloud client over real loopback HTTP or HTTPS, from one player's save and one
 * leaderboard held in memory. The constructor binds a port, starts the listening thread and
 * returns once the server runs; the destructor stops it and joins the thread. GET, POST and PUT
 * requests go through Answer, which notes them, applies the chosen fault and leaves uploads to
 * Store.
 */
#include "platform/screens/cloud_server.h"

// As the library was built.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "base/json.h"
#include "base/text.h"

using namespace std::chrono_literals;

namespace {

// The certificate names itself as its issuer and is valid for 3600 seconds, one hour, from now.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

CloudServer::CloudServer(bool https) : server(https ? SelfSignedServer() : std::make_unique<httplib::Server>()) {
    const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
    server->Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).Put(".*", httplib::Server::Handler(answer));
    // The system picks the port, so the address is known only after binding.
    address = fmt::format("{}://127.0.0.1:{}", https ? "https" : "http", server->bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(1ms);
}

CloudServer::~CloudServer() {
    // Stopping comes first: the thread ends only when listen_after_bind returns.
    server->stop();
    thread.join();
}

std::vector<std::string> CloudServer::TakeRequests() {
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

void CloudServer::Answer(const httplib::Request& request, httplib::Response& response) {
    // Held until the answer is complete, so Store must not lock again, and TakeRequests waits
    // while a silent answer sleeps.
    const std::lock_guard lock(mutex);
    requests.push_back(request.method + " " + request.path);
    const bool authorised = request.get_header_value("Authorization") == fmt::format("Bearer {}", kToken);
    if (fault == Fault::Silence) return std::this_thread::sleep_for(1500ms);
    if (fault == Fault::Garbage) {
        response.body = "<html>\xff";
    } else if (request.path == "/v1/auth/login") {
        const bool known = request.body == R"({"gameId":"qrvtx","channel":"hykb","code":"good"})";
        response.body = known ? fmt::format(R"({{"ok":true,"token":"{}","playerId":"{}"}})", kToken, playerId)
                              : R"({"error":"bad code"})";
    } else if (!authorised || fault == Fault::TokenExpired) {
        // The login is handled above this, so it still succeeds while TokenExpired refuses even
        // the right token.
        response.status = 401;
        response.body = R"({"ok":false})";
    } else if (request.path.starts_with("/v1/leaderboards")) {
        // "/v1/leaderboards/realm" gives the kind "realm".
        board.kind = Split(request.path, "/").back();
        response.body = ToJson(board);
    } else if (request.method == "GET") {
        response.body = ToJson(CloudApi::SaveEnvelope{true, save});
    } else {
        Store(request, response);
    }
}

void CloudServer::Store(const httplib::Request& request, httplib::Response& response) {
    const auto upload = FromJson<CloudApi::SaveUploadRequest>(request.body);
    // The path plays no part, so an overwrite must name the current revision too. With the save at
    // revision 1, an upload that expects 0 gets 409 and the number 1, and one that expects 1 is
    // stored as revision 2.
    if (upload.expectedRevision != save.revision) {
        response.status = 409;
        response.body = fmt::format(R"({{"conflict":true,"revision":{}}})", save.revision);
    } else if (fault == Fault::Quarantine) {
        // Reports success and a revision that the save does not have, and stores nothing.
        response.body = R"({"ok":true,"quarantined":true,"revision":99})";
    } else {
        save = {save.revision + 1, upload.payload, "", upload.clientSavedAt, upload.clientSavedAt, upload.summary};
        response.body = fmt::format(R"({{"ok":true,"revision":{}}})", save.revision);
    }
}
