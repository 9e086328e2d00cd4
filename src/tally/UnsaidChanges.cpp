// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnsaidChanges.h"

void TUnsaidChanges::Add(const TSpokenChange& change)
{
  if (!m_last) {
    m_said = change.Before;
  }
  m_last = change;
}

std::string TUnsaidChanges::Take(std::string_view separator)
{
  TSpokenChange together = *m_last;
  together.Before = m_said;
  // Back where the last utterance left it ("+" then "-"): the last change
  // alone says where the city stands.
  const TSpokenChange& said = together.Before == together.After ? *m_last : together;
  std::string utterance = ChangeUtterance(said, separator);
  m_last.reset();
  return utterance;
}

void TUnsaidChanges::Forget()
{
  m_last.reset();
}
