# Installs VqMath into a scratch prefix, then configures, builds and runs a small C project that
# finds it once through its CMake package and once through pkg-config.
# Inputs: BUILD_DIR, CONSUMER_DIR, GENERATOR, C_COMPILER, EXTRA_FLAGS.
if(DEFINED ENV{TMPDIR})
    set(temp "$ENV{TMPDIR}")
else()
    set(temp "/tmp")
endif()
string(RANDOM LENGTH 10 suffix)
set(work "${temp}/vqmath-consumer-${suffix}")
set(prefix "${work}/prefix")

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        file(REMOVE_RECURSE "${work}")
        message(FATAL_ERROR "${what} failed: ${result}")
    endif()
endfunction()

run("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component VqMath --prefix "${prefix}")
file(GLOB_RECURSE pc_files "${prefix}/*/vqmath.pc")
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
run("configure" "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${pc_dir}"
    "${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${work}/build" -G "${GENERATOR}"
    "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_C_FLAGS=${EXTRA_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
run("build" "${CMAKE_COMMAND}" --build "${work}/build")
run("package consumer" "${work}/build/ConsumerByPackage")
run("pkg-config consumer" "${work}/build/ConsumerByPkgConfig")
file(REMOVE_RECURSE "${work}")
