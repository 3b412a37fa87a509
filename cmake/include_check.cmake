# Every #include names its header from the top of a folder the build puts on
# the include path ("app/editing/editing_pupils.h"), or beside the file that
# includes it. An include that climbs out of a folder ("../app/...") would
# reach past the one-way layering of src/CMakeLists.txt, so configuring stops
# there, naming each file that has one and the line of its first.
#
# In a build: include() this file and call tallowby_check_includes(folder...).
# As a script: cmake -DCHECK_FOLDERS="a;b" -P include_check.cmake

function(tallowby_check_includes)
  set(report "")
  set(climbing "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false
      ${folder}/*.h ${folder}/*.hpp ${folder}/*.hh ${folder}/*.c ${folder}/*.cc ${folder}/*.cpp ${folder}/*.cxx ${folder}/*.inc)
    list(SORT sources)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} found REGEX "${climbing}" LIMIT_COUNT 1)
      if(NOT found)
        continue()
      endif()
      # The line's number: the lines before the first such include, plus one.
      file(READ ${source} text)
      string(REGEX REPLACE "\r" "" text "${text}")
      string(REGEX MATCH "(^|\n)[ \t]*#[ \t]*include[ \t]*[\"<][^\">\n]*\\.\\./[^\n]*" include "${text}")
      string(FIND "${text}" "${include}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}\n")
      list(LENGTH breaks line)
      if(include MATCHES "^\n")
        math(EXPR line "${line} + 1")
      endif()
      string(STRIP "${include}" include)
      string(APPEND report "${source}:${line}: ${include}\n")
    endforeach()
  endforeach()
  if(report)
    message(FATAL_ERROR "An include climbs out of its folder:\n${report}"
      "Name the header from the top of its folder, as in #include \"app/ui_port.h\".")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tallowby_check_includes(${CHECK_FOLDERS})
endif()
