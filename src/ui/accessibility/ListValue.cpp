// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ListValue.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QTimer>

namespace {

class TPopupOnTheListsValue : public QObject {
public:
  explicit TPopupOnTheListsValue(QComboBox& list)
      : QObject(&list)
      , m_list(list)
  {
    // The popup's frame, which Qt makes when the view is first asked for.
    list.view()->parentWidget()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override
  {
    // Once a building picked in the popup has become the list's own: Qt
    // reads the pick from the view after hiding it. The view, hidden, tells
    // no reader of this change.
    if (event->type() == QEvent::Hide) {
      QTimer::singleShot(0, this, [this] {
        const QModelIndex value =
            m_list.model()->index(m_list.currentIndex(), m_list.modelColumn(), m_list.rootModelIndex());
        m_list.view()->selectionModel()->setCurrentIndex(value, QItemSelectionModel::ClearAndSelect);
      });
    }
    return false;
  }

private:
  QComboBox& m_list;
};

}  // namespace

void KeepPopupOnTheListsValue(QComboBox& list)
{
  new TPopupOnTheListsValue(list);
}
