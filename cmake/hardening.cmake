# The distribution's hardening flags for every target: Debian's
# dpkg-buildflags with all hardening features (fortified functions, stack
# protector, format checks, read-only relocations bound at start). Only the
# hardening flags are taken, not the distribution's optimisation or debug
# flags, which the build type gives. Without dpkg-buildflags the same flags
# are written out. Fortified functions need optimisation, so a Debug build
# and the sanitizer builds (whose run-time checks overlap them) go without.
if(ZYM_SANITIZE OR ZYM_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()

set(ZYM_HARDENING_COMPILE -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2)
set(ZYM_HARDENING_LINK -Wl,-z,relro -Wl,-z,now)
find_program(ZYM_DPKG_BUILDFLAGS dpkg-buildflags)
if(ZYM_DPKG_BUILDFLAGS)
  set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${ZYM_DPKG_BUILDFLAGS} --get ${kind} OUTPUT_VARIABLE flags
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      continue()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(ZYM_DPKG_${kind} ${flags})
  endforeach()
  set(ZYM_HARDENING_COMPILE)
  set(ZYM_HARDENING_LINK)
  foreach(flag IN LISTS ZYM_DPKG_CPPFLAGS ZYM_DPKG_CXXFLAGS)
    if(flag MATCHES "^-D_FORTIFY_SOURCE|^-fstack-|^-fcf-protection|^-Wformat|^-Werror=format")
      list(APPEND ZYM_HARDENING_COMPILE ${flag})
    endif()
  endforeach()
  foreach(flag IN LISTS ZYM_DPKG_LDFLAGS)
    if(flag MATCHES "^-Wl,-z,")
      list(APPEND ZYM_HARDENING_LINK ${flag})
    endif()
  endforeach()
endif()
add_compile_options(${ZYM_HARDENING_COMPILE})
add_link_options(${ZYM_HARDENING_LINK})
message(STATUS "Hardening: ${ZYM_HARDENING_COMPILE} ${ZYM_HARDENING_LINK}")
