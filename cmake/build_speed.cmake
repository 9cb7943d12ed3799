# How fast the test command builds: lighter debugging information and a
# quicker linker for the test programs. Neither changes what is compiled,
# which warnings are given or how the tests run.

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

# Marks TARGET as a test program, linked with the quicker linker.
function(zym_test_program target)
  if(ZYM_HAVE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()
