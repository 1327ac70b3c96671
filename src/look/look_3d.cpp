#include "look/look_3d.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QVariant>

namespace tarvolin {
namespace {

// Properties that remember what a widget looked like before the look was applied.
constexpr const char* kStyledProperty = "tarvolin3DStyled";
constexpr const char* kPaletteProperty = "tarvolin3DPalette";
constexpr const char* kAutoFillProperty = "tarvolin3DAutoFill";

struct LookState {
  bool on = false;
  // The classic bevelled style Qt carries with it. It lives as long as the application, since
  // widgets still on screen may point at it after the look is switched off.
  QPointer<QStyle> style;
};

LookState& State() {
  static LookState state;
  return state;
}

bool IsDialogWindow(const QWidget& w) {
  if (!w.isWindow()) return false;
  // The dialogs of this program are fixed-size dialog windows: the ones that get a face.
  return w.windowType() == Qt::Dialog || qobject_cast<const QDialog*>(&w) != nullptr ||
         (w.minimumSize() == w.maximumSize());
}

// The kinds of control that get bevels of their own.
bool IsStyledControl(const QWidget& w) {
  return qobject_cast<const QAbstractButton*>(&w) != nullptr ||
         qobject_cast<const QLineEdit*>(&w) != nullptr ||
         qobject_cast<const QTextEdit*>(&w) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&w) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&w) != nullptr ||
         qobject_cast<const QComboBox*>(&w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
         qobject_cast<const QGroupBox*>(&w) != nullptr;
}

void StyleOne(QWidget& w, QStyle* style) {
  if (w.property(kStyledProperty).toBool()) return;
  w.setProperty(kStyledProperty, true);
  w.setStyle(style);
}

void UnstyleOne(QWidget& w) {
  if (!w.property(kStyledProperty).toBool()) return;
  w.setProperty(kStyledProperty, QVariant());
  w.setStyle(nullptr);
}

}  // namespace

bool Switch3DOn() {
  LookState& s = State();
  if (s.style.isNull()) {
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style == nullptr) return s.on = false;
    style->setParent(qApp);
    s.style = style;
  }
  return s.on = true;
}

void Switch3DOff() { State().on = false; }

bool Is3DOn() { return State().on; }

QStyle* Style3D() { return State().on ? State().style.data() : nullptr; }

void Apply3DLook(QWidget& window) {
  QStyle* style = Style3D();
  if (style == nullptr) return;
  if (IsDialogWindow(window) && !window.property(kStyledProperty).toBool()) {
    window.setProperty(kPaletteProperty, QVariant::fromValue(window.palette()));
    window.setProperty(kAutoFillProperty, window.autoFillBackground());
    // A palette built from one colour derives the light and dark bevel shades from it.
    QPalette face(kLightGrey);
    face.setColor(QPalette::Base, Qt::white);
    face.setColor(QPalette::Text, Qt::black);
    face.setColor(QPalette::WindowText, Qt::black);
    face.setColor(QPalette::ButtonText, Qt::black);
    window.setPalette(face);
    window.setAutoFillBackground(true);
    StyleOne(window, style);
  }
  // A window's system menu has no task-switching entry or separators to remove on this
  // desktop: the window manager owns that menu.
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (IsStyledControl(*child)) StyleOne(*child, style);
  }
}

void Remove3DLook(QWidget& window) {
  for (QWidget* child : window.findChildren<QWidget*>()) UnstyleOne(*child);
  if (!window.property(kStyledProperty).toBool()) return;
  UnstyleOne(window);
  window.setPalette(window.property(kPaletteProperty).value<QPalette>());
  window.setAutoFillBackground(window.property(kAutoFillProperty).toBool());
  window.setProperty(kPaletteProperty, QVariant());
  window.setProperty(kAutoFillProperty, QVariant());
}

bool Has3DLook(const QWidget& widget) { return widget.property(kStyledProperty).toBool(); }

bool HasNo3DMark(const QWidget& widget) {
  QString text = widget.property("description").toString();
  if (text.isEmpty()) text = widget.whatsThis();
  return text.contains(QStringLiteral("NO 3D"), Qt::CaseInsensitive);
}

void Draw3DLine(QFrame& line) {
  if (HasNo3DMark(line)) return;
  // A sunken line of width 1 is drawn as a dark line with a light one beside it: a groove.
  const bool vertical = line.frameShape() == QFrame::VLine ||
                        (line.frameShape() != QFrame::HLine && line.height() > line.width());
  line.setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
  line.setFrameShadow(QFrame::Sunken);
  line.setLineWidth(1);
  line.setMidLineWidth(0);
}

}  // namespace tarvolin
