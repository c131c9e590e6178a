// Asks for the name of a set-up: a name that cannot be a folder's is refused with the reason,
// and the dialog stays open for another.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

class CSetupNameDlg : public platform::ui::Dialog {
  public:
    explicit CSetupNameDlg(platform::ui::Form* owner);

    std::string m_caption;
    std::string m_prompt;
    std::string m_name; // proposed as it opens; the name given once it is confirmed

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
