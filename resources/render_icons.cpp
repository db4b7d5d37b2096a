// Writes the program's icon at each side given as OUT/SIDExSIDE/apps/drevik.png, the layout
// of the hicolor icon theme. Run by the build; the program draws its own icon when it runs.
#include <QDir>
#include <QString>
#include <cstdio>

#include "resources/app_icon.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: render_icons OUT SIDE...\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    const int side = QString::fromLocal8Bit(argv[i]).toInt();
    const QString folder = QStringLiteral("%1x%1/apps").arg(side);
    const QString file = out.filePath(folder + QStringLiteral("/drevik.png"));
    if (side <= 0 || !out.mkpath(folder) || !drevik::AppIconImage(side).save(file)) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
