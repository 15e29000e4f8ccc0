# One short fuzzer run of the test suite: cmake -DFUZZER=<binary> -DCORPUS=<seeds>
# -DFOUND=<folder> -DCRASHES=<folder> -DRUNS=<n> -DDICT=<file> -P short_run.cmake
# The folder of new inputs starts empty, so that every run is the same run.
file(REMOVE_RECURSE ${FOUND})
file(MAKE_DIRECTORY ${FOUND} ${CRASHES})
get_filename_component(name ${CORPUS} NAME)
execute_process(
    COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=8192 -dict=${DICT}
            -artifact_prefix=${CRASHES}/${name}- ${FOUND} ${CORPUS}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${status}); the input is in ${CRASHES}")
endif()
