// The launcher's windows while the game runs.
#pragma once

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class QWidget;

namespace platform {

// For its life every window is greyed, with a busy cursor, and the user's input to the windows
// is thrown away as it comes, never kept for after the game; they still repaint. At its end the
// windows are as they were, the focus where it was.
class GameRunning : public QObject {
  public:
    GameRunning();
    ~GameRunning() override;
    GameRunning(const GameRunning&) = delete;
    GameRunning& operator=(const GameRunning&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> windows_; // and their focus
};

} // namespace platform
