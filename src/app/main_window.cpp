/*
 * Puts the poker table on the screen: it builds the controls, passes clicks and keys to the game
 * object and copies the game's state back onto the controls in Render. Commands from the player go
 * through Run, which counts the procedures under way. A procedure may pause in a nested event
 * loop, so a close can arrive in the middle of one; closeEvent then only notes it and hurries the
 * card effects, and Run asks for the close again when the count is back at zero. Unload does the
 * leaving work, and does it once.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cassert>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "app/colours.h"
#include "app/qt_text.h"
#include "app/resource_monitor.h"
#include "core/games.h"
#include "dialogs/broke_dialog.h"
#include "dialogs/card_back_dialog.h"
#include "dialogs/exploding_effect_dialog.h"
#include "dialogs/play_midi_dialog.h"
#include "dialogs/special_effects_dialog.h"
#include "effects/card_pictures.h"
#include "effects/explode_window.h"
#include "effects/led_digits.h"
#include "effects/led_display.h"
#include "effects/wipe_delay.h"
#include "effects/wipe_display.h"
#include "effects/wipe_view.h"
#include "look/look_3d.h"
#include "look/panel_3d.h"
#include "options/game_file.h"
#include "platform/ini_file.h"
#include "platform/mci.h"
#include "platform/program_folder.h"
#include "platform/speaker_sound_driver.h"
#include "platform/speech_espeak.h"
#include "sound/card_reader.h"
#include "sound/speaker_cues.h"
#include "sound/speech_settings.h"

namespace tarvolin {

namespace {

// While a card effect busy-waits, input waits for its end, as it always has; only the rest is
// taken in now and then (timers, paints, and a close of the window, which the platform counts
// as input). Input that arrives meanwhile is put back in the queue for the windows, in order.
class InputHeldBack : public QObject {
 public:
  // True swallows the event and false lets it go on. Kinds that are not listed, such as paints,
  // timers and closes, pass untouched.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        event->accept();  // no shortcut fires in the middle of an effect
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::TabletMove:
        // Input reaches the native window object first and the widget under it afterwards. Holding
        // it back at the first stage alone keeps one press from being queued twice.
        if (!receiver->isWindowType()) return false;  // reached a widget: already let through
        // The queue takes ownership of what is posted, so it gets a copy and not the sender's
        // event. A copy delivered while the filter is still on is simply posted again, and so
        // waits until the filter is gone.
        QCoreApplication::postEvent(receiver, event->clone());
        return true;
      default:
        return false;
    }
  }
};

// Runs over and over from within an effect's busy-wait. The flag stops a nested call, which a
// timer served here could cause: the inner call would remove the filter on its way out, and the
// rest of the outer call's passes would let input through.
void TakeInCloseDuringEffect() {
  static InputHeldBack hold;
  static bool inside = false;
  if (inside || qApp == nullptr) return;
  inside = true;
  qApp->installEventFilter(&hold);
  // A few passes: one pass may serve only the event sources of the highest priority.
  for (int pass = 0; pass < 3; ++pass) {
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
  }
  qApp->removeEventFilter(&hold);
  inside = false;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frm_Tarvolin");
  setWindowTitle("Tarvolin");
  // The window takes no input until start-up has finished.
  setEnabled(false);
  // The card effects busy-wait; while they do, the window still takes in its own close (timers
  // and paints run as in any wait, input waits for the effect's end).
  SetWipesHurried(false);
  SetWipeWaitPoll(&TakeInCloseDuringEffect);
  game_ = std::make_unique<PokerMachine>(*this);
  game_->UseOptions(options_.game);
  BuildControls();
  BuildMenus();
  // Set on the application and not on single controls, so that eventFilter sees a key whichever
  // child has the focus.
  qApp->installEventFilter(this);

  // Questions to the player go through these replaceable functions, so the code that asks needs no
  // dialog of its own. A cancelled choice comes back as an empty file name, or as nothing for a
  // colour or a font.
  prompts.choose_file = [this](bool save) {
    const QString filter = "Game Files (*.POK *.pok);;All Files (*)";
    return save ? QFileDialog::getSaveFileName(this, "Save As", QString(), filter)
                : QFileDialog::getOpenFileName(this, "Load Game", QString(), filter);
  };
  prompts.message = [this](QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
  };
  prompts.choose_colour = [this](const QColor& initial) -> std::optional<QColor> {
    QColor c = QColorDialog::getColor(initial, this);
    // An invalid colour is how the colour dialog reports Cancel.
    if (!c.isValid()) return std::nullopt;
    return c;
  };
  prompts.choose_font = [this](const QString& current) -> std::optional<QString> {
    QDialog dialog(this);
    dialog.setWindowTitle("Select Font Name");
    auto* box = new QFontComboBox(&dialog);
    box->setFontFilters(QFontComboBox::ScalableFonts);
    box->setCurrentFont(QFont(current));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(box);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return box->currentFont().family();
  };
  prompts.broke_dialog = [this] {
    BrokeDialog dialog(game_->hand().Cash, this);
    ExecDialog(dialog);
  };
}

MainWindow::~MainWindow() {
  // Takes back what the constructor registered outside the window. The event filter reads game_
  // and pos_, which are destroyed right after this body, so no event may reach it from then on.
  SetWipeWaitPoll(nullptr);
  qApp->removeEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Controls.

void MainWindow::BuildControls() {
  table_ = new QWidget(this);
  table_->setObjectName("table");
  table_->setAutoFillBackground(true);
  setCentralWidget(table_);

  // The three makers below name a control and enter it in controls_ under that same name. The
  // names are those of the design table in the layout code, so each control can be matched with
  // its design rectangle; a name changed on one side only would match nothing.
  auto label = [&](const char* name, const QString& text, QWidget* parent = nullptr) {
    auto* l = new QLabel(text, parent ? parent : table_);
    l->setObjectName(name);
    controls_[name] = l;
    return l;
  };
  auto button = [&](const char* name, const QString& text) {
    auto* b = new QPushButton(text, table_);
    b->setObjectName(name);
    // A button takes the focus by Tab but not by a mouse click, so clicking one leaves the
    // keyboard focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    controls_[name] = b;
    return b;
  };
  auto panel = [&](const char* name) {
    auto* p = new Panel3D(table_);
    p->setObjectName(name);
    controls_[name] = p;
    return p;
  };

  pan_grid_ = panel("Pan_Grid");
  // The grid is a sibling of Pan_Grid and not its child, so both are placed in the table's
  // coordinates. That is why the panel has to be lowered further down: stacking alone decides
  // which of the two is seen.
  grid_ = new QTableWidget(table_);
  grid_->setObjectName("grd_Payout");
  grid_->setToolTip(
      "Displays the payout table used to determine winnings. The amount won is highlighted.");
  grid_->setColumnCount(kGridColumns);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With mouse, focus, selection and editing all off, the grid is for display only, and RenderGrid
  // alone decides what is highlighted.
  grid_->setAttribute(Qt::WA_TransparentForMouseEvents);
  grid_->setFrameShape(QFrame::NoFrame);
  controls_["grd_Payout"] = grid_;

  message_ = label("Lbl_DoubleDown", "");
  message_->setAlignment(Qt::AlignCenter);
  // Positions count from 1, as in the game's state and in the control names, so slot 0 of pos_
  // gets no controls.
  for (int i = 1; i <= kPositions; ++i) {
    Position& p = pos_[i];
    const std::string n = std::to_string(i);
    p.hand = label(("Lbl_Hand_" + n).c_str(), "");
    p.hand->setAlignment(Qt::AlignCenter);
    p.hand->setToolTip("\"HELD\" is displayed if the card is presently being held.");
    p.hand->setProperty("index", i);
    auto* bevel = panel(("Pan3D_Hand_" + n).c_str());
    bevel->setProperty("index", i);
    p.panel = bevel;
    // Both pictures and the wild label are children of the bevel panel, so their coordinates count
    // from its corner. This one starts hidden; the card is seen and clicked on pic2.
    p.pic1 = new QLabel(bevel);
    p.pic1->setObjectName(Q("pic1_" + n));
    p.pic1->hide();
    p.pic2 = new WipeView(bevel);
    p.pic2->setObjectName(Q("pic2_" + n));
    p.pic2->setToolTip("Click here to hold or discard this card.");
    p.pic2->setProperty("index", i);
    p.pic2->installEventFilter(this);
    p.pic2->setOnDensityChange([this] { RedrawCardsAtDensity(); });
    p.wild = new QLabel(bevel);
    p.wild->setObjectName(Q("Lbl_Wild_" + n));
    p.wild->setAlignment(Qt::AlignCenter);
    p.wild->setProperty("index", i);
    // The wild label lies over the card and would take its clicks, so it is watched as well, and
    // eventFilter treats a press on either as the same card.
    p.wild->installEventFilter(this);
    p.hold = button(("btn_Hold_" + n).c_str(), "Hold");
    p.hold->setProperty("index", i);
    // The slot copies i, so each button keeps its own position after the loop has moved on.
    connect(p.hold, &QPushButton::clicked, this,
            [this, i] { Run([this, i] { game_->ClickHoldButton(i); }); });
  }
  hold_all_ = button("btn_HoldAll", "Hold All");
  connect(hold_all_, &QPushButton::clicked, this,
          [this] { Run([this] { game_->ClickHoldAll(); }); });
  discard_all_ = button("btn_DiscardAll", "Discard All");
  connect(discard_all_, &QPushButton::clicked, this,
          [this] { Run([this] { game_->ClickDiscardAll(); }); });
  jackpot_label_ = label("lblJackpot", "Progressive Jackpot");
  jackpot_label_->setAlignment(Qt::AlignCenter);
  jackpot_label_->setWordWrap(true);
  jackpot_label_->hide();
  bet_label_ = label("Lbl_Bet", "Bet");
  pan_bet_ = panel("Pan_Bet");
  pan_bet_->setToolTip("Displays the amount bet.");
  led_bet_ = new LedDisplay(kBetDisplay, pan_bet_);
  bet_more_ = button("btn_BetMore", "Bet  1");
  bet_more_->setToolTip("Add $1 to the amount bet. Range is from $1-$5.");
  connect(bet_more_, &QPushButton::clicked, this,
          [this] { Run([this] { game_->ClickBetMore(); }); });
  bet_max_ = button("btn_BetMax", "Bet Max");
  bet_max_->setToolTip("Bet the maximum $5.");
  connect(bet_max_, &QPushButton::clicked, this, [this] { Run([this] { game_->ClickBetMax(); }); });
  credits_label_ = label("Lbl_Credits", "Credits");
  pan_credits_ = panel("pan_Credits");
  pan_credits_->setToolTip(
      "Displays the amount credited in dollars. Credits are applied to the cash total if  \"NO\" "
      "is selected during \"Double or Nothing\" or immediately after winning if the Double or "
      "Nothing option is turned off.");
  led_credits_ = new LedDisplay(kCreditsDisplay, pan_credits_);
  cash_label_ = label("Lbl_Cash", "Cash");
  pan_pot_ = panel("Pan_Pot");
  led_cash_ = new LedDisplay(kCashDisplay, pan_pot_);
  deal_ = button("btn_Deal", "&Deal");
  deal_->setToolTip("Press Deal/Draw to start the deal or draw.");
  connect(deal_, &QPushButton::clicked, this, [this] { Run([this] { game_->ClickDeal(); }); });
  pan_bottom_ = panel("Pan_Bottom");
  bottom_ = label("Lbl_Bottom", "", pan_bottom_);
  bottom_->setToolTip(
      "Indicates the totals hands played and won, the total Double or Nothing tries played and "
      "won, and the total time played for the current game.");
  picture1_ = label("Picture1", "");
  picture1_->hide();

  // Neither timer runs yet: Render starts and stops both as the game's state says, and gives the
  // jackpot timer a new interval when the state has another one.
  tmr_game_ = new QTimer(this);
  tmr_game_->setObjectName("tmr_Game");
  tmr_game_->setInterval(1000);
  connect(tmr_game_, &QTimer::timeout, this, [this] { game_->GameClockTick(); });
  tmr_jackpot_ = new QTimer(this);
  tmr_jackpot_->setObjectName("tmr_Jackpot");
  tmr_jackpot_->setInterval(500);
  connect(tmr_jackpot_, &QTimer::timeout, this, [this] { game_->JackpotTick(); });

  // The panels sit behind what they frame.
  for (QWidget* w : {static_cast<QWidget*>(pan_grid_), static_cast<QWidget*>(pan_bottom_)})
    w->lower();
  for (int i = 1; i <= kPositions; ++i) pos_[i].wild->raise();
  BuildStrategyControls();
}

// ---------------------------------------------------------------------------------------------
// Running the game's procedures.

void MainWindow::Run(const std::function<void()>& procedure) {
  // Once a close is pending no new procedure starts. The count, rather than a flag, is needed
  // because a pause inside one procedure runs the event loop, and a click delivered there can
  // start a second one inside the first.
  if (closing_) return;
  ++running_;
  try {
    procedure();
  } catch (...) {
    // The count has to come down on an exception too; left too high, it would make closeEvent put
    // off every later close.
    --running_;
    throw;
  }
  --running_;
  // Only the outermost call takes up the close that was put off, and it does so through the event
  // queue, so that the window closes after this call has returned and not beneath its caller.
  if (running_ == 0 && closing_) QTimer::singleShot(0, this, &QWidget::close);
}

void MainWindow::Delay(double seconds) {
  // A pause before the window is on the screen (the new game of start-up turns its cards down
  // and pauses) would only delay the first sight of the table.
  if (closing_ || InstantWaits() || seconds <= 0 || !isVisible()) return;
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(std::lround(seconds * 1000)), &loop, &QEventLoop::quit);
  loop.exec();
}

// Wall-clock time in seconds with a fraction. It jumps when the system clock is set, so the hold
// cues below measure with the steady clock instead.
double MainWindow::Now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

QSize MainWindow::CardSize() const { return GetLayout(layout_).card; }

qreal MainWindow::PictureRatio() const { return devicePixelRatioF(); }

// Draws again just those cards whose picture was made for another pixel density, as after a move
// to another screen. What to draw comes from shown_face: -1 stands for the back, any other value
// is the card's code.
void MainWindow::RedrawCardsAtDensity() {
  for (int i = 1; i <= kPositions; ++i) {
    Position& p = pos_[i];
    if (qFuzzyCompare(p.pic2->image().devicePixelRatio(), PictureRatio())) continue;
    p.pic2->setImage(p.shown_face < 0 ? CardBack(options_.Cardback, CardSize(), PictureRatio())
                                      : CardFace(p.shown_face, CardSize(), PictureRatio()));
  }
}

// Collected anew at each call, so a changed option counts from the next card on.
EffectSettings MainWindow::Effects() const {
  EffectSettings e;
  assert(options_.game.wipe_no >= 0 && options_.game.wipe_no <= kLastEffect && "effects are 0..63");
  e.WipeNo = options_.game.wipe_no;
  e.SizeFactor = options_.SizeFactor;
  e.DelayFactor = options_.DelayFactor;
  e.FastEffects = options_.FastEffects != 0;
  e.SlowEffects = options_.SlowEffects != 0;
  return e;
}

void MainWindow::ShowCardFace(int pos, CardCode code) {
  assert(pos >= 1 && pos <= kPositions && "card positions are 1..5");
  // The assert is gone in a release build; this test then still keeps a wrong position from
  // reaching outside pos_.
  if (pos < 1 || pos > kPositions) return;
  Render();  // the labels and buttons of this moment are seen while the card is painted
  const QImage face = CardFace(code, CardSize(), PictureRatio());
  pos_[pos].pic1->setPixmap(QPixmap::fromImage(face));
  // Recorded before the effect starts: the effect lets paints and timers in, and a change of
  // density during it redraws the card from this value.
  pos_[pos].shown_face = code;
  deal_wipe_.NewDealPending = game_->round().NewDealPending;
  // An effect that nobody could see, or that would hold up a close, is skipped and the finished
  // face set at once.
  if (closing_ || WipesHurried() || !isVisible()) {
    pos_[pos].pic2->setImage(face);
  } else {
    ShowWithEffect(face, *pos_[pos].pic2, Effects(), deal_wipe_,
                   [this] { return game_->Uniform(); });
    // An end that came during the effect cut its showing short: the card is shown whole.
    if (WipesHurried()) pos_[pos].pic2->setImage(face);
  }
}

void MainWindow::ShowCardBack(int pos) {
  assert(pos >= 1 && pos <= kPositions && "card positions are 1..5");
  if (pos < 1 || pos > kPositions) return;
  pos_[pos].pic2->setImage(CardBack(options_.Cardback, CardSize(), PictureRatio()));
  pos_[pos].shown_face = -1;
}

// Takes the cards from the game's hand and renews both shown_face and the picture, without an
// effect. RedrawCardsAtDensity trusts shown_face instead and leaves it as it is.
void MainWindow::RepaintCards() {
  for (int i = 1; i <= kPositions; ++i) {
    const HandState& h = game_->hand();
    pos_[i].shown_face = h.FaceDown[i] ? -1 : h.Cards[i];
    pos_[i].pic2->setImage(h.FaceDown[i] ? CardBack(options_.Cardback, CardSize(), PictureRatio())
                                         : CardFace(h.Cards[i], CardSize(), PictureRatio()));
  }
}

bool MainWindow::SoundOff() const { return options_.sound.none_checked; }

void MainWindow::PlayEventSound(const std::string& event) {
  if (events_) events_->PlayEventSound(event, options_.sound);
}

void MainWindow::ClickNoneCommand() {
  // When the event sounds are set up they decide the new tick; without them it is simply turned
  // over. The result then goes to the sound and the reading options alike, so the two agree before
  // the options are shown.
  const bool ticked = events_ ? events_->ClickNone(options_.sound) : !SoundOff();
  options_.sound.none_checked = ticked;
  ApplyNoneTick(options_.reading, ticked);
  ShowOptions();
}

void MainWindow::PlayHoldCue() {
  // The HELD marker is on the screen before its cue starts.
  Render();
  // A plain update would be painted only when the event loop runs next, which is after the cue has
  // started; repaint draws at once.
  if (isVisible()) table_->repaint();
  HoldCueSwitches s;
  s.speaker_sounds_enabled = options_.sound.pc_sounds_enabled;
  s.event_sounds_enabled = options_.sound.events_enabled;
  s.none_ticked = SoundOff();
  // The cue sounds while the table takes the next key: quick holds queue their cues behind the
  // one still sounding, in order, rather than wait for it. A backlog longer than Hold All's
  // five cues starts afresh, so that no cue trails far behind its hold.
  using namespace std::chrono;
  SpeakerSoundDriver& speaker = SpeakerSoundDriver::Instance();
  const auto now = steady_clock::now();
  // The cue joins the queue only if the speaker session is the one of the last cue, that cue has
  // not ended yet and less than five cues' length is still to sound.
  const bool follow = speaker.session() == hold_cue_session_ && now < hold_cues_end_ &&
                      hold_cues_end_ - now < milliseconds(5 * kHoldCueMs);
  const int length = StartHoldCue(speaker, s, follow);
  // A length of 0 adds nothing to the queue, so its recorded session and end stay as they were.
  if (length == 0) return;
  hold_cue_session_ = speaker.session();
  // With 40 ms left to sound and a new cue of 60 ms, the end moves to 100 ms from now; for a cue
  // that starts afresh it is 60 ms from now.
  hold_cues_end_ = (follow ? hold_cues_end_ : now) + milliseconds(length);
}

void MainWindow::JackpotFanfare() {
  // The namespace is needed: a bare name would find this method itself, which takes no arguments.
  if (!SoundOff()) tarvolin::JackpotFanfare(SpeakerSoundDriver::Instance());
}

void MainWindow::ReadCardAloud(CardCode code) {
  CardReadingState state;
  state.none_ticked = SoundOff();
  // Each way of reading needs both its flag and its tick in the options.
  state.speech_flag = options_.reading.speech_flag && options_.reading.monolog.checked;
  state.wave_flag = options_.reading.wave_flag && options_.reading.waves.checked;
  state.game_id = game_->game_id();
  state.double_or_nothing = game_->round().DoubleOrNothingPick;
  CardReaderPorts ports;
  // A null speech port is passed unless a kind of speech has been chosen, even if a speech object
  // exists.
  ports.speech = speech_kind_ != 0 ? speech_.get() : nullptr;
  ports.play_wave = [](const std::string& path, unsigned flags) {
    return SystemMultimedia().sndPlaySound(path, flags);
  };
  // Pauses between words go through Delay, so the window stays alive during them and those not yet
  // begun are skipped once a close is pending.
  ports.pause = [this](double s) { Delay(s); };
  tarvolin::ReadCardAloud(code, state, ports);
}

void MainWindow::Say(const std::string& text) {
  if (speech_ && speech_kind_ != 0) speech_->FBSay(text);
}

void MainWindow::CheckResources() {
  ResourceCheckPorts hooks;
  hooks.warn = [this](const QString& title, const QString& text) {
    ShowMessage(QMessageBox::Warning, title, text);
  };
  tarvolin::CheckResources({options_.SysRes, options_.GDIRes, options_.USERRes}, this, hooks);
}

void MainWindow::ShowBrokeDialog() {
  // A modal dialog would hold up a pending close until the player answered it. Otherwise the table
  // is drawn first, so that it shows the final state behind the dialog.
  if (closing_) return;
  Render();
  if (prompts.broke_dialog) prompts.broke_dialog();
}

// ---------------------------------------------------------------------------------------------
// Drawing the table from the game's state.

void MainWindow::StateChanged() {
  Render();
  FollowStrategy();
}

void MainWindow::Render() {
  // The whole state is copied each time, so a caller need not say what changed and may call at any
  // moment. Where setting an equal value would have an effect of its own, as with the timers and
  // the digits, the old value is compared first.
  const TableState& t = game_->table();
  if (windowTitle() != Q(t.caption)) setWindowTitle(Q(t.caption));
  for (int i = 1; i <= kPositions; ++i) {
    const PositionView& v = t.pos[i];
    Position& p = pos_[i];
    p.hold->setText(Q(v.hold_caption));
    p.hold->setEnabled(v.hold_enabled);
    p.hold->setVisible(v.hold_visible);
    p.hand->setText(Q(v.hand_label));
    p.hand->setVisible(v.hand_label_visible);
    p.wild->setText(Q(v.wild_label));
    // An empty wild label is hidden, as it would otherwise still lie over the card.
    p.wild->setVisible(!v.wild_label.empty());
    p.panel->setBevel(v.bevel_inset ? Panel3D::Bevel::Inset : Panel3D::Bevel::Raised);
    p.pic2->setCursor(v.card_takes_clicks ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  deal_->setText(Q(t.deal_caption));
  deal_->setEnabled(t.deal_enabled);
  hold_all_->setText(Q(t.hold_all_caption));
  hold_all_->setEnabled(t.hold_all_enabled);
  hold_all_->setVisible(t.hold_all_visible);
  discard_all_->setText(Q(t.discard_all_caption));
  discard_all_->setEnabled(t.discard_all_enabled);
  discard_all_->setVisible(t.discard_all_visible);
  bet_more_->setEnabled(t.bet_more_enabled);
  bet_max_->setEnabled(t.bet_max_enabled);
  message_->setText(Q(t.message));
  message_->setVisible(t.message_visible);
  // The menu's entry in the bar is its menuAction, so that is what gets disabled.
  menu_.payout->menuAction()->setEnabled(t.payout_menu_enabled);
  menu_.effects->menuAction()->setEnabled(t.effects_menu_enabled);
  menu_.resize->menuAction()->setEnabled(t.resize_menu_enabled);
  menu_.cardback->setEnabled(t.cardback_menu_enabled);
  bottom_->setText(Q(t.statistics));
  jackpot_label_->setVisible(t.jackpot_label_visible);
  // The timer is touched only on a change. Starting a running timer begins its second anew, so
  // frequent drawing would keep putting off the next tick.
  if (t.game_timer_enabled != tmr_game_->isActive()) {
    if (t.game_timer_enabled)
      tmr_game_->start();
    else
      tmr_game_->stop();
  }
  if (!t.jackpot_timer_enabled) {
    // The same care as above: a running timer with the right interval is left alone, while a new
    // interval does restart it.
    tmr_jackpot_->stop();
  } else if (!tmr_jackpot_->isActive() || tmr_jackpot_->interval() != t.jackpot_interval_ms) {
    tmr_jackpot_->start(t.jackpot_interval_ms);
  }
  const ShownDigits digits{t.shown_bet, t.shown_credits, t.shown_cash};
  // The displays are redrawn only when the bet, the credits or the cash differs from what was
  // drawn last.
  if (shown_digits_ != digits) {
    ShowDigits(*led_cash_, *led_bet_, *led_credits_, t.shown_cash,
               static_cast<int16_t>(t.shown_bet), t.shown_credits);
    shown_digits_ = digits;
  }
  RenderGrid();
}

void MainWindow::RenderGrid() {
  const PayoutGridView& g = game_->table().grid;
  const int rows = static_cast<int>(g.cells.size());
  // The row heights share out the grid's height, so another number of rows means fitting the grid
  // again.
  if (grid_->rowCount() != rows) {
    grid_->setRowCount(rows);
    FitPayoutGrid();
  }
  const QColor back = ToQColor(options_.Background, QApplication::palette());
  const QColor text = ToQColor(options_.PayoutTableText, QApplication::palette());
  const QPalette& pal = QApplication::palette();
  const QColor fixed = pal.color(QPalette::Active, QPalette::Button);
  const QColor fixed_text = pal.color(QPalette::Active, QPalette::ButtonText);
  const QColor high = pal.color(QPalette::Active, QPalette::Highlight);
  const QColor high_text = pal.color(QPalette::Active, QPalette::HighlightedText);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      QTableWidgetItem* item = grid_->item(r, c);
      // Cells are made when first needed and then reused; the table owns them.
      if (!item) {
        item = new QTableWidgetItem;
        grid_->setItem(r, c, item);
      }
      const QString s = Q(g.cells[r][c]);
      if (item->text() != s) item->setText(s);
      const Qt::Alignment align = c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
      if (item->textAlignment() != static_cast<int>(align)) item->setTextAlignment(align);
      // Row 0 and column 0 hold the headings and take the button colours of the palette.
      const bool is_fixed = r == 0 || c == 0;
      // Both ends of the range count: rows 3 to 3 with columns 0 to 2 mark three cells. The
      // highlight goes before the heading colours, so the cell in column 0 is marked along with
      // the others.
      const bool selected = g.highlight && r >= g.row_from && r <= g.row_to && c >= g.col_from &&
                            c <= g.col_to && (r != 0 || g.row_from == 0);
      const QColor b = selected ? high : is_fixed ? fixed : back;
      const QColor f = selected ? high_text : is_fixed ? fixed_text : text;
      // An item without a brush of its own draws with the grid's palette, whose text is the
      // payout colour: every cell gets a solid brush, so the fixed cells keep their own text
      // colour (compared as brushes: a missing brush reads as black).
      if (item->background() != QBrush(b)) item->setBackground(b);
      if (item->foreground() != QBrush(f)) item->setForeground(f);
    }
  }
  if (g.highlight && g.current_row < rows) grid_->setCurrentCell(g.current_row, g.current_col);
}

void MainWindow::FitPayoutGrid() {
  const int rows = grid_->rowCount();
  if (rows < 1) return;
  // The sizes are asked for by the number of rows below the heading, so a grid of 10 rows passes
  // 9, yet the heights are then read for the heading row as well.
  const GridSizes s = PayoutGridSizes(grid_->width(), grid_->height(), rows - 1);
  // Each row and column gives one pixel to its grid line.
  for (int r = 0; r < rows; ++r) grid_->setRowHeight(r, s.row_heights[r] + 1);
  for (int c = 0; c < kGridColumns; ++c) grid_->setColumnWidth(c, s.column_widths[c] + 1);
}

// ---------------------------------------------------------------------------------------------
// Input.

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 1; i <= kPositions; ++i) {
      if (watched == pos_[i].pic2 || watched == pos_[i].wild) {
        // A press on a card ends here even when it does nothing, so it does not travel on to the
        // widgets behind the card.
        if (!isEnabled() || !game_->table().pos[i].card_takes_clicks) return true;
        // The buttons take no focus from the mouse, so it is set by hand, and the keyboard goes on
        // from the card just clicked. A Double or Nothing pick holds no card and leaves the focus
        // alone.
        if (!game_->round().DoubleOrNothingPick && pos_[i].hold->isEnabled())
          pos_[i].hold->setFocus();
        Run([this, i] { game_->ClickCard(i); });
        return true;
      }
    }
  }
  // The window sees every key pressed in it before its controls do.
  if (event->type() == QEvent::KeyPress && isEnabled() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this &&
      QApplication::activeModalWidget() == nullptr) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Combinations with Ctrl, Alt or Meta are left to the menus and shortcuts. Shift is not
    // tested, since "+" or a capital letter may need it.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    if (text.size() == 1 && QString("+-12345DdHhSs").contains(text[0])) {
      // A repeat is swallowed without acting, so a key held down counts once and the control with
      // the focus does not see it either.
      if (!key->isAutoRepeat()) {
        const char c = text[0].toLatin1();
        Run([this, c] { game_->KeyPress(c); });
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
  if (prompts.message) prompts.message(icon, title, text);
}

// ---------------------------------------------------------------------------------------------
// Closing.

void MainWindow::closeEvent(QCloseEvent* event) {
  if (running_ > 0) {
    // A deal, a count or a pick is under way: it finishes at once (the card effect under way
    // too), and the close follows.
    closing_ = true;
    SetWipesHurried(true);
    // The window stays open for now; Run posts a new close once the last procedure has ended, and
    // that one reaches Unload.
    event->ignore();
    return;
  }
  Unload();
  event->accept();
  // An end from outside ends the program, whatever other window (the play list) is still open.
  if (ended_from_outside_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void MainWindow::ExitCommand() {
  // Spoken before the close, because Unload ends the speech session.
  if (options_.reading.monolog.checked && !SoundOff()) Say("good bie!");
  close();
}

void MainWindow::Unload() {
  // A second call does nothing, so the exit sound and the exit keys come once however the program
  // ends. Before loading is complete nothing is written at all.
  if (unloaded_ || !loaded_) return;
  unloaded_ = true;
  closing_ = true;
  // The help window has no parent, so it would stay on the screen after this one if it were not
  // closed here.
  help_.Close();
  // The clocks stop before the exit keys are written, so no tick changes the game in between.
  tmr_game_->stop();
  tmr_jackpot_->stop();
  if (play_list_ && play_list_->Playing()) play_list_->StopMidiPlayList();
  // The speech session ends with the window.
  if (options_.reading.monolog.checked && speech_) speech_->FBEndSession();
  if (!SoundOff() && events_) events_->PlayGameExit(options_.sound);
  WriteExitKeys();
  if (three_d_active_) Switch3DOff();
}

}  // namespace tarvolin
