#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "ui/shell/missing_widget.h"

/// Makes the button open the scene's `Window`, or else show `whenMissing`, which must be a literal.
template <class Window>
void OpenOnClick(Button& button, std::string_view whenMissing) {
    button.OnClick([whenMissing] {
        auto* window = Scene::Current().First<Window>();
        if (MissingWidget::PresentOrToast(window, whenMissing)) window->Open();
    });
}
