#pragma once

#include "gpointtable.h"

// The channel table of the I/O and AC card dialog: one row per channel of a
// card (its pool points) or of a card model (its channel records). Column 0
// is the channel number; an AC card's columns 2 and 3 hold the scale factor
// and offset its configuration gives.
class GIoCardTable : public GPointTable
{
    Q_OBJECT

public:
    GIoCardTable(QWidget *parent, const char *name);

    void loadTable(GMeta *owner, const QString &section, int unused, int mode, int unused2);
    // The card kind of the owner: a model tile's kind, a card's record kind.
    QString cardKind() const;
    static int rowsOfKind(const QString &kind);

    // The scale factor text of an AC channel of the given function.
    QString scaleText(const QString &function, double currentRatio, double voltageRatio, int range) const;
    static QString scaleTextFor(const QString &kind, const QString &function, double currentRatio,
                                double voltageRatio, int range);
    static QString offsetText() { return QStringLiteral("0"); }

public Q_SLOTS:
    void dealChangedVal() override;
    void dealOnDelete() override;

protected:
    int fixedRowCount() const override;
    CsPoint *pointForRow(int row) const override;
    void fillRow(int row, CsPoint *point) override;
    bool rowActionsAllowed() const override;
    bool headerClickHidesEditors() const override { return false; }
    // Channel names go into a model's "@"-joined channel text.
    bool isJoinedField(const GColumnDef &def) const override;
    void keyPressEvent(QKeyEvent *event) override;
};
