// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/UnsaidChanges.h"

void TUnsaidChanges::Add(const TSpokenChange& change)
{
  if (!m_last) {
    m_said = change.Before;
  }
  m_last = change;
}

std::string TUnsaidChanges::Take(std::string_view separator)
{
  if (!m_last) {
    return {};
  }
  const TSpokenChange last = *m_last;
  m_last.reset();
  TSpokenChange together = last;
  together.Before = m_said;
  // Back where the last utterance left it ("+" then "-"): the last change
  // alone says where the city stands.
  return ChangeUtterance(together.Before == together.After ? last : together, separator);
}

void TUnsaidChanges::Forget()
{
  m_last.reset();
}
