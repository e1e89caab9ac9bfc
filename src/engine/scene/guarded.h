#pragma once

class Node;

/// Logs the exception that is being handled, naming `where` if there is one.
void LogCurrentException(const Node* where);

/// Runs the game's code so that an exception costs that one call, not the frame.
template <class Call>
void Guarded(const Node* where, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException(where);
    }
}
