# Run after the program links (cmake -P): completes the browser build's site folder, which any
# static host can serve: the page, its manifest and icons next to the program's .js, .wasm and
# .data, and the offline worker sw.js, whose version is a hash of every other file of the site and
# whose list names them, so each build that changes a file is a new version of the offline copy.
#   -DSITE=<folder> -DPAGE=<app/web> -DICONS=<folder of generated icons>
foreach(name index.html page.js manifest.webmanifest)
  configure_file(${PAGE}/${name} ${SITE}/${name} COPYONLY)
endforeach()
file(MAKE_DIRECTORY ${SITE}/icons)
file(GLOB icons ${ICONS}/*.png)
foreach(icon ${icons})
  get_filename_component(name ${icon} NAME)
  configure_file(${icon} ${SITE}/icons/${name} COPYONLY)
endforeach()

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
set(names "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  list(APPEND names "\"${file}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 version)
list(JOIN names ", " list)
file(READ ${PAGE}/sw.js worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "[${list}]" worker "${worker}")
file(WRITE ${SITE}/sw.js.new "${worker}")
# Rewritten only when it changes, so an unchanged build is not a new version.
file(COPY_FILE ${SITE}/sw.js.new ${SITE}/sw.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/sw.js.new)
