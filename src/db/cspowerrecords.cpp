/*
 * Connects the accessory model, accessory device and modem device records to the shared column
 * templates. Each method passes its own record, so the record's class decides which template
 * instance runs, and the result comes back unchanged. No SQL or field list is kept here.
 */
#include "cspowerrecords.h"

#include "csrecordtable.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// --- model --------------------------------------------------------------

bool CsAccessoryModelRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
// Takes no id and returns an int, where load, update and remove return a bool.
int CsAccessoryModelRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsAccessoryModelRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
// The id to delete comes from the argument, not from this record's fields.
bool CsAccessoryModelRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

// --- device -------------------------------------------------------------

bool CsAccessoryDeviceRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
int CsAccessoryDeviceRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsAccessoryDeviceRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsAccessoryDeviceRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

bool CsModemDeviceRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
int CsModemDeviceRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
// No id is passed, so the row can only be told from the record's own fields.
bool CsModemDeviceRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
