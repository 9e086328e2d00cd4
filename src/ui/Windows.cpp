#include "Windows.h"

namespace {

// clang-format off
const TBuildingFormLayout FormLayouts[BranchCount] = {
    {"Form1", brDictatorship, "Построить здание Диктатуры", {303, 124, 279, 162}, {16, 48}, {176, 48}, {96, 96}},
    {"Form2", brRepublic, "Построить здание Республики", {288, 194, 277, 161}, {16, 48}, {176, 48}, {88, 88}},
    {"Form3", brMagic, "Построить здание Магии", {258, 221, 266, 163}, {16, 48}, {168, 48}, {88, 88}},
    {"Form4", brBarbarians, "Построить здание Варваров", {274, 232, 261, 152}, {16, 48}, {168, 48}, {96, 80}},
    {"Form5", brReligion, "Построить здание Религии", {297, 251, 277, 148}, {16, 48}, {176, 48}, {112, 80}},
    {"Form6", brTrade, "Построить здание Торговли", {233, 166, 277, 151}, {8, 48}, {176, 48}, {104, 80}},
    {"Form7", brTechnocracy, "Построить здание Технократии", {219, 159, 292, 154}, {16, 48}, {176, 48}, {104, 88}},
};
// clang-format on

}  // namespace

TWindows::TWindows(TCityTally& tally)
    : MForm(tally)
{
  for (TBranch branch : AllBranches) {
    Forms[branch] = std::make_unique<TBuildingForm>(FormLayouts[branch], tally, MForm);
  }
  connect(&MForm, &TMForm::BuildingFormRequested, this, [this](TBranch branch) { Forms[branch]->Show(); });
  connect(&MForm, &TMForm::WindowStateChanged, this, &TWindows::FollowMainWindow);
}

void TWindows::FollowMainWindow(Qt::WindowStates state)
{
  if (state.testFlag(Qt::WindowMinimized)) {
    for (const auto& form : Forms) {
      if (form->isVisible() && !form->isMinimized()) {
        form->showMinimized();
        m_minimisedWithMainWindow.push_back(form.get());
      }
    }
  } else {
    for (TBuildingForm* form : m_minimisedWithMainWindow) {
      form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    }
    m_minimisedWithMainWindow.clear();
  }
}
