#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct StoreUser {
    std::string id;
    std::string nickname;
    /// Set by a store that knows the account by a second id, the one it has on every other machine: transfer codes are
    /// then made for that id, so that any machine of the account reads them, and those made for `id` are still read.
    std::string transferId;
};

/// A store may call these from any thread.
struct StoreListeners {
    std::function<void()> initialised;
    /// After a login, and when the user was switched.
    std::function<void(std::optional<StoreUser>)> loggedIn;
    /// A failed start or login, and every anti-addiction event.
    std::function<void(int code, std::string message)> failed;
};

/// A game store's login and minor protection. Any call may throw.
class StoreSdk {
public:
    virtual void Initialise(std::string_view gameId, StoreListeners listeners) = 0;
    virtual std::optional<StoreUser> CurrentUser() = 0;
    virtual void OpenLogin() = 0;
    virtual void SwitchAccount() = 0;

protected:
    ~StoreSdk() = default;
};
