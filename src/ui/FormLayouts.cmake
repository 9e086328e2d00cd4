# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The seven building forms as designed, in branch order, each
#   NAME|BRANCH|CAPTION|FRAME|LIST|BUILD|CANCEL
# FRAME is the outer place and size on the screen (left top width height);
# LIST, BUILD and CANCEL are the places of the list and of the "Построить" and
# "Отмена" buttons in the form. The build writes them for C++ into
# FormLayouts.h and for the tests' scripts into tests/form-layouts.
set(ZORBEL_FORM_LAYOUTS
  "Form1|brDictatorship|Построить здание Диктатуры|303 124 279 162|16 48|176 48|96 96"
  "Form2|brRepublic|Построить здание Республики|288 194 277 161|16 48|176 48|88 88"
  "Form3|brMagic|Построить здание Магии|258 221 266 163|16 48|168 48|88 88"
  "Form4|brBarbarians|Построить здание Варваров|274 232 261 152|16 48|168 48|96 80"
  "Form5|brReligion|Построить здание Религии|297 251 277 148|16 48|176 48|112 80"
  "Form6|brTrade|Построить здание Торговли|233 166 277 151|8 48|176 48|104 80"
  "Form7|brTechnocracy|Построить здание Технократии|219 159 292 154|16 48|176 48|104 88"
)
