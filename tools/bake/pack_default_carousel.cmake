# cmake -DRESOURCES=folder -P pack_default_carousel.cmake
# Packs the built-in carousel as the package "defaultcarousel", which a server may name.
set(folder ${RESOURCES}/carousel)
set(zip ${folder}/defaultcarousel.zip)

file(STRINGS ${folder}/games.xml pictures REGEX "<img>")
list(TRANSFORM pictures REPLACE ".*<img>(.*)</img>.*" "${folder}/\\1")

foreach(source ${folder}/games.xml ${pictures})
  if(${source} IS_NEWER_THAN ${zip})
    file(COPY ${pictures} DESTINATION ${folder}/defaultcarousel)
    file(COPY_FILE ${folder}/games.xml ${folder}/defaultcarousel/index.xml)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip defaultcarousel
                    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${folder}/defaultcarousel)
    break()
  endif()
endforeach()
