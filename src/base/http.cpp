/*
 * Runs one HTTP request through libcurl without blocking. The constructor sets up an easy handle
 * and adds it to a multi handle of its own, but no data moves until Poll drives it. Body bytes
 * gather in the response through Receive, and the first Poll to see the end fills in a status or
 * an error.
 */
#include "base/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace {

constexpr size_t kLargestBody = 32 << 20;

class CurlCall final : public HttpCall {
public:
    explicit CurlCall(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            // A line break would smuggle in a header of its own.
            const auto line = fmt::format("{}: {}", name, value);
            if (line.find_first_of("\r\n") == line.npos) headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
        // Seconds for the whole transfer, connecting included; 0 would set no limit.
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
        if (!request.body.empty()) {
            // The size must come first: COPYPOSTFIELDS copies that many bytes at once, and without
            // it would stop at a zero byte.
            curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        curl_multi_add_handle(loop, transfer);
    }

    // libcurl holds the address of `response.body`, so the object must stay where it was built.
    CurlCall(const CurlCall&) = delete;
    CurlCall& operator=(const CurlCall&) = delete;

    ~CurlCall() override {
        // The transfer leaves the loop before either is freed, and the header list goes last
        // because the transfer refers to it.
        curl_multi_remove_handle(loop, transfer);
        curl_easy_cleanup(transfer);
        curl_multi_cleanup(loop);
        curl_slist_free_all(headers);
    }

    const HttpResponse* Poll() override {
        if (ended) return &response;
        int remaining = 0;
        if (const auto code = curl_multi_perform(loop, &remaining)) {
            response.error = curl_multi_strerror(code);
        } else if (const CURLMsg* message = curl_multi_info_read(loop, &remaining)) {
            Finish(message->data.result);
        } else {
            return nullptr;
        }
        ended = true;
        return &response;
    }

private:
    static size_t Receive(const char* data, size_t, size_t size, std::string* body) {
        // Taking fewer bytes than offered makes libcurl end the transfer with a write error. A
        // body of exactly 33554432 bytes still fits.
        if (body->size() + size > kLargestBody) return 0;
        body->append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        // A 404 is still CURLE_OK here; only a failed transfer leaves the status at 0, perhaps
        // with part of a body.
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    }

    CURL* transfer = curl_easy_init();
    CURLM* loop = curl_multi_init();
    curl_slist* headers = nullptr;
    HttpResponse response;
    bool ended = false;
};

}  // namespace

std::unique_ptr<HttpCall> StartHttpCall(const HttpRequest& request) { return std::make_unique<CurlCall>(request); }
