/*
 * Runs a real HTTP server on a free local port, with a thread of its own that listens until the
 * destructor stops it. The reply and the list of requests are shared with the handlers under one
 * mutex, while `isHeld` is atomic because handlers poll it without the lock.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Gives every request the same reply, and keeps it waiting for as long as `isHeld`.
class LoopbackServer {
public:
    struct Request {
        std::string path, key;
    };

    LoopbackServer() {
        m_http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock ends before the wait below, so Reply and Requests still work while a
                // request is held. A held request keeps the reply it found on arrival.
                const std::lock_guard lock(m_mutex);
                m_requests.push_back({request.path, request.get_param_value("key")});
                response.status = m_status;
                response.set_content(m_body, "text/plain");
            }
            while (isHeld) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        m_http.set_keep_alive_timeout(1);
        address = "http://127.0.0.1:" + std::to_string(m_http.bind_to_any_port("127.0.0.1")) + "/";
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // Must come before the join: a handler that is still held would loop on and the thread
        // would never end.
        isHeld = false;
        m_http.stop();
        m_thread.join();
    }

    void Reply(std::string body, int status = 200) {
        const std::lock_guard lock(m_mutex);
        m_body = std::move(body);
        m_status = status;
    }
    std::vector<Request> Requests() {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    std::string address;
    std::atomic<bool> isHeld = false;

private:
    httplib::Server m_http;
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_body;
    int m_status = 200;
    std::vector<Request> m_requests;
};
