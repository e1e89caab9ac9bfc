#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 30;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came; empty when one did, whatever its status.
    std::string error;
};

/// A request under way. Destroying it abandons the request.
class HttpCall {
public:
    virtual ~HttpCall() = default;

    /// Moves the transfer on without blocking. Null until it has ended.
    virtual const HttpResponse* Poll() = 0;
};

/// Speaks HTTP and HTTPS only, checks certificates and follows no redirect.
std::unique_ptr<HttpCall> StartHttpCall(const HttpRequest& request);
