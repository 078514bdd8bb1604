// Requests over the network, to a server on the loopback address.

#include <thread>

#include "engine/platform/Http.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

/// Whether the request finished within a few seconds of real time.
bool Finishes(HttpRequest& request) {
    // The deadline turns a request that never ends into a failed test instead of a hanging one.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

// A reply counts only with a good status and at most kMaxReplyBytes of body. One byte more leaves
// no text at all rather than a shortened one. An empty body with status 200 is a success, so
// callers have to judge by the error text and not by an empty reply.
TEST(HttpTest, AReplyIsTakenOnlyWholeAndUnrefused) {
    struct Case {
        std::string body;
        int status;
        bool isTaken;
    };
    const Case cases[] = {
        {"1767603600\n", 200, true},
        {"", 200, true},
        {std::string(HttpRequest::kMaxReplyBytes, 'x'), 200, true},
        {std::string(HttpRequest::kMaxReplyBytes + 1, 'x'), 200, false},
        {"[0, []]", 500, false},
        {"moved", 404, false},
    };
    LoopbackServer server;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.status);
        server.Reply(each.body, each.status);
        HttpRequest request(server.address);
        ASSERT_TRUE(Finishes(request));
        EXPECT_EQ(request.ErrorText().empty(), each.isTaken);
        EXPECT_EQ(request.Text(), each.isTaken ? each.body : "");
    }
}

TEST(HttpTest, TheQueryArrivesAsSentAndTheAddressIsNeverInAnError) {
    // The space, quote, ampersand, backslash, equals sign and non-ASCII character would break or
    // split the query if they were sent unescaped.
    const std::string key = R"( a"&b\=兑)";
    LoopbackServer server;
    HttpRequest request(server.address + "path.php?key=" + UrlEscape(key));
    ASSERT_TRUE(Finishes(request));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/path.php");
    EXPECT_EQ(server.Requests()[0].key, key);

    // The temporary server is gone at the end of this statement, so nothing listens at the address
    // any more.
    const std::string closed = LoopbackServer().address + "?key=secret";
    HttpRequest refused(closed);
    ASSERT_TRUE(Finishes(refused));
    EXPECT_FALSE(refused.ErrorText().empty());
    EXPECT_EQ(refused.ErrorText().find("secret"), std::string::npos);
}

TEST(HttpTest, OnlyHttpAddressesAreAsked) {
    for (const std::string url : {"", "ftp://127.0.0.1/", "file:///etc/passwd", "127.0.0.1:80"}) {
        HttpRequest request(url);
        // Refused in the constructor, so no waiting is needed before the error can be read.
        EXPECT_TRUE(request.IsDone()) << url;
        EXPECT_EQ(request.ErrorText(), "No service address");
    }
}

TEST(HttpTest, AnAbandonedRequestDoesNotWaitForItsServer) {
    LoopbackServer server;
    server.isHeld = true;
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope ends the request before the clock is read, so the measured time includes
        // its destructor. That must not wait for the held server, which outlives it. The loop
        // first shows for at least 100 ms that the request is really pending.
        HttpRequest request(server.address);
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(request.IsDone());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
