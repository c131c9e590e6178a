# Writes OUT, the WindowTemplate SYMBOL for the template UI (NAME.ui), whose uic class is in
# ui_NAME.h: made by `cmake -P` from zvl_window_templates at build time, so that the number and
# the tab stops follow the template whenever it is edited.
file(READ ${UI} xml)

if(NOT xml MATCHES "<class>([A-Za-z_][A-Za-z0-9_]*)</class>")
  message(FATAL_ERROR "${UI}: no <class>")
endif()
set(class ${CMAKE_MATCH_1})

if(NOT xml MATCHES "<widget class=\"([A-Za-z]+)\"")
  message(FATAL_ERROR "${UI}: no root widget")
endif()
set(root_class ${CMAKE_MATCH_1})
if(root_class STREQUAL "QDialog")
  set(root_type platform::ui::DialogWindow)
elseif(root_class STREQUAL "QWidget")
  set(root_type QWidget)
else()
  message(FATAL_ERROR "${UI}: the root is a ${root_class}; a template is a QDialog or a QWidget")
endif()

# The root's own properties come before its first child or layout.
string(FIND "${xml}" "<widget class=" root_start)
math(EXPR after_root "${root_start} + 1")
string(SUBSTRING "${xml}" ${after_root} -1 rest)
string(REGEX REPLACE "<(widget|layout) .*" "" root_part "${rest}")
if(NOT root_part MATCHES "<property name=\"rid\"[^>]*>[ \t\r\n]*<number>([0-9]+)</number>")
  message(FATAL_ERROR "${UI}: the root has no rid")
endif()
set(number ${CMAKE_MATCH_1})

string(REGEX MATCHALL "<tabstop>[^<]*</tabstop>" stops "${xml}")
list(LENGTH stops stop_count)
set(tab_stops "")
foreach(stop IN LISTS stops)
  string(REGEX REPLACE "</?tabstop>" "" stop "${stop}")
  string(APPEND tab_stops "\"${stop}\", ")
endforeach()

file(WRITE ${OUT}.new "// Made by the build from ${NAME}.ui (cmake/window_template.cmake); edit the template.
#include \"platform/internal/window_template.h\"
#include \"ui_${NAME}.h\"

#include <array>

namespace {

QWidget* Make(QWidget* parent) {
    auto* root = new ${root_type}(parent);
    Ui::${class}().setupUi(root);
    return root;
}

constexpr std::array<const char*, ${stop_count}> kTabStops{${tab_stops}};

} // namespace

extern const platform::ui::WindowTemplate ${SYMBOL};
const platform::ui::WindowTemplate ${SYMBOL}{${number}, Make, kTabStops};
")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
