// Loads any dialog template (.ui) at run time, making what the launcher's compiled templates
// make: UpDown controls, a DialogWindow for a template whose root is a dialog, and push buttons
// that are default ones only when the template says so.
#pragma once

#include <QtUiTools/QUiLoader>
#include <memory>

class TemplateLoader : public QUiLoader {
  public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override;

  private:
    bool madeRoot_ = false;
};

// A loader that skips the Qt Designer plugins, which the templates do not need.
std::unique_ptr<TemplateLoader> MakeTemplateLoader();
