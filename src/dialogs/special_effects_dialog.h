// The two effect selection dialogs: the fast list and the slow list of card transitions.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

#include "effects/effect_settings.h"
#include "effects/wipe_engine.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tarvolin {

class WipeView;

// frmSpecialEffects (fast list, effects 0..31) or frmSpecialEffects2 (slow list, 32..63). Every
// change goes into `settings` at once. Open it with ExecExploding.
class SpecialEffectsDialog : public QDialog {
  Q_OBJECT
 public:
  enum class List { kFast, kSlow };
  // Pictures of `size` logical pixels drawn at the screen's device-pixel `ratio`.
  using FacePicture = std::function<QImage(int cardCode, QSize size, qreal ratio)>;
  using BackPicture = std::function<QImage(QSize size, qreal ratio)>;

  // The sample card's size: a card at its natural size.
  static constexpr QSize kCardSize{72, 100};

  SpecialEffectsDialog(List list, EffectSettings& settings, FacePicture face, BackPicture back,
                       RandomSource rnd, QWidget* parent = nullptr);

  QRadioButton* option(int index) const { return options_[static_cast<size_t>(index)]; }
  // The Test button's work, also reachable from cmdTest.
  void runTest();

 private:
  void optionClicked(int index);
  int base() const { return list_ == List::kFast ? 0 : 32; }

  List list_;
  EffectSettings& settings_;
  FacePicture face_;
  BackPicture back_;
  RandomSource rnd_;
  std::array<QRadioButton*, 32> options_{};
  QCheckBox* only_ = nullptr;
  QScrollBar* size_ = nullptr;
  QScrollBar* delay_ = nullptr;
  QLabel* size_label_ = nullptr;
  QLabel* delay_label_ = nullptr;
  WipeView* source_ = nullptr;  // pic1, hidden
  WipeView* shown_ = nullptr;   // pic2
  bool source_is_back_ = true;
};

}  // namespace tarvolin
