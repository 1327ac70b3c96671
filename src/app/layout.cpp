/*
 * Holds the 640 x 480 design of the main window as a constant table and works out which layout
 * suits a screen and how far the controls stretch in it. FactorsFor turns a layout into two
 * factors, and ScaledRect applies them to one row of the table. The functions change no state, so
 * they may be called in any order.
 */
#include "app/layout.h"

#include <cmath>

namespace tarvolin {
namespace {

constexpr double kText = 8.25;  // the window's text size

// Positions count from the container in the second field: Lbl_Bottom at 4, 4 lies in Pan_Bottom,
// whose top is 405, so its top in the window is 409.
constexpr DesignControl kDesign[] = {
    {"Pan_Grid", "", 10, 5, 521, 176, 0},         {"grd_Payout", "", 16, 10, 509, 166, 6.6},
    {"Lbl_DoubleDown", "", 10, 184, 501, 33, 12}, {"Lbl_Hand_1", "", 9, 185, 98, 28, 13.5},
    {"Lbl_Hand_2", "", 108, 185, 98, 28, 13.5},   {"Lbl_Hand_3", "", 208, 185, 98, 28, 13.5},
    {"Lbl_Hand_4", "", 304, 185, 98, 28, 13.5},   {"Lbl_Hand_5", "", 405, 185, 98, 28, 13.5},
    {"Pan3D_Hand_1", "", 16, 218, 80, 108, 0},    {"Pan3D_Hand_2", "", 116, 218, 80, 108, 0},
    {"Pan3D_Hand_3", "", 216, 218, 80, 108, 0},   {"Pan3D_Hand_4", "", 316, 218, 80, 108, 0},
    {"Pan3D_Hand_5", "", 416, 218, 80, 108, 0},   {"btn_Hold_1", "", 21, 330, 71, 28, kText},
    {"btn_Hold_2", "", 121, 330, 71, 28, kText},  {"btn_Hold_3", "", 220, 330, 71, 28, kText},
    {"btn_Hold_4", "", 321, 330, 71, 28, kText},  {"btn_Hold_5", "", 421, 330, 71, 28, kText},
    {"btn_HoldAll", "", 160, 369, 90, 28, kText}, {"btn_DiscardAll", "", 260, 370, 90, 28, kText},
    {"lblJackpot", "", 530, 10, 111, 41, kText},  {"Lbl_Bet", "", 550, 60, 81, 25, kText},
    {"Pan_Bet", "", 550, 80, 68, 39, 0},          {"btn_BetMore", "", 550, 120, 71, 31, kText},
    {"btn_BetMax", "", 550, 150, 71, 31, kText},  {"Lbl_Credits", "", 520, 210, 81, 21, kText},
    {"pan_Credits", "", 520, 230, 107, 39, 0},    {"Lbl_Cash", "", 520, 280, 81, 25, kText},
    {"Pan_Pot", "", 521, 300, 107, 39, 0},        {"btn_Deal", "", 531, 350, 91, 41, 10},
    {"Pan_Bottom", "", 0, 405, 638, 21, 0},       {"Lbl_Bottom", "Pan_Bottom", 4, 4, 630, 14, 6.6},
    {"Picture1", "", 470, 20, 72, 100, 0},
};

}  // namespace

// The enum value is the index, so kLayouts must list the layouts in the order of the enum.
const LayoutInfo& GetLayout(Layout layout) { return kLayouts[static_cast<int>(layout)]; }

std::optional<Layout> LayoutFromName(const std::string& name) {
  for (const LayoutInfo& l : kLayouts) {
    if (name == l.name) return l.id;
  }
  return std::nullopt;
}

Layout LayoutForScreenHeight(int height) {
  if (height >= 1024) return Layout::k1280;
  if (height >= 768) return Layout::k1024;
  if (height >= 600) return Layout::k800;
  return Layout::k640;
}

Layout LimitLayoutToScreen(const std::string& saved, int screen_width, int screen_height) {
  const std::optional<Layout> wanted = LayoutFromName(saved);
  if (!wanted) return Layout::k640;
  Layout fits = Layout::k640;
  // The table runs from small to large, so the last hit is the largest that fits in both
  // directions: on a 1366 x 768 screen that is 1024 x 768.
  for (const LayoutInfo& l : kLayouts) {
    if (l.screen_width <= screen_width && l.screen_height <= screen_height) fits = l.id;
  }
  return static_cast<int>(*wanted) <= static_cast<int>(fits) ? *wanted : fits;
}

ScaleFactors FactorsFor(Layout layout, int menu_height, int caption_height) {
  if (layout == Layout::k640) return {1, 1};
  const LayoutInfo& l = GetLayout(layout);
  // The menu, the caption and 2 more pixels count as equally high in every layout, so only the
  // rest stretches. With heights of 20 and 20 this is 42, and 800 x 600 gives y = 558 / 438, about
  // 1.27, beside x = 1.25.
  const double chrome = menu_height + caption_height + 2;
  return {l.screen_width / 640.0, (l.screen_height - chrome) / (480.0 - chrome)};
}

std::span<const DesignControl> DesignGeometry() { return kDesign; }

const DesignControl* FindDesignControl(const std::string& name) {
  for (const DesignControl& c : kDesign) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

QRect ScaledRect(const DesignControl& c, ScaleFactors f) {
  return QRect(
      static_cast<int>(std::lround(c.left * f.x)), static_cast<int>(std::lround(c.top * f.y)),
      static_cast<int>(std::lround(c.width * f.x)), static_cast<int>(std::lround(c.height * f.y)));
}

}  // namespace tarvolin
