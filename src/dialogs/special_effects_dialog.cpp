/*
 * Offers the 32 entries of one effect list as radio buttons and plays the chosen one on a sample
 * card. One class serves the fast and the slow list; base() turns a button's index into a wipe
 * number. Clicks and bar moves go straight into the referenced settings, so closing without OK
 * does not undo them. For a test, runTest loads the next picture into the hidden source_ view and
 * wipes it onto shown_, while source_is_back_ records which picture that is.
 */
#include "dialogs/special_effects_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/dialog_helpers.h"
#include "effects/wipe_view.h"

namespace tarvolin {
namespace {

QString ValueText(int v) { return QStringLiteral(" %1").arg(v); }

}  // namespace

SpecialEffectsDialog::SpecialEffectsDialog(List list, EffectSettings& settings, FacePicture face,
                                           BackPicture back, RandomSource rnd, QWidget* parent)
    : QDialog(parent),
      list_(list),
      settings_(settings),
      face_(std::move(face)),
      back_(std::move(back)),
      rnd_(std::move(rnd)) {
  const bool fast = list == List::kFast;
  setObjectName(fast ? "frmSpecialEffects" : "frmSpecialEffects2");
  setWindowTitle(fast ? "Special Effects 1 (Fast)" : "Special Effects 2 (Slow)");

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  for (int i = 0; i < 32; ++i) {
    auto* b = new QRadioButton(QString::fromStdString(WipeCaption(base() + i)), this);
    b->setObjectName("OptEffect");
    b->setProperty("index", i);
    connect(b, &QRadioButton::clicked, this, [this, i] { optionClicked(i); });
    options_[static_cast<size_t>(i)] = b;
    (i <= 13 ? left : right)->addWidget(b);
  }
  left->addStretch();
  right->addStretch();
  columns->addLayout(left);
  columns->addLayout(right);

  only_ =
      new QCheckBox(fast ? "Use fast special effects only" : "Use slow special effects only", this);
  only_->setObjectName(fast ? "chkFast" : "chkSlow");
  // The clicked signal comes from the user and not from setChecked, so filling in the box further
  // down does not write the setting. The lambda copies `fast`, as it runs after the constructor
  // has returned.
  connect(only_, &QCheckBox::clicked, this,
          [this, fast](bool on) { (fast ? settings_.FastEffects : settings_.SlowEffects) = on; });

  auto* frame = new QGroupBox("Test Effect", this);
  frame->setObjectName(fast ? "Frame3D3" : "Frame3D2");
  auto* panel = new QFrame(frame);
  panel->setObjectName("Pan3D_Card");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  // The extra 8 pixels leave a margin of 4 on each side of the card, which matches the (4, 4)
  // position of both views.
  panel->setFixedSize(kCardSize + QSize(8, 8));
  source_ = new WipeView(panel);
  source_->setObjectName("pic1");
  source_->move(4, 4);
  // This view stays hidden and only holds the picture that a test wipes in.
  source_->hide();
  shown_ = new WipeView(panel);
  shown_->setObjectName("pic2");
  shown_->move(4, 4);

  auto* test = new QPushButton("&Test", frame);
  test->setObjectName("cmdTest");
  connect(test, &QPushButton::clicked, this, &SpecialEffectsDialog::runTest);

  // Makes one bar with its value label, handed out through the references, and returns the caption
  // for the grid. The member pointer `field` says which setting the bar changes, so one handler
  // body serves both size and delay.
  auto makeBar = [&](const char* name, int max, QScrollBar*& bar, QLabel*& value,
                     const char* labelName, const char* caption, int16_t EffectSettings::*field) {
    bar = new QScrollBar(Qt::Horizontal, frame);
    bar->setObjectName(name);
    bar->setRange(1, max);
    // The delay bar, up to 50, pages by 5; the size bar, up to 5, pages by 1.
    bar->setPageStep(max >= 50 ? 5 : 1);
    TakeKeyboardFocus(bar);
    bar->setMinimumWidth(120);
    value = new QLabel(frame);
    value->setObjectName(name == std::string("hscSize") ? "lblSize" : "lblDelay");
    value->setMinimumWidth(28);
    auto* label = new QLabel(caption, frame);
    label->setObjectName(labelName);
    // The handler runs long after this call, so it keeps a copy of the pointer and not the
    // reference parameter.
    QLabel* v = value;
    // Connected after setRange, which lifts a new bar from 0 to 1 and would otherwise write that 1
    // into the settings.
    connect(bar, &QScrollBar::valueChanged, this, [this, v, field](int n) {
      settings_.*field = static_cast<int16_t>(n);
      v->setText(ValueText(n));
    });
    return label;
  };
  QLabel* sizeCaption = makeBar("hscSize", 5, size_, size_label_, fast ? "labela" : "Label2",
                                "Size Factor", &EffectSettings::SizeFactor);
  QLabel* delayCaption = makeBar("hscDelay", 50, delay_, delay_label_, fast ? "labelb" : "Label1",
                                 "Delay Factor", &EffectSettings::DelayFactor);

  auto* frameLayout = new QGridLayout(frame);
  frameLayout->addWidget(panel, 0, 0, 4, 1);
  frameLayout->addWidget(sizeCaption, 0, 1);
  frameLayout->addWidget(size_, 1, 1);
  frameLayout->addWidget(size_label_, 1, 2);
  frameLayout->addWidget(delayCaption, 2, 1);
  frameLayout->addWidget(delay_, 3, 1);
  frameLayout->addWidget(delay_label_, 3, 2);
  frameLayout->addWidget(test, 4, 0);

  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  // Only the factors are copied here, because the effect and the check box are stored as soon as
  // they are clicked.
  connect(ok, &QPushButton::clicked, this, [this] {
    settings_.DelayFactor = static_cast<int16_t>(delay_->value());
    settings_.SizeFactor = static_cast<int16_t>(size_->value());
    accept();
  });

  auto* side = new QVBoxLayout;
  side->addWidget(only_);
  side->addWidget(frame);
  side->addStretch();
  side->addWidget(ok, 0, Qt::AlignRight);
  auto* top = new QHBoxLayout(this);
  top->addLayout(columns);
  top->addLayout(side);

  // Carry the current effect over into this list: a random mode becomes this list's random
  // mode, an effect of the other list becomes this list's "No Effect".
  int wipe = settings_.WipeNo;
  // The random modes are translated before the range test, which would otherwise turn them into
  // "No Effect". In the fast list an ordinary slow effect such as 40 is above 31 and does become
  // "No Effect".
  if (fast) {
    if (wipe == kRandomEveryDealSlow) wipe = kRandomEveryDealFast;
    if (wipe == kRandomEveryCardSlow) wipe = kRandomEveryCardFast;
    if (wipe > 31) wipe = kNoEffectFast;
  } else {
    if (wipe == kRandomEveryDealFast) wipe = kRandomEveryDealSlow;
    if (wipe == kRandomEveryCardFast) wipe = kRandomEveryCardSlow;
    if (wipe < 32) wipe = kNoEffectSlow;
  }
  // A hand-edited number beyond the lists (above 63) has no option; it becomes "No Effect".
  if (wipe - base() < 0 || wipe - base() > 31) wipe = base();
  // Stored at once, so merely opening this dialog can change the effect when the old one belonged
  // to the other list.
  settings_.WipeNo = static_cast<int16_t>(wipe);
  option(wipe - base())->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand.
  optionClicked(wipe - base());
  // The focus frame marks the selected option (and the arrow keys move on from it), not the
  // first one of the list.
  option(wipe - base())->setFocus(Qt::OtherFocusReason);

  // A factor beyond the scroll bar's range (only a hand-edited settings file holds one) is
  // shown at the bar's nearest end; the setting takes that value when the bar moves or on OK.
  const QSignalBlocker blockDelay(delay_), blockSize(size_);
  // With the signals blocked the labels do not follow the bars, so each is set by hand from the
  // bar's clamped value: a stored delay of 80 shows as 50 and stays 80 in the settings for now.
  delay_->setValue(settings_.DelayFactor);
  delay_label_->setText(ValueText(delay_->value()));
  size_->setValue(settings_.SizeFactor);
  size_label_->setText(ValueText(size_->value()));

  // Without a picture function the image is null; the views then have nothing to show and runTest
  // plays no wipe.
  const QImage cardBack = back_ ? back_(kCardSize, devicePixelRatioF()) : QImage();
  source_->setImage(cardBack);
  shown_->setImage(cardBack);
  source_is_back_ = true;
  // On a screen of another density the sample card is drawn afresh, showing what it showed.
  shown_->setOnDensityChange([this] {
    const qreal ratio = devicePixelRatioF();
    QImage now;
    if (source_is_back_ && back_) now = back_(kCardSize, ratio);
    if (!source_is_back_ && face_) now = face_(13, kCardSize, ratio);
    source_->setImage(now);
    shown_->setImage(now);
  });

  const bool randomMode = wipe - base() == 30 || wipe - base() == 31;
  only_->setEnabled(randomMode);
  only_->setChecked(fast ? settings_.FastEffects : settings_.SlowEffects);

  adjustSize();
  CentreOnScreen(*this);
}

// Index 30 or 31 is a random mode, and the check box can be changed only while one of them is
// chosen.
void SpecialEffectsDialog::optionClicked(int index) {
  settings_.WipeNo = static_cast<int16_t>(base() + index);
  only_->setEnabled(index == 30 || index == 31);
}

// Plays the effect held in the settings, so it follows the last option clicked and the present bar
// positions.
void SpecialEffectsDialog::runTest() {
  // Successive tests alternate between the king of spades and the card back.
  if (source_is_back_)
    source_->setImage(face_ ? face_(13, kCardSize, devicePixelRatioF()) : QImage());
  else
    source_->setImage(back_ ? back_(kCardSize, devicePixelRatioF()) : QImage());
  // Flipped once the new picture is loaded, so the flag again tells what source_ holds. The redraw
  // on a density change relies on that.
  source_is_back_ = !source_is_back_;

  const int wipe = settings_.WipeNo;
  // Zero means that there is nothing to play: a wipe number that is neither random nor backed by a
  // routine leaves it so, and the card simply changes at the end.
  int effect = 0;
  if (wipe == kRandomEveryCardFast || wipe == kRandomEveryDealFast ||
      wipe == kRandomEveryCardSlow || wipe == kRandomEveryDealSlow)
    effect = DrawRandomWipe(-1, settings_, rnd_);  // any of the 58, whatever the check box says
  else if (HasWipeRoutine(wipe))
    effect = wipe;
  if (effect != 0 && !source_->image().isNull()) {
    ViewWipeSurface surface(source_->image(), *shown_);
    PlayWipe(surface, effect, settings_, rnd_);
  }
  // Puts the complete picture in place whether or not a wipe ran, so the card ends up the same
  // after any effect.
  shown_->setImage(source_->image());
  shown_->present();
}

}  // namespace tarvolin
