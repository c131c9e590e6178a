// A dialog on the test template whose operations a test fills in.
#pragma once

#include "platform/ui/dialog.h"
#include "small_dialog_controls.h"
#include "support/scripted_user.h"
#include "test_dialog_controls.h"

#include <functional>

namespace test {

inline constexpr int kTestDialog = test_dialog::kTemplate;
inline constexpr int kSmallDialog = small_dialog::kTemplate;

class TestDialog : public platform::ui::Dialog {
  public:
    explicit TestDialog(int templateId = kTestDialog, Form* owner = nullptr)
        : Dialog(templateId, owner) {}

    std::function<void(TestDialog&)> onInit;
    std::function<void(TestDialog&)> onOk;
    std::function<bool(TestDialog&)> onCancel; // false keeps the dialog open

    using Dialog::EndDialog;

  protected:
    void OnInitDialog() override {
        if (onInit)
            onInit(*this);
    }
    void OnOK() override {
        if (onOk)
            onOk(*this);
        EndDialog(platform::ui::kIdOk);
    }
    void OnCancel() override {
        if (!onCancel || onCancel(*this))
            EndDialog(platform::ui::kIdCancel);
    }
};

// Opens the test dialog, runs `body` inside it once it is open, then cancels it.
inline void WithOpenDialog(const std::function<void(platform::ui::Form&)>& body) {
    ScriptedUser user;
    user.Then([&](platform::ui::OpenWindow& window) {
        body(*window.form());
        window.Close();
    });
    TestDialog dialog;
    dialog.DoModal();
}

} // namespace test
