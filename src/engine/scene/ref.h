#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

/// Tells whether one object still exists. It points into a table that outlives every object, so it is plain data.
class Lifeline {
public:
    bool Alive() const { return cell && *cell == serial; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    uint64_t* cell = nullptr;
    uint64_t serial = 0;
};

/// Base of whatever a `Ref` can point to. A copy is a new object.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifeline GetLifeline() const { return lifeline; }

private:
    Lifeline lifeline;
};

[[noreturn]] void ThrowEmptyRef();

/// A pointer to a node or component that reads as null once its object is gone. Following a null one throws, which
/// the engine logs before it goes on. `T` may be incomplete where the `Ref` is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : object(&target), lifeline(target.GetLifeline()) {}
    Ref(T* target) : object(target), lifeline(target ? target->GetLifeline() : Lifeline{}) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return lifeline.Alive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifeline.Alive()) ThrowEmptyRef();
        return *object;
    }

private:
    T* object = nullptr;
    Lifeline lifeline;
};
