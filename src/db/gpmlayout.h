#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class QSqlQuery;

// The row order of a power meter's configuration values (ConfigParam2), as
// the rows of its "cs<kind>DeviceConfig" section stand. The order changed:
// the meter's slave address and clock left the configuration (the address is
// the device's Modbus Address, the clock is set by "Sync With PC Time"), the
// rows the scale rules read moved to their fixed places, and PM2 keeps its
// rated current once, in the row its meter is sent. A record keeps the mark
// of the order its values are in (ConfigChsParam2 of its row).
//
// A record of an earlier order is brought to today's when it is read: its
// values move to today's rows, and its setup registers (ConfigParam4 and
// ConfigChsParam4, the writes the RTU sends to the meter) are made again
// from them, as the meter's dialog makes them on Save, so that no write of
// the earlier plan (the meter's address, a stored clock) is kept; the scale
// factors of its AI and ACC points are set again from them as Save sets them
// (GPmScale), so that no factor of an earlier rule is kept. Values
// whose count fits no known order are left as they are, unmarked, and told:
// they are never read in today's rows.
//
// The mark alone does not tell a record whose setup registers are today's:
// builds that moved the values to today's rows on reading marked them so and
// wrote the record back with the setup registers they had read. The setup
// registers are derived data: a meter in today's rows whose setup registers
// differ from those its values give has them, and its scale factors, made
// again the same way. A meter in today's rows whose values give no plan (a
// value empty, missing or no number) keeps what it has and is told: its
// setup registers are of no values it holds, and the image refuses it.
namespace GPmLayout {

// Whether the kind is a power meter's (PM1, PM2, PM3).
bool isMeter(const QString &kind);

// The mark of today's order of the kind's values.
QString current(const QString &kind);

// Whether the configuration values of a record of the kind, with the mark,
// stand in today's rows: always for a kind that is no meter and for a meter
// that keeps no values.
bool inTodaysRows(const QString &kind, const QString &mark, const QString &values);

// The configuration values in today's order. known (when given) is false
// when the values are marked with another mark and their count fits no
// earlier order: they come back as they are, and must not be read in
// today's rows. Empty values, today's and another kind's come back as they
// are.
QString configuration(const QString &kind, const QString &values, const QString &mark, bool *known = nullptr);
// The same, empty for values whose layout is not known: what the settings
// of a record brought in are held to.
QString todaysValues(const QString &kind, const QString &values, const QString &mark);

// The setup registers of a meter, made from its three setting texts as the
// meter's dialog makes them on Save: one register a row, in register order,
// named "R1", "R2" and so on, written with function 16, register and value
// shown in hexadecimal; at most the 120 rows a record keeps. 0, or the code
// of GGlobal::loadPmConfigMaps when the settings do not fit the map.
int setupTexts(const QString &kind, const QString &configuration, const QString &display,
               const QString &setpoints, QString &names, QString &numbers);
// The setup registers of a register-write plan (first register -> values
// in register order, blocks ascending), laid out as above.
void setupTexts(const QMap<int, QVector<int>> &plan, QString &names, QString &numbers);

// Why a meter's settings give no plan: the map's code, and the setting that
// stopped it when a setting did (its list's section of the configuration
// definitions, its position, row name and value). code 0: they give one.
struct PlanGap
{
    int code = 0;
    QString section;    // "cs<kind>DeviceConfig", "..._Display" or "..._Setpoints"
    int position = -1;  // of the value in its list; -1 when no setting stopped the plan
    QString setting;    // the row's name in the current language
    QString value;      // as stored; empty for a value missing from the list
    bool isGap() const { return code != 0; }
};
PlanGap planGap(const QString &kind, const QString &configuration, const QString &display,
                const QString &setpoints);

// A record's values brought to today's order.
struct Conversion
{
    enum Outcome {
        Unchanged,   // no meter, or today's order with the setup registers its values give
        Converted,   // the fields below hold the record's new texts
        Unknown,     // a count of values no order knows: left as it is
        NoMap,       // the register map could not be built: left as it is
        Incomplete,  // today's rows whose values give no plan: left as it is
    };
    Outcome outcome = Unchanged;
    int code = 0;   // the map's code for NoMap and Incomplete
    QString configuration;
    QString setupNames;
    QString setupNumbers;
    QString mark;
    // What a conversion made again: the values moved from an earlier order,
    // and the setup registers when they differed from those of the values.
    bool valuesMoved = false;
    bool setupRemade = false;
    // The record kept no setup registers at all (an earlier fixture or file
    // could leave it so): they were made, not made again.
    bool setupWasEmpty = false;
    // The registers the earlier setup registers wrote and today's do not
    // (the meter's address, a stored clock), in register order.
    QList<int> noLongerWritten;
    // An earlier PM2 that kept a current input code of its own beside the CT
    // secondary current it sent to the meter, when the two disagreed: the
    // code's current, dropped, and the current sent, kept ("1 A", "5 A").
    QString droppedCurrent;
    QString keptCurrent;
};
// setupNames and setupNumbers are the record's stored setup registers.
Conversion convert(const QString &kind, const QString &mark, const QString &configuration, const QString &display,
                   const QString &setpoints, const QString &setupNames, const QString &setupNumbers);

// What a conversion made again, for the log: "values moved to today's rows;
// setup registers made again ...". points is the number of points whose
// scale factors changed, -1 when they are set again on loading.
QString changes(const Conversion &conversion, int points);

// Logs and tells (once a run for each record) that a meter's stored values
// were left as they are. what names the record ("library model", "project
// device"), name and id are its own.
void tellLeftAsIs(const Conversion &conversion, const QString &what, const QString &name, int id,
                  const QString &values);

// Logs (once a run for each record) that a meter read was brought to today's
// layout, and what was made again; what, name and id as for tellLeftAsIs.
void tellBrought(const Conversion &conversion, const QString &what, const QString &name, int id);

// Logs (once a run for each record, at start or at the first reading) that a
// meter's values give no plan, naming the setting; what, name and id as for
// tellLeftAsIs, values its three setting texts.
void tellIncomplete(const QString &kind, const QString &what, const QString &name, int id,
                    const QString &configuration, const QString &display, const QString &setpoints);

// Brings a model or device record to today's order (see above); a record of
// another kind, or in today's order with the setup registers of its values,
// is left as it is. what is as for tellLeftAsIs.
template <class R>
Conversion::Outcome upgrade(R &record, const QString &what)
{
    const Conversion c = convert(record.ConnectionType, record.ConfigLayout, record.ConfigParam2,
                                 record.ConfigParam3, record.ConfigParam5, record.ConfigParam4,
                                 record.ConfigChsParam4);
    if (c.outcome == Conversion::Converted) {
        tellBrought(c, what, record.Name, record.Id);
        record.ConfigParam2 = c.configuration;
        record.ConfigParam4 = c.setupNames;
        record.ConfigChsParam4 = c.setupNumbers;
        record.ConfigLayout = c.mark;
        // The points, loaded after the record, take the scale factors of
        // the values in today's rows.
        record.scalesToRenew = true;
    } else if (c.outcome == Conversion::Incomplete) {
        tellIncomplete(record.ConnectionType, what, record.Name, record.Id, record.ConfigParam2, record.ConfigParam3,
                       record.ConfigParam5);
    } else if (c.outcome != Conversion::Unchanged) {
        tellLeftAsIs(c, what, record.Name, record.Id, record.ConfigParam2);
    }
    return c.outcome;
}

// Brings every power-meter record of the database (the library's models and
// the projects' devices) of an earlier order, or with setup registers other
// than its values give, to today's, as one change: values, setup registers,
// mark and the scale factors of its points. Each record brought is logged by
// name with what was made again. Records left as they are (see convert) are
// told and do not stop the others. False, with reason set and nothing
// written, when a statement failed.
bool convertDatabase(QSqlQuery &query, QString *reason);

} // namespace GPmLayout
