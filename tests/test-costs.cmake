# Seconds each test of ten seconds or more took in the sanitizer build on an
# 8-core machine. CTest starts the costliest tests first, so that a run does
# not end waiting on a long test it started last; once a build directory has
# run its tests, CTest orders them by its own times instead.
#
# A test's time limit is eight times its cost, and never under the five
# minutes every test has: a machine that runs twice as many jobs as it has
# cores besides the suite (which itself keeps every core busy) gives each test
# a third of the processor or less, and the server tests wait on the server's
# processes too. QtTest's own limit on one test function (five minutes unless
# told) follows the test's limit, a little before it, so that a slow function
# is named rather than cut off by CTest.
set(costs
  pgsql-restart/project/tst_projectsave 150
  pgsql/project/tst_writeoutcome 130
  comm/monitor/engine/tst_realtask 124
  comm/download/tst_devicesolidifydlg 115
  pgsql/project/tst_projectsave 120
  comm/image/tst_configtransfer 96
  doc/tst_reportsheets 78
  app/tst_startup 75
  pgsql/project/tst_exchange 74
  pgsql/project/tst_drop 73
  pgsql/model/tst_devices 70
  doc/installed-fonts/tst_reportsheets 68
  pgsql/model/tst_propertydefs 67
  pgsql/project/tst_recordroundtrip 65
  pgsql/project/tst_projectmanager 62
  pgsql/db/tst_pointmodel 61
  pgsql/db/tst_points 60
  pgsql/project/tst_shareddatabase 60
  pgsql/project/tst_library_view 53
  pgsql/project/tst_manufacturer 50
  pgsql/db/tst_sqlhelpers 50
  app/tst_modbusfromlibrary 50
  app/tst_configimage 49
  pgsql/project/tst_library_file 46
  pgsql/model/tst_propertypanel 44
  comm/monitor/window/tst_realtimewindow 33
  pgsql/project/tst_library_newmodel 32
  pgsql/db/tst_ieddevice 32
  comm/download/tst_downloaddialogs 28
  comm/download/tst_cpudownloadjob 27
  pgsql/db/tst_projectversion 24
  pgsql/db/tst_sessionpooler 22
  pgsql/model/tst_rackplacement 22
  pgsql/db/tst_iedmodel 22
  pgsql/project/tst_rtumodel 21
  config/tst_configdialogs 21
  project/tst_recordroundtrip 20
  project/tst_projectstore 19
  comm/link/tst_maintenancelink 19
  doc/tst_excelexport 18
  model/tst_rackplacement 17
  db/tst_sqlhelpers 17
  app/tst_mainwindow 17
  pgsql/db/tst_reachprobe 17
  project/tst_exchange 16
  project/tst_drop 16
  project/tst_projectmanager 15
  pgsql/db/tst_pmlayout 15
  model/tst_propertydefs 15
  model/tst_devices 15
  db/tst_pointmodel 15
  db/tst_points 14
  app/tst_report 14
  project/tst_projectsave 13
  project/tst_manufacturer 13
  pgsql/db/tst_projectrecord 13
  pgsql/db/tst_powerrecords 13
  pgsql/db/tst_libraryupdate 13
  doc/tst_documentation 13
  project/tst_library_view 12
  config/tst_definitions 12
  app/tst_systemparam 12
  pgsql-restart/project/tst_shareddatabase 11
  pgsql/db/tst_manuelement 11
  pgsql/db/tst_cardrecord 11
  model/tst_propertypanel 11
  project/tst_library_file 10
  pgsql/model/tst_diagramview 10
  db/tst_pmlayout 10
)
while(costs)
  list(POP_FRONT costs name cost)
  if(TEST ${name})
    get_test_property(${name} TIMEOUT limit)
    math(EXPR scaled "${cost} * 8")
    if(scaled GREATER limit)
      set(limit ${scaled})
    endif()
    set_tests_properties(${name} PROPERTIES COST ${cost} TIMEOUT ${limit})
  else()
    message(AUTHOR_WARNING "test-costs.cmake names ${name}, which is no test")
  endif()
endwhile()

get_property(qtests GLOBAL PROPERTY ZANDREL_TEST_CONFIG_TESTS)
foreach(name ${qtests})
  get_test_property(${name} TIMEOUT limit)
  math(EXPR functionLimit "(${limit} - 10) * 1000")
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT QTEST_FUNCTION_TIMEOUT=${functionLimit})
endforeach()
