#pragma once

#include <unordered_map>

#include "engine/scene/ref.h"

/// Which copy belongs to which original, while a tree is being cloned.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies[&original] = &copy; }

    /// Points `ref` at the copy of its object, if that was cloned too.
    template <class T>
    void Relink(Ref<T>& ref) const {
        if (auto found = copies.find(ref.Get()); found != copies.end()) ref = static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};
