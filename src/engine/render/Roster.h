#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The running components of one class, in the order in which they were switched on.
template <class T>
class Roster {
public:
    static const std::vector<T*>& All() { return Members(); }
    static void Add(T* member) { Members().push_back(member); }
    static void Remove(T* member) {
        // What was switched on last tends to be switched off first.
        std::vector<T*>& members = Members();
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) members.erase(std::next(found).base());
    }

private:
    static std::vector<T*>& Members() {
        static std::vector<T*> members;
        return members;
    }
};

}  // namespace engine
