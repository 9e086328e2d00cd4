#include "WindowFont.h"

#include <QStringList>

QFont WindowFont()
{
  QFont font;
  // The designed face is seldom installed outside Windows; Liberation Sans
  // has its metrics and full Cyrillic, DejaVu Sans is wider but everywhere.
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
  font.setPixelSize(11);
  return font;
}
