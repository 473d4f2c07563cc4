# add_fuzz_target(name source seeds): a libFuzzer target and a CTest run of it for
# BREN_FUZZ_SECONDS from the committed seeds. New inputs go to the build folder, never to seeds.
set(BREN_FUZZ_SECONDS 60 CACHE STRING "How long each fuzz target runs under CTest")

function(add_fuzz_target name source seeds)
  add_executable(${name} ${source})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(found ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  file(MAKE_DIRECTORY ${found})
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=${BREN_FUZZ_SECONDS} -max_len=8192 -timeout=10
            -print_final_stats=1 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${name}-
            ${found} ${seeds})
endfunction()
