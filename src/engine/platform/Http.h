#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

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
    const std::string& Text() const { return m_text; }
    /// Empty on success. It never holds the address, whose query may be secret.
    const std::string& ErrorText() const { return m_error; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> m_transfer;
    std::string m_text;
    std::string m_error;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace engine
