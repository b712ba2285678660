# What a clean build costs. Precompiled headers: nearly every unit spends most of its compile time
# parsing the same Qt, QCoro and standard headers; each layer parses them once into a donor and
# every target of the layer reuses it. All targets share the compiler flags that matter to a precompiled header
# (Qt makes everything -fPIC), and a rejected one only costs speed: -Winvalid-pch says so.
option(KAVORI_PRECOMPILED_HEADERS "Precompile the Qt and standard headers every unit includes" ON)
# Unity builds compile a library's sources in batches: a clean build does far less work, an edit
# recompiles its whole batch. The test command and scripts/run.sh turn them on; a plain configure
# (and so the release scripts) leaves them off, where an edit recompiles its own file alone.
option(KAVORI_UNITY_BUILD "Compile each library's sources in batches" OFF)
# The programs that render screens to PNG files for looking at them (..._shots, galleries) are
# built with everything else, by the test command too, so that none breaks unseen; OFF leaves them
# out of the default build, and they can still be built by name.
option(KAVORI_BUILD_SHOTS "Build the screenshot and gallery programs with everything else" ON)
# The test programs' own code (test classes, fixtures, their precompiled headers) may build at
# another level than the product, e.g. -O1: their units are the bulk of a clean build and spend
# a third of it optimising code that runs once. The libraries under test keep the build type's.
set(KAVORI_TEST_CODE_OPTIMIZATION "" CACHE STRING "Optimisation flag for the test programs' own code (empty: the build type's)")

set(KAVORI_PCH_DIR ${CMAKE_SOURCE_DIR}/cmake/pch)

# Linking: the GNU default linker spends about 5 s on each test program (static libraries with line
# tables); gold, from the same binutils, links the same program in about 2 s.
find_program(KAVORI_GOLD ld.gold)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND KAVORI_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

# Files compiled on their own in a unity build: their file-local helpers share a name (and differ)
# with a neighbour's, or they include GLib's C headers, which no other unit should see.
set(KAVORI_UNITY_ALONE
  service/auth/AuthRoutes.cpp
  service/auth/DiscordRoutes.cpp
  service/focus/FocusSessionRoutes.cpp
  service/host/AccountStore.cpp
  service/host/BackupCodes.cpp
  service/notes/NotesRoutes.cpp
  src/app/focus/ActiveTaskPill.cpp
  src/app/notes/extras/MonoRecordingPipeline.cpp
  src/app/notes/extras/RemoteSheet.cpp
  src/app/notes/extras/StudyHelpSheet.cpp
  src/app/notes/library/ShelfTexts.cpp
  src/app/notes/page/PageLivingCardView.cpp
  src/app/notes/page/PageTextBoxView.cpp
  src/app/notes/page/SplitFocusStrip.cpp
  src/app/planning/calendar/DayTaskRowDelegate.cpp
  src/app/planning/calendar/ScheduleSlotRules.cpp
  src/app/planning/calendar/TimelineLayout.cpp
  src/app/planning/tools/WeeklyReviewRules.cpp
  src/app/progress/MonthRingGrid.cpp
  src/app/settings/ConfirmIdentitySheet.cpp
  src/app/platform/DesktopNotifications.cpp
  src/app/ui/PillSegments.cpp
  src/app/ui/SignOutQuestion.cpp
  src/app/ui/TaskRowPainter.cpp
  src/core/cloud/CloudAPIAssist.cpp
  src/core/cloud/CloudAPISettings.cpp
  src/core/cloud/RecordConversion.cpp
  src/core/kit/AtomicFile.cpp
  src/core/workspace/Workspace.cpp
  src/core/workspace/WorkspaceTasks.cpp
)

# kavori_pch_donor(layer HEADERS h... LIBS lib...): the target whose precompiled header a layer reuses.
function(kavori_pch_donor layer)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  add_library(kavori_pch_${layer} OBJECT ${KAVORI_PCH_DIR}/Donor.cpp)
  target_link_libraries(kavori_pch_${layer} PRIVATE ${ARG_LIBS})
  set(headers)
  foreach(h ${ARG_HEADERS})
    list(APPEND headers ${KAVORI_PCH_DIR}/${h})
  endforeach()
  target_precompile_headers(kavori_pch_${layer} PRIVATE ${headers})
  if(KAVORI_TEST_CODE_OPTIMIZATION AND layer MATCHES "^test_")
    target_compile_options(kavori_pch_${layer} PRIVATE ${KAVORI_TEST_CODE_OPTIMIZATION})
  endif()
endfunction()

# Everything a target links, followed through the project's own libraries.
function(kavori_link_closure target out)
  set(seen)
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libs ${t} ${prop})
      if(libs)
        list(APPEND todo ${libs})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The layer whose header a target can use, from what it links: none unless it builds on the core
# library (which brings Qt Network and QCoro), widgets with Qt Widgets, test with QtTest.
function(kavori_pch_layer target out)
  kavori_link_closure(${target} libs)
  set(layer "")
  if("kavori_core" IN_LIST libs)
    set(layer core)
    if("Qt6::Widgets" IN_LIST libs AND TARGET kavori_pch_widgets)
      set(layer widgets)
    endif()
    if("Qt6::Test" IN_LIST libs)
      set(layer test_${layer})
    endif()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The tests' moc runs without the include path or the compiler's predefined macros (see the
# script): for a test class and its fixtures the generated code is the same, and each program's
# moc step takes a fraction of the time. The application's classes keep Qt's own call: there moc
# learns from the headers which argument types to register (QWidget*, QDBusMessage).
# KAVORI_MOC_WITH_INCLUDES=ON gives the tests Qt's own call too.
option(KAVORI_MOC_WITH_INCLUDES "Let moc read the headers on the include path" OFF)
if(NOT KAVORI_MOC_WITH_INCLUDES AND TARGET Qt6::moc)
  get_target_property(KAVORI_REAL_MOC Qt6::moc IMPORTED_LOCATION)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-without-includes.sh.in ${CMAKE_BINARY_DIR}/moc-without-includes.sh
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE @ONLY)
endif()

# Every C++ target below dir reuses its layer's precompiled header (and a library builds in
# batches when asked), so new targets need nothing.
function(kavori_tune_targets dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(t MATCHES "^kavori_pch_" OR NOT type MATCHES "EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY")
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE" AND NOT KAVORI_BUILD_SHOTS
       AND t MATCHES "_shots$|_gallery$|^signin_preview$|^app_icon_render$|^screen_grab$")
      set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    get_target_property(automoc ${t} AUTOMOC)
    get_target_property(t_dir ${t} SOURCE_DIR)
    if(automoc AND t_dir MATCHES "^${CMAKE_SOURCE_DIR}/tests" AND NOT KAVORI_MOC_WITH_INCLUDES
       AND EXISTS ${CMAKE_BINARY_DIR}/moc-without-includes.sh)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc-without-includes.sh
        AUTOMOC_COMPILER_PREDEFINES OFF)
    endif()
    kavori_pch_layer(${t} layer)
    # Same level as the layer's precompiled header, which must match it to be used.
    if(KAVORI_TEST_CODE_OPTIMIZATION AND layer MATCHES "^test_")
      target_compile_options(${t} PRIVATE ${KAVORI_TEST_CODE_OPTIMIZATION})
    endif()
    get_target_property(skip ${t} KAVORI_NO_PCH)
    if(skip)
      continue()
    endif()
    if(KAVORI_PRECOMPILED_HEADERS AND layer AND TARGET kavori_pch_${layer})
      target_precompile_headers(${t} REUSE_FROM kavori_pch_${layer})
    endif()
    if(type MATCHES "LIBRARY" AND KAVORI_UNITY_BUILD)
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON)
      get_target_property(srcs ${t} SOURCES)
      get_target_property(src_dir ${t} SOURCE_DIR)
      foreach(src ${srcs})
        get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${src_dir})
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
        if(rel IN_LIST KAVORI_UNITY_ALONE)
          set_source_files_properties(${abs} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
    # An executable's moc file list is usually empty (its tests include their own .moc): loading
    # the precompiled header for it would cost more than it saves.
    if(type STREQUAL "EXECUTABLE")
      get_target_property(bin ${t} BINARY_DIR)
      set_source_files_properties(${bin}/${t}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${t}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    kavori_tune_targets(${sub})
  endforeach()
endfunction()

if(KAVORI_PRECOMPILED_HEADERS)
  set(core_libs Qt6::Core Qt6::Network QCoro6::Core QCoro6::Network)
  kavori_pch_donor(core HEADERS Core.h LIBS ${core_libs})
  if(KAVORI_BUILD_APP)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    kavori_pch_donor(widgets HEADERS Widgets.h LIBS ${core_libs} Qt6::Widgets)
  endif()
  if(KAVORI_BUILD_TESTS OR KAVORI_BUILD_BENCH)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # QtTest names each test's own folders in two macros its headers read, which would make every
    # test folder reject the shared header. The tests find their data through KAVORI_TEST_DATA,
    # never through QFINDTESTDATA, so one value for all of them loses nothing.
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB
      "QT_TESTCASE_BUILDDIR=\"${CMAKE_BINARY_DIR}\"" "QT_TESTCASE_SOURCEDIR=\"${CMAKE_SOURCE_DIR}\"")
    kavori_pch_donor(test_core HEADERS Core.h Test.h LIBS ${core_libs} Qt6::Test)
    if(KAVORI_BUILD_APP)
      kavori_pch_donor(test_widgets HEADERS Widgets.h Test.h LIBS ${core_libs} Qt6::Widgets Qt6::Test)
    endif()
  endif()
endif()
