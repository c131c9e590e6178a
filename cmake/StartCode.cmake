# The launcher's own functions that a start and a quit run, placed side by side at the front of
# its code. Each page of code the start touches brings its neighbours into memory with it, so
# spread over the whole program they made all of its code resident; side by side they are a
# few pages. The list is cmake/start_functions.txt (one mangled name a line, made by
# scripts/list_start_functions.sh); a name no longer in the program is passed over, a function
# missing from it only costs memory.
include(CheckLinkerFlag)

# A section of its own for each function, so that the linker can place them one by one.
add_compile_options(-ffunction-sections)

function(zvl_place_start_code target)
  set(list_file ${PROJECT_SOURCE_DIR}/cmake/start_functions.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} names REGEX "^[A-Za-z0-9_.]+$")
  list(TRANSFORM names PREPEND "    *(.text.")
  list(TRANSFORM names APPEND ")")
  list(JOIN names "\n" patterns)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_start_code.ld)
  # Added to the linker's own script, before its .text.
  file(GENERATE OUTPUT ${script} CONTENT
    "SECTIONS\n{\n  .text.start_code :\n  {\n${patterns}\n  }\n}\nINSERT BEFORE .text;\n")
  target_link_options(${target} PRIVATE "LINKER:-T,${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})

  # Relative relocations packed: the loader reads a page of them, not eight.
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" ZVL_LINKER_PACKS_RELOCATIONS)
  if(ZVL_LINKER_PACKS_RELOCATIONS)
    target_link_options(${target} PRIVATE "LINKER:-z,pack-relative-relocs")
  endif()
endfunction()
