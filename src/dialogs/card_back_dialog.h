// The "Select Cardback" dialog: the twelve card backs in raised or inset panels; a click picks one.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QFrame;
class QPushButton;

namespace tarvolin {

class CardBackDialog : public QDialog {
 public:
  struct Ports {
    // Whether speaker sounds are on; the chirp sounds on each click only then.
    bool speakerSoundsEnabled = false;
    // Plays the card-back chirp and returns when it has sounded.
    std::function<void()> chirp;
  };

  // Works on `cardback` directly: every click takes effect at once, and closing the dialog in
  // any way keeps the choice. All twelve panels start raised; the current back is not marked.
  CardBackDialog(int& cardback, Ports options, QWidget* parent = nullptr);

  // A click on back `number` (1..12): an inset panel is raised again and the back returns to 1;
  // a raised one is inset, becomes the back and every other panel is raised. Other numbers do
  // nothing.
  void ClickBack(int number);
  bool IsInset(int number) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int& cardback_;
  Ports options_;
  std::array<QFrame*, 12> panels_{};
  QPushButton* ok_ = nullptr;
};

}  // namespace tarvolin
