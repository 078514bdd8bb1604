/*
 * Runs GET requests without blocking, by moving each transfer on a little whenever it is polled.
 * HttpRequest checks the address, gets an exchange from the handed-in transport or else from the
 * network, and polls it until a reply comes; then it drops the exchange and keeps the reply. A
 * failure takes the same path, as a non-empty error text.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

namespace engine {
namespace {

/// One transfer of the system's HTTP client, with a handle set of its own so that it moves on when it is polled.
class NetworkExchange : public HttpTransport::Exchange {
public:
    explicit NetworkExchange(const std::string& url) {
        curl_easy_setopt(m_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        // Turns a status of 400 or above into an error, so that the page sent with a 404 is not
        // taken for the reply.
        curl_easy_setopt(m_easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning must not wait for a name lookup.
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &m_body);
        curl_multi_add_handle(m_multi, m_easy);
    }

    ~NetworkExchange() override {
        // The transfer must leave the set before either handle is freed.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_multi_cleanup(m_multi);
    }

    std::optional<HttpReply> Poll() override {
        int running = 0;
        curl_multi_perform(m_multi, &running);
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(m_multi, &left);
        // A message comes only once the transfer has ended, well or badly; until then the caller
        // polls again.
        if (!message) return std::nullopt;
        if (message->data.result != CURLE_OK)
            return HttpReply{.text = {}, .error = curl_easy_strerror(message->data.result)};
        return HttpReply{.text = std::move(m_body), .error = {}};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        // Taking fewer bytes than offered makes curl break off with a write error, so an endless
        // reply cannot fill the memory. A body of exactly 1,048,576 bytes still passes.
        if (body.size() + count > HttpRequest::kMaxReplyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* m_multi = curl_multi_init();
    CURL* m_easy = curl_easy_init();
    std::string m_body;
};

class NetworkTransport : public HttpTransport {
public:
    std::unique_ptr<Exchange> Send(const std::string& url) override { return std::make_unique<NetworkExchange>(url); }
};

NetworkTransport network;
std::shared_ptr<HttpTransport> handedIn;

}  // namespace

void UseHttpTransport(std::shared_ptr<HttpTransport> transport) {
    handedIn = std::move(transport);
}

HttpRequest::HttpRequest(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        m_exchange = handedIn ? handedIn->Send(url) : network.Send(url);
    } else {
        m_reply.error = "No service address";
    }
}

HttpRequest::~HttpRequest() = default;

std::unique_ptr<HttpRequest> HttpRequest::Answered(std::string text) {
    std::unique_ptr<HttpRequest> request(new HttpRequest());
    request->m_reply.text = std::move(text);
    return request;
}

bool HttpRequest::IsDone() {
    // Without an exchange the reply is settled: answered beforehand, refused or already fetched.
    // Asking again after true is therefore harmless.
    if (!m_exchange) return true;
    std::optional<HttpReply> reply = m_exchange->Poll();
    if (!reply) return false;
    m_exchange.reset();
    // A handed-in transport does not go through Receive, so the limit is checked here too.
    if (reply->error.empty() && reply->text.size() > kMaxReplyBytes)
        reply = HttpReply{.text = {}, .error = "Reply too long"};
    m_reply = std::move(*reply);
    return true;
}

std::string UrlEscape(std::string_view text) {
    // The copy supplies the closing zero, which a string_view may lack. Curl allocates the result,
    // so curl_free must release it.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace engine
