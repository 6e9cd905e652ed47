# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAMMA with SCRIPT on its standard input, in a fresh folder that
# holds a copy of the files in FILE (if given), a folder and a FIFO named as
# run files, and compares what it writes, byte for byte, with ATTESO. USCITA
# keeps the actual output. A program that waits for ever (on the FIFO, say)
# is ended and fails.
set(lavoro ${USCITA}.d)
file(REMOVE_RECURSE ${lavoro})
file(MAKE_DIRECTORY ${lavoro})
if(FILE AND IS_DIRECTORY ${FILE})
  file(GLOB contenuto ${FILE}/*)
  file(COPY ${contenuto} DESTINATION ${lavoro})
endif()
file(MAKE_DIRECTORY ${lavoro}/cartella.simcorsa)
execute_process(COMMAND mkfifo ${lavoro}/tubo.simcorsa COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PROGRAMMA} INPUT_FILE ${SCRIPT} OUTPUT_FILE ${USCITA} RESULT_VARIABLE esito
                WORKING_DIRECTORY ${lavoro} TIMEOUT 120)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "${PROGRAMMA} ended with ${esito}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ATTESO} ${USCITA} RESULT_VARIABLE diverso)
if(diverso)
  execute_process(COMMAND diff -u ${ATTESO} ${USCITA})
  message(FATAL_ERROR "output differs from ${ATTESO}")
endif()
