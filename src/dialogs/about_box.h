// The About box frmAboutBox with the version and this machine's figures; also the program's icon.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <cstdint>
#include <string>

#include "platform/system_info.h"

namespace tarvolin {

// The program's icon drawn at `side` pixels: two fanned cards on a green table, at the
// device-pixel `ratio` (carried by the picture).
QPixmap ProgramIcon(int side = 32, qreal ratio = 1.0);

// What the About box reports.
struct AboutFacts {
  std::string system;         // the first line: the system the game runs on
  uint64_t freeMemoryKB = 0;  // memory still available to programs
  ResourceLevels levels;      // as the resource check measures them
  bool mathCoprocessor = true;
};
AboutFacts MeasureAboutFacts();

// The labels and, level with them, the values, one per line.
struct AboutLines {
  QStringList labels;
  QStringList values;
};
AboutLines AboutInfoLines(const AboutFacts& facts);

class AboutBox : public QDialog {
 public:
  // Centred and in the 3-D look from the start, so the exploding-window animation can be drawn
  // for it before it shows.
  explicit AboutBox(const QString& versionText, const AboutFacts& facts = MeasureAboutFacts(),
                    QWidget* parent = nullptr);

 protected:
  void done(int result) override;
};

}  // namespace tarvolin
