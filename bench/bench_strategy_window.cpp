// A round through the real window (offscreen, every wait instant) with the strategy advisor off
// and with Show Best Hold, Trainer and the hint window on: what the advisor adds to a deal.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/main_window.h"
#include "app/strategy_advisor.h"
#include "platform/program_folder.h"

namespace tarvolin {
namespace {

struct Table {
  std::filesystem::path folder;
  std::unique_ptr<MainWindow> window;

  explicit Table(bool advisor) {
    folder = std::filesystem::temp_directory_path() /
             ("tarvolin-bench-" + std::to_string(::getpid()) + (advisor ? "-on" : "-off"));
    std::filesystem::create_directories(folder);
    SetProgramFolder(folder.string());
    window = std::make_unique<MainWindow>();
    window->prompts.message = [](QMessageBox::Icon, const QString&, const QString&) {};
    window->prompts.broke_dialog = [] {};
    window->Load();
    if (advisor) {
      for (const char* item : {"mnuShowBestHold", "mnuTrainer", "mnuHint"}) {
        window->findChild<QAction*>(item)->trigger();
      }
      Round();  // the tables are built here, outside the timing
      window->advisor().Wait();
    }
  }
  ~Table() {
    window->close();
    window.reset();
    std::filesystem::remove_all(folder);
  }
  void Key(char c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(window->findChild<QPushButton*>("btn_Deal"), &press);
  }
  // Bet $1, deal, hold the first two cards, draw.
  void Round() {
    Key('+');
    Key('d');
    Key('1');
    Key('2');
    Key('d');
  }
};

void BM_Round(benchmark::State& state) {
  Table table(state.range(0) != 0);
  for (auto _ : state) table.Round();
  state.SetLabel(state.range(0) ? "advisor on" : "advisor off");
}
BENCHMARK(BM_Round)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvolin

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("TARVOLIN_INSTANT", "1", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
