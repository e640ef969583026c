# The wine, deb and zip test presets run the whole-game and terminal tests
# against another build of the game, and ready it themselves: CTest reads
# cmake/fixtures.ctest.in with the tests, and it adds the fixtures that the
# preset's LOTERIE_FIXTURES names (cmake/fixture.cmake does their work).
configure_file("${CMAKE_CURRENT_LIST_DIR}/fixtures.ctest.in" "${PROJECT_BINARY_DIR}/tests/fixtures.cmake"
               @ONLY)
# After the tests' own, which name the tests it needs.
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}/tests" APPEND PROPERTY TEST_INCLUDE_FILES
             "${PROJECT_BINARY_DIR}/tests/fixtures.cmake")
