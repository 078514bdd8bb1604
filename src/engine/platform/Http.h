#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a request came to.
struct HttpReply {
    std::string text;
    /// Empty on success. It never holds the address, whose query may be secret.
    std::string error;
};

/// Carries GET requests. Unless the start-up hands in another, requests go over the network; a test hands in servers
/// of its own, which answer in step with the frames.
class HttpTransport {
public:
    /// One request on its way. Destroying it abandons the request.
    class Exchange {
    public:
        virtual ~Exchange() = default;
        /// The reply, once there is one. It never waits.
        virtual std::optional<HttpReply> Poll() = 0;
    };

    virtual ~HttpTransport() = default;
    /// `url` is an http or https address.
    virtual std::unique_ptr<Exchange> Send(const std::string& url) = 0;
};

/// The transport of every request made from now on; null: the network.
void UseHttpTransport(std::shared_ptr<HttpTransport> transport);

/// A GET request that never blocks: ask IsDone() once a frame. Destroying it abandons the request.
class HttpRequest {
public:
    /// A longer reply is an error.
    static constexpr std::size_t kMaxReplyBytes = 1 << 20;

    /// Only http and https are spoken; any other address, the empty one too, fails without sending anything.
    explicit HttpRequest(const std::string& url);
    ~HttpRequest();
    /// A request that has already succeeded with that reply.
    static std::unique_ptr<HttpRequest> Answered(std::string text);

    bool IsDone();
    const std::string& Text() const { return m_reply.text; }
    /// Empty on success. It never holds the address, whose query may be secret.
    const std::string& ErrorText() const { return m_reply.error; }

private:
    HttpRequest() = default;

    std::unique_ptr<HttpTransport::Exchange> m_exchange;
    HttpReply m_reply;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace engine
