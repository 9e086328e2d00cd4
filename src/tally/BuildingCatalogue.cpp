// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/BuildingCatalogue.h"

// Several names end in a blank and others do not; the lists show them as
// they stand here.
const std::array<TBranchBuildings, BranchCount> BuildingCatalogue{{
    {{
        {brDictatorship, 0, "Тюрьма ", 1, 0, 0},
        {brDictatorship, 1, "Казарма ", 1, 0, 0},
        {brDictatorship, 2, "Каторга ", 2, 5, 2},
        {brDictatorship, 3, "Тайная полиция ", 3, 0, 0},
        {brDictatorship, 4, "Пирамида", 3, -2, 0},
    }},
    {{
        {brRepublic, 0, "Типография", 1, 0, 0},
        {brRepublic, 1, "Форум ", 2, 0, 0},
        {brRepublic, 2, "Суд ", 2, 0, 0},
        {brRepublic, 3, "Мэрия ", 2, 7, 0},
        {brRepublic, 4, "Парламент", 3, 0, 2},
    }},
    {{
        {brMagic, 0, "Артефакт ", 1, 5, 3},
        {brMagic, 1, "Библиотека ", 1, 5, 0},
        {brMagic, 2, "Алхимическая лаборатория ", 2, 0, 0},
        {brMagic, 3, "Академия ", 2, 0, 0},
        {brMagic, 4, "Черная башня", 4, 10, 5},
    }},
    {{
        {brBarbarians, 0, "Трактир ", 1, 0, 0},
        {brBarbarians, 1, "Стрельбище ", 1, 0, 0},
        {brBarbarians, 2, "Военная база ", 2, 0, 0},
        {brBarbarians, 3, "Колизей ", 3, 0, 0},
        {brBarbarians, 4, "Идол войны", 3, 0, 0},
    }},
    {{
        {brReligion, 0, "Часовня ", 1, 0, 0},
        {brReligion, 1, "Церковь ", 1, 0, 0},
        {brReligion, 2, "Монастырь ", 3, 5, 3},
        {brReligion, 3, "Инквизиция ", 3, 0, 0},
        {brReligion, 4, "Кафедральный собор", 2, 0, 0},
    }},
    {{
        {brTrade, 0, "Торговые ряды ", 1, 5, 0},
        {brTrade, 1, "Конюшня ", 1, 0, 0},
        {brTrade, 2, "Банк ", 2, 5, 0},
        {brTrade, 3, "Караван-сарай ", 3, 0, 5},
        {brTrade, 4, "Бронзовый Колосс", 3, 2, 0},
    }},
    {{
        {brTechnocracy, 0, "Кузница ", 1, 5, 0},
        {brTechnocracy, 1, "Водяная мельница ", 2, 5, 0},
        {brTechnocracy, 2, "Лесопилка ", 2, 5, 0},
        {brTechnocracy, 3, "Мануфактура ", 2, 5, 0},
        {brTechnocracy, 4, "Паровая машина", 3, 10, 0},
    }},
}};
