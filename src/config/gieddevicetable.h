#pragma once

#include "gpmscale.h"
#include "gpointtable.h"

// The register table of the IED and power-meter dialog: one MODBUS register
// or point of an IED, a power meter or their library model per row (AI, DI,
// DO, ACC or setup registers). Columns by position: 0 the row number, 1 the
// name, 2 the register number (key "IedRegNum"), 3 the register type ("32
// bit" marks a 32-bit register, "Paired With : n" the row holding its second
// half). Two uses of one register number are told apart by the scan type
// (the column of key "ScanType", or the last column of a table without one),
// and in the ACC table the column of key "IedType" set to 1 reserves the
// next register. Edits are checked by the register rules before they reach a
// cell.
class GIedDeviceTable : public GPointTable
{
    Q_OBJECT

public:
    GIedDeviceTable(QWidget *parent, const char *name);

    void loadTable(GMeta *owner, const QString &section, int unused, int editable, int unused2);

    // The register number of a row (automatic base; 0 when none).
    int registerNumber(int row) const;
    // The first row holding the row's register number plus 1; -1 for none.
    int pairOf(int row) const;
    void markPairs();
    bool isRegisterNotReserved(int number) const;
    bool isRegisterUnused(int number) const;

    void clearRow(int row) override;
    // Rows without a point are greyed: they take no edit.
    QColor textColour(int row, int col) const override;

    // Power-meter scale factors: column unit + 1 of every row with a point
    // gets the factor (GPmScale) of the unit named in column unit, column
    // unit + 2 "0"; a row whose unit the rules do not know keeps its factor
    // and offset.
    void updateScaleColumns(int unitColumn, const GPmScale::Inputs &in);
    // Sets one row's scale and offset as updateScaleColumns does.
    void updateScaleRow(int row, int unitColumn, const GPmScale::Inputs &in);
    // The meter kind of the owner (its connection type).
    QString meterKind() const;

public Q_SLOTS:
    void dealChangedVal() override;
    void dealOnInsert() override;
    void dealOnDelete() override;
    void dealOnClear() override;

protected:
    int fixedRowCount() const override;
    CsPoint *pointForRow(int row) const override;
    void fillRow(int row, CsPoint *point) override;
    // Rows beyond the owner's points hold nothing a save could keep: they
    // are read-only, and the row actions stop above them.
    bool mayEdit(int row, int col) const override;
    QString lockedCellHint(int row, int col) const override;
    int actionRowCount() const override;
    bool commitsOnLeave() const override { return false; }
    // Setup-register names go into the device's "@"-joined name text.
    bool isJoinedField(const GColumnDef &def) const override
    {
        return def.key == QLatin1String("RegName");
    }

private:
    bool setupNumberTaken(const GColumnDef &def, const QString &typed);
    void commitText(int row, int col);
    void commitCombo(int row, int col);
    bool isWide(int row) const;   // column 3 says "32 bit"
    int columnOfKey(const char *key) const;   // -1 for none
    int scanTypeColumn() const;
    QList<CsPoint *> ownerList() const;
    void warn(const QString &text, bool warning, QWidget *parent = nullptr);
};
