/*
 * Keeps a register of the living Preloads and runs their steps one by one, emptying the oldest
 * before going on to the next. Nothing here is locked, so adding and running belong on one thread.
 */
#include "engine/platform/Preload.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

std::vector<Preload*>& All() {
    // Made on first use and never destroyed, so that static Preloads can register and unregister
    // in whatever order they come and go.
    static auto& all = *new std::vector<Preload*>;
    return all;
}

}  // namespace

Preload::Preload() {
    All().push_back(this);
}

Preload::~Preload() {
    std::erase(All(), this);
}

void Preload::Add(std::string what, std::function<void()> step) {
    m_steps.push_back({std::move(what), std::move(step)});
}

void Preload::AddEach(const ResourceKind& kind, const std::function<void(const std::string&)>& load) {
    for (const std::string& path : Resources::List(kind)) Add(Resources::Describe(kind, path), std::bind(load, path));
}

void Preload::RunFor(std::chrono::steady_clock::duration time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (RunOne() && std::chrono::steady_clock::now() < end) continue;
}

void Preload::RunShare(float share) {
    std::size_t left = 0;
    for (const Preload* preload : All()) left += preload->m_steps.size();
    // Rounds up: a share of 0.25 of 10 steps runs 3.
    for (float due = std::ceil(left * share); due > 0; --due) RunOne();
}

bool Preload::RunOne() {
    for (Preload* preload : All()) {
        if (preload->m_steps.empty()) continue;
        // The step leaves the queue before it runs, so it may add steps itself.
        const Step step = std::move(preload->m_steps.front());
        preload->m_steps.pop_front();
        Guarded(step.what, step.run);
        return true;
    }
    return false;
}

}  // namespace engine
