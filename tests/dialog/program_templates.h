// The program's dialog templates and the pages of its two sheets, for the tests that go through
// every window it can show.
#pragma once

#include "app/main_dialog_controls.h"
#include "app/setup_name_controls.h"
#include "app/welcome_controls.h"
#include "demos/demo_info_controls.h"
#include "demos/demos_controls.h"
#include "demos/new_demo_controls.h"
#include "dialogs/advanced_setup_controls.h"
#include "dialogs/client_page_controls.h"
#include "dialogs/engines_controls.h"
#include "dialogs/game_setup_controls.h"
#include "dialogs/server_page_controls.h"
#include "dialogs/single_map_controls.h"
#include "dialogs/weapon_order_controls.h"
#include "help/console_commands_controls.h"
#include "help/misc_options_controls.h"
#include "help/readme_page_controls.h"

#include <array>
#include <utility>

namespace test {

inline constexpr std::array kDialogTemplates = {
    main_dialog::kTemplate,  welcome::kTemplate,
    game_setup::kTemplate,   advanced_setup::kTemplate,
    weapon_order::kTemplate, single_map::kTemplate,
    demos::kTemplate,        demo_info::kTemplate,
    new_demo::kTemplate,     console_commands::kTemplate,
    engines::kTemplate,      setup_name::kTemplate};

// The multiplayer sheet's pages and the help sheet's.
inline constexpr std::array<std::pair<int, int>, 2> kSheetPages = {
    {{server_page::kTemplate, client_page::kTemplate},
     {readme_page::kTemplate, misc_options::kTemplate}}};

} // namespace test
