#pragma once

#include <vector>

namespace engine {

/// The members of a system, who join and leave in constant time. Their order depends only on the order in which
/// they did so. `T` has a `_rosterIndex`.
template <class T>
class PhysicsRoster {
public:
    void Add(T& member) {
        member._rosterIndex = _members.size();
        _members.push_back(&member);
    }
    void Remove(T& member) {
        _members[member._rosterIndex] = _members.back();
        _members.back()->_rosterIndex = member._rosterIndex;
        _members.pop_back();
    }

    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<T*> _members;
};

}  // namespace engine
