#include "ProgramIcon.h"

QIcon ProgramIcon()
{
  return QIcon(":/icons/zorbel-counter.xpm");
}
