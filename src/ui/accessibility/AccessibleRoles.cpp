// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleRoles.h"

#include "Bevel.h"
#include "BuildingForm.h"
#include "MainWindow.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object)
{
  const auto is = [&](const QMetaObject& type) { return className == QLatin1String(type.className()); };
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  if (is(TMForm::staticMetaObject)) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (is(TBuildingForm::staticMetaObject)) {
    return new QAccessibleWidget(widget, QAccessible::Dialog);
  }
  if (is(TBevel::staticMetaObject)) {
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(CreateAccessible);
}
