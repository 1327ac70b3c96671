#include "app/help.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/help_book.h"

namespace tarvolin {

int MenuHelpContext(const QString& name) {
  static const struct {
    const char* name;
    int context;
  } kMenus[] = {{"mnu_File", 210},    {"mnu_PayoutTable", 220}, {"mnu_Sound", 230},
                {"mnu_Effects", 240}, {"mnu_Color", 250},       {"mnu_Options", 260},
                {"mnu_Resize", 270},  {"mnu_Help", 280}};
  for (const auto& m : kMenus) {
    if (name == QLatin1String(m.name)) return m.context;
  }
  return 0;
}

void HelpSystem::SetUp(QWidget* owner, std::optional<std::string> folder, Message message) {
  owner_ = owner;
  folder_ = std::move(folder);
  message_ = std::move(message);
  book_.reset();
}

HelpWindow* HelpSystem::Window() {
  if (window_) return window_.data();
  if (!book_) {
    const std::optional<std::string> folder = folder_ ? folder_ : FindHelpFolder();
    if (folder) {
      auto book = std::make_shared<HelpBook>(QString::fromStdString(*folder));
      if (book->Find(kContentsTopic) != nullptr) book_ = std::move(book);
    }
  }
  if (!book_) {
    const QString title = QStringLiteral("Tarvolin");
    const QString text = QStringLiteral(
        "The help book cannot be found: there is no help folder with index.html "
        "beside the program or among its installed files.");
    if (message_)
      message_(title, text);
    else
      QMessageBox::information(owner_.data(), title, text);
    return nullptr;
  }
  // A window of its own, like a help program's: a dialog that is modal to the main window does
  // not block it, so help asked for from a dialog's Help button can be read and used beside it.
  window_ = new HelpWindow(book_, nullptr);
  window_->setAttribute(Qt::WA_DeleteOnClose);
  if (owner_) window_->setWindowIcon(owner_->windowIcon());
  return window_.data();
}

namespace {

void Raise(HelpWindow& w) {
  w.show();
  if (w.isMinimized()) w.showNormal();
  w.raise();
  w.activateWindow();
}

}  // namespace

bool HelpSystem::ShowTopic(int context) {
  HelpWindow* w = Window();
  if (w == nullptr) return false;
  const bool found = w->ShowTopic(HelpTopicFile(context));
  Raise(*w);
  return found;
}

bool HelpSystem::ShowIndex() {
  HelpWindow* w = Window();
  if (w == nullptr) return false;
  w->ShowIndex();
  Raise(*w);
  return true;
}

bool HelpSystem::ShowSearch() {
  HelpWindow* w = Window();
  if (w == nullptr) return false;
  w->ShowSearch();
  Raise(*w);
  return true;
}

bool HelpSystem::ShowHelpOnHelp() {
  HelpWindow* w = Window();
  if (w == nullptr) return false;
  w->ShowTopic(kHelpOnHelpTopic);
  Raise(*w);
  return true;
}

HelpSystem::~HelpSystem() { Close(); }

void HelpSystem::Close() {
  if (window_) {
    window_->close();  // deletes itself
    delete window_.data();
  }
}

bool MenuHelpFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    // A submenu's F1 belongs to the top-level menu it opens from.
    QObject* menu = watched;
    while (menu != nullptr && MenuHelpContext(menu->objectName()) == 0) menu = menu->parent();
    if (menu != nullptr) {
      const int context = MenuHelpContext(menu->objectName());
      if (auto* open = qobject_cast<QMenu*>(watched)) open->close();
      help_.ShowTopic(context);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void InstallMenuHelp(QMenuBar& bar, HelpSystem& help) {
  // The filter has no meta-object of its own, so it is found by a plain cast among the children.
  MenuHelpFilter* filter = nullptr;
  for (QObject* child : bar.children()) {
    if (auto* f = dynamic_cast<MenuHelpFilter*>(child)) filter = f;
  }
  if (filter == nullptr) filter = new MenuHelpFilter(help, &bar);
  for (QAction* action : bar.actions()) {
    if (QMenu* menu = action->menu()) {
      menu->installEventFilter(filter);
      for (QMenu* sub : menu->findChildren<QMenu*>()) sub->installEventFilter(filter);
    }
  }
}

}  // namespace tarvolin
