// The speech settings dialog: volume, speed and pitch of the voice, tried out as they change.
#pragma once

#include <QDialog>

#include "platform/speech_engine.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tarvolin {

// Opened modally; the bars start at `settings`. Every move of a bar is sent to the engine at
// once, so the voice changes while the player listens. OK writes the bars into `settings`;
// Cancel (the button, Escape or the close box) leaves `settings` alone and gives them back to
// the engine. `engine` may be null: the dialog then only edits the settings.
class MonologueDialog : public QDialog {
  Q_OBJECT

 public:
  MonologueDialog(SpeechSettings& settings, SpeechEngine* engine, QWidget* parent = nullptr);

  // The sentence the Test button says for the current bars.
  QString TestSentence() const;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QScrollBar* AddBar(QGridLayout* grid, int row, const char* title, const char* bar_name,
                     const char* label_name, int value, QLabel** label);
  void BarMoved();
  void Test();
  void Ok();

  SpeechSettings& settings_;
  SpeechEngine* engine_;
  QScrollBar* volume_ = nullptr;
  QScrollBar* speed_ = nullptr;
  QScrollBar* pitch_ = nullptr;
  QLabel* volume_label_ = nullptr;
  QLabel* speed_label_ = nullptr;
  QLabel* pitch_label_ = nullptr;
};

}  // namespace tarvolin
