# Installs the built program into a scratch folder and starts the installed
# copy, as a family's computer would after installing it.
#
#   cmake -DBUILD=<build folder> -DSCRATCH=<empty folder> -DMODE=prefix|deb
#         -DAPP_ID=<desktop id> -P check_install.cmake
#
# MODE prefix: cmake --install into SCRATCH/root/usr.
# MODE deb:    cpack makes the .deb, dpkg -x unpacks it into SCRATCH/root; the
#              package must depend on the Qt runtime, the SQLite driver, the
#              multimedia library and the rounded font, and every package it
#              depends on must be a real, installed package of this machine.
#
# Then: the files are where a desktop looks for them, the desktop entry and the
# AppStream description pass their validators, and the installed program
# started offscreen from a folder of its own shows its contents screen (it
# reports that through KAZERUMI_QUIT_WHEN_SHOWN, see src/app/shown_report.h),
# reads its data from the installed data folder, keeps its records in the
# user's data folder, or in kyozai/ of the current folder when that exists,
# and writes nothing under the install prefix.

cmake_policy(VERSION 3.25)

foreach(var BUILD SCRATCH MODE APP_ID)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install: ${var} is not set")
  endif()
endforeach()

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "FAIL: ${text}")
endfunction()

# Runs a command; fails the test with its output unless it ends with status 0.
function(run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 120)
  if(NOT rc EQUAL 0)
    fail("${ARGN}\n  ended with ${rc}\n${stdout}\n${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
set(root ${SCRATCH}/root)
set(prefix ${root}/usr)
file(MAKE_DIRECTORY ${root})

if(MODE STREQUAL "prefix")
  run(ignored ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
elseif(MODE STREQUAL "deb")
  run(ignored ${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${SCRATCH}/package)
  file(GLOB debs ${SCRATCH}/package/*.deb)
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    fail("expected one .deb in ${SCRATCH}/package, found: ${debs}")
  endif()
  run(ignored dpkg-deb -x ${debs} ${root})
  run(depends dpkg-deb -f ${debs} Depends)
  foreach(needed libqt6widgets6 libqt6sql6-sqlite libqt6multimedia6 qt6-qpa-plugins fonts-motoya-l-maruberi)
    if(NOT depends MATCHES "(^|[ ,|])${needed}([ ,(|]|$)")
      fail("the package does not depend on ${needed}: ${depends}")
    endif()
  endforeach()
  # Every name the package depends on must be a package this machine has
  # (it runs the program, so it has them all): a misspelt name fails here.
  string(REGEX REPLACE "\\([^)]*\\)" "" names "${depends}")
  string(REGEX REPLACE "[ \n]" "" names "${names}")
  string(REGEX REPLACE "[,|]" ";" names "${names}")
  foreach(name IN LISTS names)
    execute_process(COMMAND dpkg-query -W -f=\${Status} ${name} RESULT_VARIABLE rc OUTPUT_VARIABLE status ERROR_QUIET)
    if(NOT rc EQUAL 0 OR NOT status MATCHES "install ok installed")
      fail("the package depends on ${name}, which is not an installed package here")
    endif()
  endforeach()
else()
  fail("unknown MODE ${MODE}")
endif()

# --- the installed files -----------------------------------------------------

set(data ${prefix}/share/kazerumi)
set(expected
  ${prefix}/bin/kazerumi
  ${data}/Kazerumi.html
  ${data}/oto/pinpon.wav
  ${data}/oto/1.wav
  ${data}/oto/20.wav
  ${prefix}/share/applications/${APP_ID}.desktop
  ${prefix}/share/metainfo/${APP_ID}.metainfo.xml
  ${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  ${prefix}/share/icons/hicolor/48x48/apps/${APP_ID}.png
  ${prefix}/share/icons/hicolor/256x256/apps/${APP_ID}.png)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${file})
    fail("not installed: ${file}")
  endif()
endforeach()
file(GLOB cues ${data}/oto/*.wav)
list(LENGTH cues cueCount)
if(NOT cueCount EQUAL 20)
  fail("expected the 20 sound cues in ${data}/oto, found ${cueCount}")
endif()
# Whatever figure pictures the build drew come along.
file(GLOB built_pictures RELATIVE ${BUILD}/picture ${BUILD}/picture/*)
foreach(picture IN LISTS built_pictures)
  if(NOT EXISTS ${data}/picture/${picture})
    fail("picture not installed: ${picture}")
  endif()
endforeach()

run(ignored desktop-file-validate ${prefix}/share/applications/${APP_ID}.desktop)
run(ignored appstreamcli validate --no-net ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)

# --- the installed program ---------------------------------------------------

file(GLOB_RECURSE installed_before LIST_DIRECTORIES true ${root}/*)

# Starts the installed program in workdir; returns its report line.
function(start_program workdir out)
  file(MAKE_DIRECTORY ${workdir})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
      QT_QPA_PLATFORM=offscreen KAZERUMI_QUIT_WHEN_SHOWN=1
      HOME=${SCRATCH}/home XDG_DATA_HOME=${SCRATCH}/home/.local/share XDG_CONFIG_HOME=${SCRATCH}/home/.config
      ${prefix}/bin/kazerumi
    WORKING_DIRECTORY ${workdir}
    RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 60)
  if(NOT rc EQUAL 0)
    fail("the installed program ended with ${rc}\n${stdout}\n${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

function(expect_report report records)
  set(line "kazerumi: shown TForm1; data ${data}/; records ${records}\n")
  if(NOT report STREQUAL line)
    fail("the installed program reported\n  ${report}instead of\n  ${line}")
  endif()
endfunction()

# Started from the desktop menu: no kyozai/ here, so the records go to the
# user's data folder.
start_program(${SCRATCH}/menu report)
expect_report("${report}" "${SCRATCH}/home/.local/share/kazerumi/kyozai")

# Started in a folder that already keeps the family's records.
file(MAKE_DIRECTORY ${SCRATCH}/family/kyozai)
start_program(${SCRATCH}/family report)
expect_report("${report}" "${SCRATCH}/family/kyozai")

file(GLOB_RECURSE installed_after LIST_DIRECTORIES true ${root}/*)
if(NOT installed_before STREQUAL installed_after)
  fail("the program wrote under the install prefix")
endif()

message(STATUS "installed by ${MODE} into ${root}, started and shown")
