# Builds the Windows .zip of the build tree LOTERIE_BUILD, into it, with
# Info-ZIP's zip: the members in a fixed order under one folder, their times
# the epoch in UTC (a .zip keeps local times), and no owner or other extra
# field (-X).
#
#   cmake -DLOTERIE_BUILD=... -DLOTERIE_EPOCH=... -DLOTERIE_NAME=... -DLOTERIE_ZIP=... -P zip.cmake

include("${CMAKE_CURRENT_LIST_DIR}/stage.cmake")
loterie_epoch(LOTERIE_EPOCH)
set(koren "${LOTERIE_BUILD}/zip")
loterie_stage("${LOTERIE_BUILD}" "${koren}" "/${LOTERIE_NAME}" "${LOTERIE_EPOCH}")

file(GLOB_RECURSE clenove RELATIVE "${koren}" "${koren}/*")
list(SORT clenove)
set(zip "${LOTERIE_BUILD}/${LOTERIE_NAME}.zip")
file(REMOVE "${zip}")
execute_process(COMMAND "${LOTERIE_ZIP}" -X -D -q -9 "${zip}" ${clenove}
                WORKING_DIRECTORY "${koren}" COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows package: ${zip}")
