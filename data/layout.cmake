# cmake -DSRC=data -DDST=installation -DSETTINGS="a;b" -P layout.cmake
string(REPLACE "," ";" SETTINGS "${SETTINGS}")
file(MAKE_DIRECTORY ${DST}/init ${DST}/images ${DST}/log ${DST}/tmp ${DST}/qm ${DST}/database)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/init/* ${SRC}/images/*)
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  list(FIND SETTINGS ${name} is_setting)
  if(is_setting GREATER -1 AND EXISTS ${DST}/${f})
    continue()
  endif()
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
endforeach()
# The installation settings hold the login password's hash and the access
# words, the database connection the server's password: readable by their
# owner only.
foreach(secret csInstall.conf csDbConn.conf)
  if(EXISTS ${DST}/init/${secret})
    file(CHMOD ${DST}/init/${secret} PERMISSIONS OWNER_READ OWNER_WRITE)
  endif()
endforeach()
