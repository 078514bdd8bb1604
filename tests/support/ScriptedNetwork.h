#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Http.h"

/// Servers inside the test, in place of the network. Each answers in step with the game's frames: the first look at a
/// request finds its reply, unless the server holds it. An address that no server has refuses the connection.
class ScriptedNetwork : public engine::HttpTransport {
public:
    struct Request {
        std::string path, key;  ///< `key` is the query's value of "key", decoded.
    };

    /// What a server does; a request that is on its way keeps it when the server is gone.
    struct Site {
        std::string address;
        std::string body;
        int status = 200;
        bool isHeld = false;
        std::vector<Request> requests;
    };

    std::unique_ptr<Exchange> Send(const std::string& url) override {
        std::erase_if(m_sites, [](const auto& site) { return site.expired(); });
        for (const auto& each : m_sites) {
            const std::shared_ptr<Site> site = each.lock();
            if (!url.starts_with(site->address)) continue;
            const std::string rest = url.substr(site->address.size() - 1);
            const std::size_t query = rest.find('?');
            site->requests.push_back(
                {rest.substr(0, query), query == std::string::npos ? "" : KeyOf(rest.substr(query))});
            return std::make_unique<Answer>(site, site->body, site->status);
        }
        return std::make_unique<Answer>(nullptr, "", 0);
    }

    /// A new address on this network, "http://NAME.invalid/", which no real network has.
    std::shared_ptr<Site> Open() {
        auto site = std::make_shared<Site>();
        site->address = "http://server-" + std::to_string(++m_opened) + ".invalid/";
        m_sites.push_back(site);
        return site;
    }

private:
    class Answer : public Exchange {
    public:
        Answer(std::shared_ptr<Site> site, std::string body, int status)
            : m_site(std::move(site)), m_body(std::move(body)), m_status(status) {}

        std::optional<engine::HttpReply> Poll() override {
            if (!m_site) return engine::HttpReply{.text = {}, .error = "Could not connect to server"};
            if (m_site->isHeld) return std::nullopt;
            if (m_status >= 400) return engine::HttpReply{.text = {}, .error = "HTTP " + std::to_string(m_status)};
            return engine::HttpReply{.text = std::move(m_body), .error = {}};
        }

    private:
        std::shared_ptr<Site> m_site;
        std::string m_body;
        int m_status;
    };

    /// The percent-decoded value of "key" in a query that starts with "?".
    static std::string KeyOf(const std::string& query) {
        std::size_t start = query.find("?key=");
        if (start == std::string::npos) start = query.find("&key=");
        if (start == std::string::npos) return "";
        start += 5;
        const std::string value = query.substr(start, query.find('&', start) - start);
        std::string decoded;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '%' && i + 2 < value.size()) {
                decoded += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                decoded += value[i];
            }
        }
        return decoded;
    }

    std::vector<std::weak_ptr<Site>> m_sites;
    int m_opened = 0;
};

/// One server of a ScriptedNetwork. It gives every request the same reply, and keeps it waiting while held.
class ScriptedServer {
public:
    using Request = ScriptedNetwork::Request;

    explicit ScriptedServer(ScriptedNetwork& network) : m_site(network.Open()), address(m_site->address) {}
    ~ScriptedServer() { m_site->isHeld = false; }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    /// For the requests that come from now on.
    void Reply(std::string body, int status = 200) {
        m_site->body = std::move(body);
        m_site->status = status;
    }
    void Hold() { m_site->isHeld = true; }
    /// The requests held so far have their replies at their next look.
    void Release() { m_site->isHeld = false; }
    const std::vector<Request>& Requests() const { return m_site->requests; }

private:
    std::shared_ptr<ScriptedNetwork::Site> m_site;

public:
    const std::string address;
};
