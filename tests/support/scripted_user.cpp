/*
 * Plays the user through two hooks, one run for each modal window and one for each open-file
 * dialog, both taking the front of their queue. An empty queue fails the test but the dialog is
 * still dealt with. The hooks hold `this`, so the destructor takes them out.
 */
#include "support/scripted_user.h"

#include "platform/testing/widgets.h"
#include "platform/ui/dialog.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace test {

using platform::ui::OpenWindow;

ScriptedUser::ScriptedUser() {
    platform::ui::SetModalHook([this](OpenWindow& window) {
        openedCaptions.push_back(window.Caption());
        if (actions_.empty()) {
            ADD_FAILURE() << "no scripted action for \"" << window.Caption() << "\"";
        } else {
            // Taken off the queue before it runs, so that an action which opens another modal
            // window finds the next action in front.
            const Action action = std::move(actions_.front());
            actions_.pop_front();
            action(window);
        }
        if (window.IsOpen()) {
            ADD_FAILURE() << "\"" << window.Caption() << "\" was left open";
            if (auto* dialog = qobject_cast<QDialog*>(WindowOf(window)->window()))
                dialog->done(platform::ui::kIdCancel);
        }
    });
    platform::ui::SetFileDialogHandler([this](const platform::ui::OpenFileRequest& request) {
        fileRequests.push_back(request);
        if (files_.empty()) {
            ADD_FAILURE() << "no scripted answer for an open-file dialog";
            return std::vector<std::string>();
        }
        std::vector<std::string> files = std::move(files_.front());
        files_.pop_front();
        return files;
    });
}

ScriptedUser::~ScriptedUser() {
    platform::ui::SetModalHook(nullptr);
    platform::ui::SetFileDialogHandler(nullptr);
}

void PressOk(OpenWindow& window) {
    window.Item(platform::ui::kIdOk).Click();
}

} // namespace test
