# How fast the test command builds: lighter debugging information, a quicker
# linker for the test programs and their memory checks through calls. None
# changes which sources are built, which warnings are given, what is checked
# or how the tests run.

include(CheckLinkerFlag)

# Line tables and function names are what a backtrace and the sanitizers'
# reports need, and a RelWithDebInfo build (the program and tests, the
# sanitizer and fuzz builds) gets no more: the descriptions of variables and
# types took up to a third of a source's compile time. The installed
# programs are stripped in any case. ZYM_FULL_DEBUG_INFO gives them back.
option(ZYM_FULL_DEBUG_INFO "Full debugging information in a RelWithDebInfo build" OFF)
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo" AND NOT ZYM_FULL_DEBUG_INFO)
  add_compile_options(-g1)
endif()

# lld links a test program in a fraction of the default linker's time; the
# programs that are installed keep the default linker.
check_linker_flag(CXX -fuse-ld=lld ZYM_HAVE_LLD)

# Under AddressSanitizer, the test programs' own code checks its memory
# accesses through calls into the sanitizer's run-time instead of inline
# code: the same checks, in less code for the compiler to optimise (a test
# source compiles in a tenth to a sixth less time). The code under test keeps
# its inline checks and their speed.
set(ZYM_TEST_SANITIZER_OPTIONS "")
if(ZYM_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ZYM_TEST_SANITIZER_OPTIONS --param=asan-instrumentation-with-call-threshold=0)
endif()

# Marks TARGET as a test program: linked with the quicker linker, its
# memory checks through calls.
function(zym_test_program target)
  target_compile_options(${target} PRIVATE ${ZYM_TEST_SANITIZER_OPTIONS})
  if(ZYM_HAVE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()
