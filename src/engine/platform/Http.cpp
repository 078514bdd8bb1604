#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <vector>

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
        Live().push_back(this);
    }

    ~Transfer() {
        std::erase(Live(), this);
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

    /// Every transfer not yet abandoned, finished or not; they all live on the frame loop's thread.
    static std::vector<Transfer*>& Live() {
        static std::vector<Transfer*> live;
        return live;
    }

    /// True once it has finished. It waits for the network for up to `waitMs` when there is nothing to do yet.
    bool Progress(int waitMs) {
        if (result) return true;
        int running = 0;
        curl_multi_perform(multi, &running);
        if (running > 0 && waitMs > 0) {
            curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
            curl_multi_perform(multi, &running);
        }
        int left = 0;
        if (const CURLMsg* message = curl_multi_info_read(multi, &left)) result = message->data.result;
        return result.has_value();
    }

    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    std::string body;
    std::optional<CURLcode> result;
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
    if (!m_transfer->Progress(0)) return false;
    if (*m_transfer->result == CURLE_OK) {
        m_text = std::move(m_transfer->body);
    } else {
        m_error = curl_easy_strerror(*m_transfer->result);
    }
    m_transfer.reset();
    return true;
}

bool HttpRequest::AwaitAll(std::chrono::milliseconds patience, const std::function<bool()>& enough) {
    constexpr int kPollMs = 5;
    const auto end = std::chrono::steady_clock::now() + patience;
    const auto isSettled = [&] {
        const auto& live = Transfer::Live();
        return (enough && enough()) ||
               std::ranges::all_of(live, [](Transfer* each) { return each->result.has_value(); });
    };
    while (!isSettled()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        for (Transfer* each : std::vector(Transfer::Live())) each->Progress(kPollMs);
    }
    return true;
}

std::string UrlEscape(std::string_view text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace engine
