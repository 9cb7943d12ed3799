# The window's catalogues, built with Qt's translation tools.
#
# lupdate collects every translatable text of the layers the window shows:
# tr() and QCoreApplication::translate calls, and the texts headers' marks
# (TRANSLATABLE, ENGINE_TEXT of engine/tree/translatable.h, read as
# QT_TRANSLATE_NOOP). zymc's folder is left out: it speaks English. lrelease
# turns each catalogue into a .qm file that is built into the program (the
# resource folder :/i18n), so an installed zym finds it without a file of its
# own.
#
# A new text gets its German entry so (translations/README.md):
#   cmake --build --preset default --target update_translations
# then write the German text into the new <translation> of zym_de.ts.

set(ZYM_CATALOGUES ${PROJECT_SOURCE_DIR}/translations/zym_de.ts)
set(ZYM_TRANSLATED_FOLDERS engine config document plot workbench dialogs picture graph app)
# Without line numbers the catalogue changes only when a text does; texts no
# longer in the program leave it.
set(ZYM_LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines
    -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE,QT_TRANSLATE_NOOP+=ENGINE_TEXT)

# The files lupdate reads: every header and source of the folders. This is a
# list to scan, not to build, so it is gathered rather than written out: a
# text in a file added tomorrow is collected without a change here.
set(ZYM_TRANSLATION_SOURCES)
foreach(folder IN LISTS ZYM_TRANSLATED_FOLDERS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND ZYM_TRANSLATION_SOURCES ${found})
endforeach()
list(SORT ZYM_TRANSLATION_SOURCES)

# The same list and options for the catalogue test, which runs lupdate itself.
list(JOIN ZYM_TRANSLATION_SOURCES "\n" sources_text)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/translations/sources.lst CONTENT "${sources_text}\n")
list(JOIN ZYM_LUPDATE_OPTIONS "\n" options_text)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/translations/lupdate_options.lst CONTENT "${options_text}\n")

# Builds the catalogues into the target's resources and gives the build the
# targets update_translations (lupdate) and release_translations (lrelease).
function(zym_add_translations target)
  qt_add_translations(${target}
    TS_FILES ${ZYM_CATALOGUES}
    SOURCES ${ZYM_TRANSLATION_SOURCES}
    LUPDATE_OPTIONS ${ZYM_LUPDATE_OPTIONS}
    LRELEASE_OPTIONS -silent)
endfunction()
