# SPDX-FileCopyrightText: 2026 The simulazione developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a MIME database from the package's definition alone, as the desktop
# does once it is installed, and checks that run and exercise files get their types.
set(base ${CARTELLA}/mime)
file(REMOVE_RECURSE ${base})
file(MAKE_DIRECTORY ${base}/packages)
file(COPY ${XML} DESTINATION ${base}/packages)
execute_process(COMMAND update-mime-database -V ${base} RESULT_VARIABLE esito OUTPUT_VARIABLE uscita ERROR_VARIABLE uscita)
if(NOT esito EQUAL 0 OR uscita MATCHES "[Ww]arning|[Ee]rror")
  message(FATAL_ERROR "update-mime-database: ${uscita}")
endif()
file(READ ${base}/globs2 globs)
foreach(tipo_estensione corsa:simcorsa esercizio:simesercizio)
  string(REPLACE ":" ";" coppia ${tipo_estensione})
  list(GET coppia 0 tipo)
  list(GET coppia 1 estensione)
  if(NOT EXISTS ${base}/application/x-simulazione-${tipo}.xml)
    message(FATAL_ERROR "the type application/x-simulazione-${tipo} is missing")
  endif()
  if(NOT globs MATCHES "application/x-simulazione-${tipo}:\\*\\.${estensione}")
    message(FATAL_ERROR "no glob for *.${estensione}: ${globs}")
  endif()
endforeach()
