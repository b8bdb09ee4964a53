#pragma once

#include "gnamerule.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class GGlobal;

// The library file, without any widget: one model of the component library
// with its model points, and the manufacturer and device type it belongs to,
// carried to another installation.
//
// The text is the kind line "Zandrel Library File", a header of eight fields
// (format version, manufacturer name, device-type name and the numbers of AI,
// DI, AO, DO and ACC point rows), then the rows of CsManu, CsElement, CsModel
// and the five model-point tables, each row preceded by CR LF and its values
// joined by the byte 0x07; the text does not end with a line break. The
// rows keep the ids of the exporting database; the importer gives every row
// a new id and matches the manufacturer and the device type by name. Files
// are UTF-8.
namespace GLibraryFile {

inline const QString kKind = QStringLiteral("Zandrel Library File");
inline const QString kFormatVersion = QStringLiteral("V5.0.0");
inline constexpr int kHeaderFieldCount = 8;

// The model-point tables, in the order of their rows in the text.
enum PointTable { PointAi, PointDi, PointAo, PointDo, PointAcc, PointTableCount };

struct TableLayout
{
    QString table;
    QStringList columns;   // in file order; also the names of the insert's placeholders
};

const TableLayout &manuLayout();
const TableLayout &elementLayout();
// The model row. Its columns after the eighteenth (ConfigParam5, the power
// meter's setpoints) may be missing in a file: a reader takes them when they
// are there.
const TableLayout &modelLayout();
int requiredModelFields();
const TableLayout &pointLayout(PointTable table);

// Result codes of the import (and of reading, which stops at 5 or 9).
enum Result {
    Ok = 0,
    Unreadable = 1,     // the file cannot be read, or is empty
    ProjectKind = 2,    // a project file
    GroupKind = 3,      // a project-group file
    UnknownKind = 4,    // no library file at all
    OldFormat = 5,      // the header's version is not V5.0.0
    ManuFailed = 6,     // the manufacturer row could not be written
    ElementFailed = 7,  // the device-type row could not be written
    ModelFailed = 8,    // the model row or one of its points could not be written
    Malformed = 9,      // damaged or incomplete text: refused, nothing written
    OutcomeUnknown = 10, // the connection was lost as the import was being
                         // committed: whether it stands is not known
};

// Builds the library text of a model. False, with nothing built, when the
// model has no manufacturer (no such model).
bool buildText(GGlobal &global, int modelId, QString &text);

} // namespace GLibraryFile

// One library text, read and checked. Reading writes nothing; a text that
// read() accepts has the eight header fields with five counts that are
// numbers, a manufacturer, device-type and model row each with its table's
// number of fields, and at least as many point rows as the header announces,
// each with its table's number of fields (surplus lines are ignored).
struct GLibraryText
{
    Q_DECLARE_TR_FUNCTIONS(GLibraryText)

public:
    GLibraryFile::Result read(const QString &text, QString *reason = nullptr);

    QString version;
    QString manuName;
    QString typeName;
    int counts[GLibraryFile::PointTableCount] = {};
    QStringList manuRow;
    QStringList elementRow;
    QStringList modelRow;
    QList<QStringList> points[GLibraryFile::PointTableCount];
    int surplusLines = 0;
    // The names and descriptions taken without the characters their rules
    // refuse, with where they stand.
    QList<GNameRule::Change> changes;
};

// Writes a checked library text into the database as one change: the
// manufacturer and device type found by name or inserted, then a new model
// with its points. On any failure nothing stays written.
GLibraryFile::Result importLibraryText(GGlobal &global, const GLibraryText &text, int *manuId, int *modelId);
