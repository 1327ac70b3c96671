// What the game's controls show, and which options are ticked: the state the window draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/effect_numbers.h"
#include "core/payout_table.h"

namespace tarvolin {

inline constexpr int kPositions = 5;

// One card position: the card picture, its hold button and its markers.
struct PositionView {
  std::string hold_caption = "Hold";  // btn_Hold: "Hold", "Discard", "YES", "NO", "Pick Me!"
  bool hold_enabled = false;
  bool hold_visible = true;
  bool card_takes_clicks = true;  // pic2
  std::string hand_label;         // Lbl_Hand: "HELD", "WILD" or ""
  bool hand_label_visible = false;
  std::string wild_label;    // Lbl_Wild, used at 640 x 480
  bool bevel_inset = false;  // Pan3D_Hand: inset while held, raised otherwise
};

struct PayoutGridView {
  std::vector<std::array<std::string, kGridColumns>> cells;  // rows 0..N
  bool highlight = false;
  int row_from = 1, row_to = 1, col_from = 1, col_to = 1;  // the selected range
  int current_row = 0, current_col = 0;                    // the current cell
};

struct TableState {
  std::string caption = "Tarvolin";
  std::array<PositionView, kPositions + 1> pos;  // 1..5
  std::string deal_caption = "Deal";
  bool deal_enabled = false;
  std::string hold_all_caption = "Hold All";
  bool hold_all_enabled = false, hold_all_visible = true;
  std::string discard_all_caption = "Discard All";
  bool discard_all_enabled = false, discard_all_visible = true;
  bool bet_more_enabled = true, bet_max_enabled = true;
  std::string message;  // Lbl_DoubleDown
  bool message_visible = true;
  PayoutGridView grid;
  // The menus a round disables while it runs.
  bool payout_menu_enabled = true, effects_menu_enabled = true, cardback_menu_enabled = true,
       resize_menu_enabled = true;
  std::string statistics;  // Lbl_Bottom
  bool jackpot_label_visible = false;
  bool game_timer_enabled = false;
  bool jackpot_timer_enabled = false;
  int jackpot_interval_ms = 500;
  // What the three LED displays showed when they were last drawn.
  int32_t shown_bet = 0, shown_credits = 0, shown_cash = 0;
};

// The check marks of the menu items the game reads.
struct GameOptions {
  bool double_or_nothing = false;          // mnu_DoubleOrNothing
  bool double_draw = false;                // mnu_DoubleDraw's check mark
  bool flip = false;                       // mnuFlip
  bool jackpot = false;                    // mnuJackpot
  bool read_by_speech = false;             // mnu_Monolog
  bool read_by_waves = false;              // mnu_Waves
  bool sound_none = false;                 // mnu_None
  bool layout_640 = true;                  // mnu_640X480: the smallest layout
  int16_t wipe_no = kRandomEveryDealFast;  // the transition effect number
};

}  // namespace tarvolin
