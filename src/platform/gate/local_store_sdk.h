#pragma once

#include "engine/ui.h"
#include "platform/gate/store_sdk.h"

/// Stands in for a store: it asks for a name, remembers it, checks nothing and uses no network.
class LocalStoreSdk final : public Behaviour, public StoreSdk {
public:
    enum class Fault { None, FailsToStart, Throws, ReturnsNoUser };

    /// Adds its hidden login window to `parent`.
    static LocalStoreSdk& Build(Node& parent);

    explicit LocalStoreSdk(InputField& nameInput) : nameInput(nameInput) {}

    void Initialise(std::string_view gameId, StoreListeners newListeners) override;
    std::optional<StoreUser> CurrentUser() override;
    void OpenLogin() override;
    void SwitchAccount() override;

    /// Acts as the minor protection would on an event. Safe on any thread once initialised.
    void EmitAntiAddiction(int code, std::string message) const { listeners.failed(code, std::move(message)); }

    Fault fault = Fault::None;

private:
    void Confirm();
    void Cancel();

    Ref<InputField> nameInput;
    StoreListeners listeners;
};
