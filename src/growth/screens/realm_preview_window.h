#pragma once

#include "engine/ui.h"

/// Lists every realm with what it asks and what it grants.
class RealmPreviewWindow final : public Behaviour {
public:
    static RealmPreviewWindow& Build(Node& canvas);

    explicit RealmPreviewWindow(ScrollView& list) : list(list) {}

    /// Always at the top of the list.
    void Open();

private:
    void OnCreate() override;

    Ref<ScrollView> list;
};
