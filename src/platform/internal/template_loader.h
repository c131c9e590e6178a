// Widgets from dialog templates (.ui): the loader that makes our own classes, and the styles
// the templates ask for through dynamic properties.
#pragma once

#include <QtUiTools/QUiLoader>
#include <memory>

namespace platform::ui {

// Makes UpDown controls, and a DialogWindow for a template whose root is a dialog. A push
// button is a default one only when its template says so.
class TemplateLoader : public QUiLoader {
  public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override;

  private:
    bool madeRoot_ = false;
};

// A loader that skips the Qt Designer plugins, which our templates do not need.
std::unique_ptr<TemplateLoader> MakeTemplateLoader();

// Styles a template cannot spell: dynamic properties the templates set for them.
void ApplyTemplateStyles(QWidget* widget);

} // namespace platform::ui
