#pragma once

#include "gprotocolrows.h"

#include <QTableWidget>

// A status table of the real-time monitor: the "Property", "Value" and
// "Description" rows of a section of the configuration definitions, read as
// the editors' protocol table reads them (GProtocolRowDef), whose values the
// status and LAN polls replace as one text joined by "@". Read only.
class GRealStatusTable : public QTableWidget
{
    Q_OBJECT

public:
    GRealStatusTable(QWidget *parent, const char *name);

    void loadDefine(const QString &file, const QString &section, const QString &values);
    // Reads the rows of the same section from another file (the definitions
    // of another language), keeping the values shown.
    void reloadDefine(const QString &file);
    // Value r of the joined text goes into row r; further values are
    // ignored, rows without a value keep theirs.
    void fillRows(const QString &values);
    QString value(int row) const;

private:
    QString m_section;
    QString m_values;   // the values last shown, as the polls give them
    QList<GProtocolRowDef> m_rows;
};
