# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window as designed: its title, its outer size, the frame a classic
# window adds to its client area (the window manager chooses its first place
# and size; it gets the client area it was designed with), and its controls
# in creation order, each
#   NAME|ROLE|OF|LEFT TOP WIDTH HEIGHT|CAPTION
# A later control lies above an earlier one, and the tab order follows it.
# OF is the branch or the figure, for the roles that have one; CAPTION is
# given for the roles whose caption is not a branch's or a figure's. A
# label's width follows its text. The build writes them for C++ into
# MainWindowLayout.h and for the tests' scripts into tests/main-window-title,
# tests/spoken-name and tests/main-window-controls.
set(ZORBEL_MAIN_WINDOW_TITLE "Zorbel-Counter by Fenwiq (${ZORBEL_CONTACT_ADDRESS})")
# The program's name as a screen reader says it for the main window and the
# boxes, where the title would be read out sign by sign, address and all.
set(ZORBEL_SPOKEN_NAME "Zorbel Counter")
set(ZORBEL_MAIN_WINDOW_SIZE "597 319")
set(ZORBEL_MAIN_WINDOW_FRAME "8 27")
set(ZORBEL_MAIN_WINDOW_CONTROLS
  "Bevel1|Bevel|0|368 24 217 177|"
  "Gauge1|Gauge|brDictatorship|480 32 100 17|"
  "Gauge2|Gauge|brRepublic|480 56 100 17|"
  "Gauge3|Gauge|brMagic|480 80 100 17|"
  "Gauge4|Gauge|brBarbarians|480 104 100 17|"
  "Gauge5|Gauge|brReligion|480 128 100 17|"
  "Gauge6|Gauge|brTrade|480 152 100 17|"
  "Gauge7|Gauge|brTechnocracy|480 176 100 17|"
  "Label1|BranchCaption|brDictatorship|384 32 54 13|"
  "Label2|BranchCaption|brRepublic|384 56 60 13|"
  "Label3|BranchCaption|brMagic|384 80 32 13|"
  "Label4|BranchCaption|brBarbarians|384 104 45 13|"
  "Label5|BranchCaption|brReligion|384 128 42 13|"
  "Label6|BranchCaption|brTrade|384 152 48 13|"
  "Label7|BranchCaption|brTechnocracy|384 176 65 13|"
  "Bevel2|Bevel|0|136 24 225 177|"
  "Label8|FigureCaption|figGrey|152 64 140 13|"
  "Label9|FigureCaption|figGreen|152 32 152 13|"
  "Label10|FigureCaption|figRiot|152 96 134 13|"
  "Label11|FigureCaption|figVillages|160 256 110 13|"
  "Label12|Figure|figVillages|280 256 6 13|"
  "Bevel3|Bevel|0|136 248 201 33|"
  "Label13|Figure|figGreen|320 32 6 13|"
  "Label14|Figure|figGrey|320 64 6 13|"
  "Label15|Figure|figRiot|320 96 6 13|"
  "GroupBox1|BranchGroup|0|8 16 121 265|Построить здание:"
  "DictButton|BranchButton|brDictatorship|16 32 75 25|"
  "Button2|BranchButton|brRepublic|16 64 75 25|"
  "Button3|BranchButton|brMagic|16 96 75 25|"
  "Button4|BranchButton|brBarbarians|16 128 75 25|"
  "Button5|BranchButton|brReligion|16 160 75 25|"
  "Button6|BranchButton|brTrade|16 192 75 25|"
  "Button7|BranchButton|brTechnocracy|16 224 75 25|"
  "Button1|RemoveVillage|0|296 256 17 17|-"
  "Button8|AddVillage|0|312 256 17 17|+"
  "Button9|Reset|0|392 256 75 25|Сброс"
  "Button10|Exit|0|488 256 75 25|Выход"
)
