// The main window's looks: the four layouts and their scaling, the colours, the digit colours
// and the text font, and the commands that change them.
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <cmath>

#include "app/colours.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "effects/card_pictures.h"
#include "effects/led_display.h"
#include "effects/wipe_view.h"
#include "look/panel_3d.h"
#include "platform/ini_file.h"

namespace tarvolin {
namespace {

// Pixels of a point size at the design's 96 dots an inch, so that every layout looks the same
// whatever the screen reports.
int PixelsOf(double points, double scale) {
  return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale)));
}

// The labels that show the text font.
constexpr const char* kTextFontLabels[] = {
    "Lbl_DoubleDown", "Lbl_Hand_1", "Lbl_Hand_2", "Lbl_Hand_3",  "Lbl_Hand_4",
    "Lbl_Hand_5",     "Lbl_Bet",    "Lbl_Cash",   "Lbl_Credits", "lblJackpot"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layouts.

void MainWindow::ScaleLayout() {
  const QRect screen_rect = screen() ? screen()->geometry() : QRect(0, 0, 640, 480);
  if (first_layout_) {
    first_layout_ = false;
    const Layout fits = LayoutForScreenHeight(screen_rect.height());
    for (size_t i = 0; i < kLayouts.size(); ++i) {
      menu_.layouts[i]->setEnabled(static_cast<int>(kLayouts[i].id) <= static_cast<int>(fits));
    }
  }
  const int menu_height = menuBar()->sizeHint().height();
  const int caption_height = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  scale_ = FactorsFor(layout_, menu_height, caption_height);
  const QSize client(static_cast<int>(std::lround(kDesignClientSize.width() * scale_.x)),
                     static_cast<int>(std::lround(kDesignClientSize.height() * scale_.y)));
  table_->setFixedSize(client);
  setFixedSize(client.width(), client.height() + menu_height);
  for (const DesignControl& c : DesignGeometry()) {
    auto it = controls_.find(c.name);
    if (it == controls_.end()) continue;
    QWidget* w = it->second;
    QRect r = ScaledRect(c, scale_);
    // The design lets the jackpot label run past the window's right edge: every control stays
    // inside the table, and the label wraps within what is left.
    if (w->parentWidget() == table_) r &= table_->rect();
    w->setGeometry(r);
    if (c.font_size > 0) {
      QFont f = w->font();
      f.setPixelSize(PixelsOf(c.font_size, scale_.x));
      w->setFont(f);
    }
  }
  // A little air between the label's text and the window's edge.
  jackpot_label_->setMargin(PixelsOf(1.5, scale_.x));
  // Every layout is computed from the design: the card panels and digit rows follow it.
  for (LedDisplay* d : {led_bet_, led_credits_, led_cash_}) d->ApplyLayout(scale_.x, scale_.y);
  FitPayoutGrid();
}

void MainWindow::SizeCardPanels(bool at_start_up) {
  const LayoutInfo& l = GetLayout(layout_);
  for (int i = 1; i <= kPositions; ++i) {
    Position& p = pos_[i];
    p.panel->setBevelWidth(l.card_bevel);
    if (layout_ != Layout::k640) {
      const QRect r = p.panel->geometry();
      p.panel->setGeometry(r.x(), r.y(), l.card_panel.width(), l.card_panel.height());
    }
    const QRect card(l.card_bevel, l.card_bevel, l.card.width(), l.card.height());
    p.pic2->setGeometry(card);
    p.pic1->setGeometry(card);
    // The "WILD" marker sits across the card, two fifths down.
    QFont f = p.wild->font();
    f.setPixelSize(PixelsOf(10, scale_.x));
    f.setBold(true);
    p.wild->setFont(f);
    const int marker_height = PixelsOf(15.75, scale_.y);
    const int top = l.card_bevel + l.card.height() * 2 / 5 - marker_height / 2;
    if (layout_ == Layout::k640) {
      p.wild->setGeometry(0, top, 71, marker_height);
    } else if (layout_ == Layout::k1024 && !at_start_up) {
      p.wild->clear();
    } else {
      const int w = QFontMetrics(f).horizontalAdvance("ZWILDZ");
      p.wild->setGeometry(l.card_panel.width() / 2 - w / 2, top, w, marker_height);
    }
  }
  const std::array<Panel3D*, 4> others = {pan_pot_, pan_credits_, pan_bet_, pan_grid_};
  for (size_t k = 0; k < others.size(); ++k) {
    others[k]->setBevelWidth(at_start_up ? l.card_bevel : l.panel_bevels[k]);
  }
  pan_bottom_->setBevelWidth(1);
}

void MainWindow::ApplyLayout(Layout layout, bool at_start_up) {
  for (size_t i = 0; i < kLayouts.size(); ++i) {
    menu_.layouts[i]->setChecked(kLayouts[i].id == layout);
  }
  const bool was_enabled = updatesEnabled();
  setUpdatesEnabled(false);
  layout_ = layout;
  ScaleLayout();
  SizeCardPanels(at_start_up);
  game_->options().layout_640 = layout == Layout::k640;
  if (!at_start_up || layout != Layout::k640) RepaintCards();
  setUpdatesEnabled(was_enabled);
  if (isVisible()) {
    const QRect avail = screen()->availableGeometry();
    move(avail.center() - QPoint(width() / 2, height() / 2));
  }
}

void MainWindow::ResizeCommand(Layout layout) {
  if (layout == layout_) {
    // Choosing the ticked size changes nothing.
    for (size_t i = 0; i < kLayouts.size(); ++i) {
      if (kLayouts[i].id == layout) menu_.layouts[i]->setChecked(true);
    }
    return;
  }
  ApplyLayout(layout, /*at_start_up=*/false);
}

std::string MainWindow::LayoutName() const {
  for (size_t i = 0; i < kLayouts.size(); ++i) {
    if (menu_.layouts[i]->isChecked()) return kLayouts[i].name;
  }
  return "";
}

// ---------------------------------------------------------------------------------------------
// Colours, digits and the text font.

void MainWindow::ApplyColours() {
  const QColor back = ToQColor(options_.Background, palette());
  const QColor text = ToQColor(options_.Text, palette());
  QPalette p = table_->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, text);
  table_->setPalette(p);
  for (int i = 1; i <= kPositions; ++i) {
    QPalette pp = pos_[i].panel->palette();
    pp.setColor(QPalette::Window, back);
    pos_[i].panel->setPalette(pp);
  }
  // The digit panels, the grid's frame and the status bar keep their own face, filled, so that
  // no background shows through them and the statistics line reads on any background.
  for (QWidget* w : {static_cast<QWidget*>(pan_bet_), static_cast<QWidget*>(pan_credits_),
                     static_cast<QWidget*>(pan_pot_), static_cast<QWidget*>(pan_bottom_),
                     static_cast<QWidget*>(pan_grid_)}) {
    w->setAutoFillBackground(true);
    QPalette face = w->palette();
    face.setColor(QPalette::Window,
                  QApplication::palette().color(QPalette::Active, QPalette::Button));
    face.setColor(QPalette::WindowText,
                  QApplication::palette().color(QPalette::Active, QPalette::WindowText));
    w->setPalette(face);
  }
  for (QLabel* l : {message_, bet_label_, credits_label_, cash_label_, jackpot_label_}) {
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, text);
    l->setPalette(lp);
  }
  for (int i = 1; i <= kPositions; ++i) {
    QPalette lp = pos_[i].hand->palette();
    lp.setColor(QPalette::WindowText, text);
    pos_[i].hand->setPalette(lp);
    QPalette wp = pos_[i].wild->palette();
    wp.setColor(QPalette::WindowText, QColor(200, 0, 0));
    pos_[i].wild->setPalette(wp);
  }
  QPalette gp = grid_->palette();
  gp.setColor(QPalette::Base, back);
  gp.setColor(QPalette::Text, ToQColor(options_.PayoutTableText, palette()));
  grid_->setPalette(gp);
  RenderGrid();
}

void MainWindow::ApplyDigitColours() {
  led_cash_->SetColourIndex(options_.CashColour);
  led_bet_->SetColourIndex(options_.BetColour);
  led_credits_->SetColourIndex(options_.CreditsColour);
  if (game_) {
    const TableState& t = game_->table();
    ShowDigits(*led_cash_, *led_bet_, *led_credits_, t.shown_cash,
               static_cast<int16_t>(t.shown_bet), t.shown_credits);
  }
}

void MainWindow::SetDigitColourCommand(int display, int index) {
  int16_t& stored = display == kCashDisplay  ? options_.CashColour
                    : display == kBetDisplay ? options_.BetColour
                                             : options_.CreditsColour;
  stored = static_cast<int16_t>(index);
  ApplyDigitColours();
}

void MainWindow::ApplyTextFont() {
  const QString face = Q(options_.Font);
  if (face != "Arial" && !QFontDatabase::families().contains(face, Qt::CaseInsensitive)) {
    // A face this machine does not have: Arial (or what the system offers for it) from now on.
    options_.Font = "Arial";
    WriteIniString("Settings", "Font", "Arial", ini_path_);
  }
  for (const char* name : kTextFontLabels) {
    QWidget* w = controls_.at(name);
    QFont f = w->font();
    f.setFamily(Q(options_.Font));
    f.setBold(true);
    w->setFont(f);
  }
}

void MainWindow::ColourCommand(int32_t& stored) {
  // The colour dialog opens on the colour chosen last, whichever item chose it.
  auto c = prompts.choose_colour(last_colour_);
  if (!c) return;
  last_colour_ = *c;
  stored = FromQColor(*c);
  ApplyColours();
}

void MainWindow::FontCommand() {
  auto face = prompts.choose_font(Q(options_.Font));
  if (!face) return;
  options_.Font = face->toStdString();
  ApplyTextFont();
}

}  // namespace tarvolin
