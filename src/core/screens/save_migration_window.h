#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "core/screens/save_migration_layout.h"

namespace SaveMigrationService {
struct SegmentInfo;
}

/// Moves a save between devices: hands out its code segment by segment, and takes one in, in any order.
class SaveMigrationWindow final : public Behaviour {
public:
    /// Also adds its entry to the settings window, so call it after that is built.
    static SaveMigrationWindow& Build(Node& canvas);

    explicit SaveMigrationWindow(SaveMigrationView view) : view(view) {}

    void Open();

private:
    /// The segments of the one code that is being pasted.
    struct Batch {
        std::string id;
        size_t total = 0;
        std::map<int, std::string> segments;
        /// Once all are there.
        std::string assembledCode;
    };

    void OnCreate() override;
    void Bind(Button& button, void (SaveMigrationWindow::*action)());
    void Close() { SetActive(false); }

    void CopyCode();
    Outcome GenerateSegments(std::string_view binding);
    void PasteCode();
    void Receive(const SaveMigrationService::SegmentInfo& segment);
    std::vector<std::string> HeldSegments() const;
    void Assemble();
    void OnCodeChanged();
    void ValidateCode();
    void ConfirmImport();

    void WriteInput(std::string_view text);
    const std::string& CodeForValidation() const;
    void SetValidated(std::optional<std::string> fingerprint);
    void Show(std::string_view message);

    SaveMigrationView view;
    /// Made once, so that all segments that the window hands out belong together.
    std::vector<std::string> exportSegments;
    size_t exportSegmentIndex = 0;
    Batch received;
    /// Of the code whose preview is shown; only that code may be imported.
    std::optional<std::string> validatedFingerprint;
    bool importing = false;
};
