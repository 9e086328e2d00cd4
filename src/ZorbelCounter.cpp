// Zorbel-Counter: a tally of the buildings one city of a strategy game erects.

#include "CityTally.h"
#include "FigureLabel.h"
#include "ProgramIcon.h"
#include "Windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication application(argc, argv);
  QApplication::setApplicationVersion(ZORBEL_VERSION);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(ZORBEL_APP_ID);
  QApplication::setWindowIcon(ProgramIcon());
  InstallAccessibleFigureLabels();

  TCityTally CityTally;
  TWindows windows(CityTally);
  windows.MForm.show();
  return QApplication::exec();
}
