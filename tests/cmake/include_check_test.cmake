# The build's check of climbing includes (cmake/include_check.cmake), run over
# a small folder: quiet on includes from the top of a folder, stopping with the
# file and line of one that climbs out.
#   cmake -DCHECK_SCRIPT=.../include_check.cmake -DWORK_DIR=... -P include_check_test.cmake

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/app/editing)

function(run_check expect_fail expect_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHECK_FOLDERS=${WORK_DIR} -P ${CHECK_SCRIPT}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}")  # messages are wrapped
  if(expect_fail AND result EQUAL 0)
    message(FATAL_ERROR "the check passed a climbing include: ${out}")
  elseif(NOT expect_fail AND NOT result EQUAL 0)
    message(FATAL_ERROR "the check refused includes that do not climb: ${out}")
  endif()
  if(expect_text AND NOT out MATCHES "${expect_text}")
    message(FATAL_ERROR "the check's message lacks \"${expect_text}\": ${out}")
  endif()
endfunction()

file(WRITE ${WORK_DIR}/app/editing/editing_pupils.cpp
  "#include \"app/editing/editing_pupils.h\"\n\n#include <vector>\n\n#include \"app/ui_port.h\"\n#include \"local.h\"\n"
  "// a comment may say ../app/ui_port.h\n")
file(WRITE ${WORK_DIR}/app/editing/editing_pupils.h "#pragma once\n#include \"store/records.h\"\n")
run_check(FALSE "")

file(APPEND ${WORK_DIR}/app/editing/editing_pupils.cpp "\n#include \"../ui_port.h\"\n")
run_check(TRUE "editing_pupils.cpp:9: #include \"../ui_port.h\"")

file(WRITE ${WORK_DIR}/app/editing/editing_pupils.h "#pragma once\r\n\r\n  #  include <../../store/records.h>\r\n")
run_check(TRUE "editing_pupils.h:3: # include <../../store/records.h>")

file(REMOVE_RECURSE ${WORK_DIR})
