#pragma once

#include <chrono>
#include <functional>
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
    /// Lets every request under way progress, with no frame passing, until none is under way or `enough` says so;
    /// false when `patience` of real time runs out first. A run that goes faster than the clock gives a server only a
    /// moment per frame, so without this a prompt answer can arrive after the game has stopped waiting for it.
    static bool AwaitAll(std::chrono::milliseconds patience, const std::function<bool()>& enough = nullptr);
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
