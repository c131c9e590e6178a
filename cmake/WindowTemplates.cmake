# zvl_window_templates(target FUNCTION name [REGISTER] FILES ui...)
# Compiles dialog templates (.ui) into target with uic. Each template becomes a WindowTemplate
# (platform/internal/window_template.h) under the number its root's `rid` gives, with the tab
# stops its <tabstops> lists; the function `platform::ui::name()` returns them all. With
# REGISTER they are added, as the program starts, to those windows are made from: for templates
# other than the program's own, such as the tests'.
set(ZVL_TEMPLATE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/window_template.cmake)

function(zvl_window_templates target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "REGISTER" "FUNCTION" "FILES")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_templates)
  file(MAKE_DIRECTORY ${dir})
  set(sources)
  set(externs)
  set(entries)
  foreach(ui IN LISTS arg_FILES)
    get_filename_component(ui ${ui} ABSOLUTE)
    get_filename_component(name ${ui} NAME_WE)
    set(symbol ${arg_FUNCTION}_${name})
    add_custom_command(
      OUTPUT ${dir}/ui_${name}.h ${dir}/template_${name}.cpp
      COMMAND Qt6::uic --no-autoconnection -o ${dir}/ui_${name}.h ${ui}
      COMMAND ${CMAKE_COMMAND} -DUI=${ui} -DNAME=${name} -DSYMBOL=${symbol}
              -DOUT=${dir}/template_${name}.cpp -P ${ZVL_TEMPLATE_SCRIPT}
      DEPENDS ${ui} Qt6::uic ${ZVL_TEMPLATE_SCRIPT}
      COMMENT "Compiling the template ${name}.ui"
      VERBATIM)
    list(APPEND sources ${dir}/template_${name}.cpp)
    string(APPEND externs "extern const platform::ui::WindowTemplate ${symbol};\n")
    string(APPEND entries "        &${symbol},\n")
  endforeach()
  set(register "")
  if(arg_REGISTER)
    set(register "\nnamespace {\n[[maybe_unused]] const bool registered = (AddWindowTemplates(${arg_FUNCTION}()), true);\n}\n")
  endif()
  file(CONFIGURE OUTPUT ${dir}/${arg_FUNCTION}.cpp CONTENT [[
// Made by the build (cmake/WindowTemplates.cmake): the templates of @target@.
#include "platform/internal/window_template.h"

@externs@
namespace platform::ui {

std::span<const WindowTemplate* const> @arg_FUNCTION@() {
    static const WindowTemplate* const templates[] = {
@entries@    };
    return templates;
}
@register@
} // namespace platform::ui
]] @ONLY)
  target_sources(${target} PRIVATE ${sources} ${dir}/${arg_FUNCTION}.cpp)
  # The templates name UpDown's header as Qt Designer knows it.
  target_include_directories(${target} PRIVATE ${dir} ${PROJECT_SOURCE_DIR}/src/platform/internal/templates)
endfunction()
