# Run by CTest before the tests (cmake -DROOT=... -DNAMES=... -P): gives each
# test named in the file NAMES a settings folder of its own below ROOT,
# emptied of an earlier run's settings and holding what another program may
# have left in a user's Qt settings: a file dialog whose last folder is /proc,
# whose files can block a read, and a history that names a folder that is gone.
file(REMOVE_RECURSE ${ROOT})
file(STRINGS ${NAMES} tests)
foreach(test IN LISTS tests)
  file(WRITE ${ROOT}/${test}/QtProject.conf
       "[FileDialog]\nhistory=file:///proc, file://${ROOT}/gone\nlastVisited=file:///proc\n")
endforeach()
