#pragma once

#include "sect/screens/sect_screen.h"

/// How one disciple is getting on, and the three ways to keep one who thinks of leaving.
class SectDiscipleLifePanel final : public GameScreen {
public:
    static SectDiscipleLifePanel& Build(Node& sectRoot);

    /// Does nothing for an id that is no disciple's.
    void Show(const std::string& id);
    void Refresh() override;

private:
    void Care(std::string_view action);
    void RefreshCare(const SectDiscipleState& disciple);

    std::string discipleId;
    Ref<Text> identity, status, recent, warning, notice;
    Ref<Image> portrait;
    Ref<Button> talk, leave, gift;
};
