// The main window's four layouts: the design geometry of its controls and how each layout scales
// it.
#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <optional>
#include <span>
#include <string>

namespace tarvolin {

enum class Layout { k640, k800, k1024, k1280 };

struct LayoutInfo {
  Layout id;
  const char* name;       // "640X480": the settings' and game files' text
  const char* menu_item;  // objectName of its Resize menu item
  const char* caption;    // "640 x 480"
  int screen_width, screen_height;
  int card_bevel;    // bevel width of Pan3D_Hand
  QSize card_panel;  // Pan3D_Hand
  QSize card;        // pic1 and pic2
  // Bevel widths of Pan_Pot, pan_Credits, Pan_Bet and Pan_Grid when the size is chosen from
  // the menu (at start-up all four take card_bevel).
  std::array<int, 4> panel_bevels;
};

inline constexpr std::array<LayoutInfo, 4> kLayouts = {{
    {Layout::k640,
     "640X480",
     "mnu_640X480",
     "640 x 480",
     640,
     480,
     4,
     {80, 108},
     {72, 100},
     {4, 4, 4, 2}},
    {Layout::k800,
     "800X600",
     "mnu_800X600",
     "800 x 600",
     800,
     600,
     5,
     {100, 135},
     {90, 125},
     {5, 5, 5, 3}},
    {Layout::k1024,
     "1024X768",
     "mnu_1024X768",
     "1024 x 768",
     1024,
     768,
     7,
     {130, 174},
     {116, 160},
     {7, 7, 7, 5}},
    {Layout::k1280,
     "1280X1024",
     "mnu_1280X1024",
     "1280 x 1024",
     1280,
     1024,
     8,
     {160, 230},
     {144, 214},
     {8, 8, 8, 6}},
}};

const LayoutInfo& GetLayout(Layout layout);

// The layout a settings or game-file text names; nothing for any other text.
std::optional<Layout> LayoutFromName(const std::string& name);

// The layout of the first start on a screen `height` pixels high: the one made for that
// height, or the largest that fits a screen of another height.
Layout LayoutForScreenHeight(int height);

// A saved size limited to the screen: a layout larger than the screen becomes the largest that
// fits; an empty or unknown text gives 640 x 480.
Layout LimitLayoutToScreen(const std::string& saved, int screen_width, int screen_height);

struct ScaleFactors {
  double x = 1, y = 1;
};

// ScaleX = W / 640; ScaleY = (H - m - c - 2) / (480 - m - c - 2) for the menu bar height m and
// the caption height c.
ScaleFactors FactorsFor(Layout layout, int menu_height, int caption_height);

// One control of the main window as it was designed for 640 x 480.
struct DesignControl {
  const char* name;
  const char* container;  // "" for the window's client area, else the panel's name
  int left, top, width, height;
  double font_size;  // points; 0 for a control without text
};

inline constexpr QSize kDesignClientSize{638, 426};

std::span<const DesignControl> DesignGeometry();
const DesignControl* FindDesignControl(const std::string& name);

// A design rectangle in a layout: every value multiplied by its factor and rounded.
QRect ScaledRect(const DesignControl& c, ScaleFactors f);

}  // namespace tarvolin
