// The help calls of the main window: a topic by context number, the index, search, help on help,
// close.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/help_window.h"

class QMenu;
class QMenuBar;

namespace tarvolin {

// The help context number of a top-level menu by its objectName (mnu_File 210 ... mnu_Help 280),
// 0 for any other.
int MenuHelpContext(const QString& menuObjectName);

class HelpSystem {
 public:
  using Message = std::function<void(const QString& title, const QString& text)>;

  HelpSystem() = default;
  HelpSystem(const HelpSystem&) = delete;
  HelpSystem& operator=(const HelpSystem&) = delete;
  // The help window has no parent widget: it goes with its help system.
  ~HelpSystem();

  // Help set-up: the window the help belongs to and the book's folder (found as FindHelpFolder
  // does when not given). `message` shows "the book is missing" (a message box when empty).
  void SetUp(QWidget* owner, std::optional<std::string> folder = std::nullopt,
             Message message = {});

  // Each opens the help window (once; later calls reuse it) and brings it forward. False when
  // the book cannot be found, after telling the player; ShowTopic is also false for a context
  // number without a topic, and then shows the contents.
  bool ShowTopic(int context);
  bool ShowIndex();
  bool ShowSearch();
  bool ShowHelpOnHelp();
  // Closes the help window, as at exit.
  void Close();

  HelpWindow* window() const { return window_.data(); }

 private:
  HelpWindow* Window();

  QPointer<QWidget> owner_;
  std::optional<std::string> folder_;
  Message message_;
  std::shared_ptr<const HelpBook> book_;
  QPointer<HelpWindow> window_;
};

// F1 pressed while one of the main window's menus is open shows that menu's topic. Installed on
// each top-level menu of the menu bar (and on menus added later by calling it again).
class MenuHelpFilter : public QObject {
 public:
  MenuHelpFilter(HelpSystem& help, QObject* parent) : QObject(parent), help_(help) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpSystem& help_;
};
void InstallMenuHelp(QMenuBar& bar, HelpSystem& help);

}  // namespace tarvolin
