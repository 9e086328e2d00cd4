// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <vector>

namespace {

// Qt's factories are plain functions, so the roles they give live here.
std::vector<TAccessibleRole>& Roles()
{
  static std::vector<TAccessibleRole> roles;
  return roles;
}

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object)
{
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  for (const TAccessibleRole& role : Roles()) {
    if (className == QLatin1String(role.type->className())) {
      return new QAccessibleWidget(widget, role.role);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles(std::initializer_list<TAccessibleRole> roles)
{
  Roles().assign(roles);
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(CreateAccessible);
}
