#include "engine/platform/Http.h"

#include <curl/curl.h>

namespace engine {

struct HttpRequest::Transfer {
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning must not wait for a name lookup.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        if (body.size() + count > kMaxReplyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    std::string body;
};

HttpRequest::HttpRequest(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        m_transfer = std::make_unique<Transfer>(url);
    } else {
        m_error = "No service address";
    }
}

HttpRequest::~HttpRequest() = default;

std::unique_ptr<HttpRequest> HttpRequest::Answered(std::string text) {
    auto request = std::make_unique<HttpRequest>("");
    request->m_error.clear();
    request->m_text = std::move(text);
    return request;
}

bool HttpRequest::IsDone() {
    if (!m_transfer) return true;
    int count = 0;
    curl_multi_perform(m_transfer->multi, &count);
    const CURLMsg* message = curl_multi_info_read(m_transfer->multi, &count);
    if (!message) return false;
    if (message->data.result == CURLE_OK) {
        m_text = std::move(m_transfer->body);
    } else {
        m_error = curl_easy_strerror(message->data.result);
    }
    m_transfer.reset();
    return true;
}

std::string UrlEscape(std::string_view text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace engine
