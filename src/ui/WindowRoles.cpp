// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowRoles.h"

#include "ui/Bevel.h"
#include "ui/BuildingForm.h"
#include "ui/JournalWindow.h"
#include "ui/MainWindow.h"
#include "ui/accessibility/AccessibleRoles.h"

// Pairs each class's meta-object with a role for the accessibility factory, which matches by class
// name; a class listed here needs Q_OBJECT, or it would go by its base's name.
void InstallWindowRoles()
{
  InstallAccessibleRoles({
      {&TMForm::staticMetaObject, QAccessible::Window},
      {&TBuildingForm::staticMetaObject, QAccessible::Dialog},
      {&TJournalWindow::staticMetaObject, QAccessible::Window},
      {&TBevel::staticMetaObject, QAccessible::Grouping},
  });
}
