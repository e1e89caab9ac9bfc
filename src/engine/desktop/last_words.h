#pragma once

#include <functional>

/// What the game does before the process ends in a way that no loop of its own gets to see: exit() or quick_exit()
/// called by a library, or std::terminate. For as long as it lives, the first of those to come on the thread that made
/// it calls `say` first, once, and the end then goes on as it would have; on any other thread they end the process as
/// before, as the frame's thread may be changing what `say` would read. At exit() the C++ library takes apart what was
/// first made after the first of them, such as a function's static, before `say` runs; whatever `say` may reach is made
/// before that, or never taken apart, as the log's listeners are.
class LastWords {
public:
    explicit LastWords(std::function<void()> say);
    ~LastWords();
    LastWords(const LastWords&) = delete;
    LastWords& operator=(const LastWords&) = delete;

    /// For as long as it lives, the thread that made it is in the middle of changing what the words would read, as in
    /// a frame's update or a tap: an end that comes then goes on without them, as the last whole save is better than
    /// one of a state half changed.
    class NotNow {
    public:
        NotNow();
        ~NotNow();
        NotNow(const NotNow&) = delete;
        NotNow& operator=(const NotNow&) = delete;
    };
};
