# Runs PROGRAMMA with SCRIPT on its standard input and compares what it
# writes, byte for byte, with ATTESO. USCITA keeps the actual output.
get_filename_component(cartella ${USCITA} DIRECTORY)
file(MAKE_DIRECTORY ${cartella})
execute_process(COMMAND ${PROGRAMMA} INPUT_FILE ${SCRIPT} OUTPUT_FILE ${USCITA} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "${PROGRAMMA} ended with ${esito}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ATTESO} ${USCITA} RESULT_VARIABLE diverso)
if(diverso)
  execute_process(COMMAND diff -u ${ATTESO} ${USCITA})
  message(FATAL_ERROR "output differs from ${ATTESO}")
endif()
