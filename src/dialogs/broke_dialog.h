// The broke dialog frm_Broke: tells the player the cash is gone; its button starts a new game.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace tarvolin {

class BrokeDialog : public QDialog {
 public:
  // Centred on the screen and in the 3-D look from the start, so that the exploding-window
  // animation can be drawn for it before it is shown. With `cash` at 0 or below it reads
  // "You Lost!" / "You Are Broke!". "New Game" closes it; the caller then starts the new game.
  explicit BrokeDialog(int32_t cash, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  QLabel* label_ = nullptr;
  QPushButton* new_game_ = nullptr;
};

}  // namespace tarvolin
