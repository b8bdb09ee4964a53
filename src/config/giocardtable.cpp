/*
 * Shows the channels of one card or card model, with the row count fixed by the card kind and each
 * row bound to the point at the same index. Loading collects a card's points, fills the rows and
 * then remembers the loaded values. Edits pass from the shared cell editors through dealChangedVal
 * into the cell text and are announced by valueChanged; the points themselves are not touched
 * there. The scale factor calculation for the AC kinds is here too, and the dialog calls it.
 */
#include "giocardtable.h"

#include "cscardrecord.h"
#include "cspoint.h"
#include "gcarddevice.h"
#include "gmodelviewitem.h"
#include "gprolineedit.h"
#include "gvaluehelpers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSpinBox>

GIoCardTable::GIoCardTable(QWidget *parent, const char *name)
    : GPointTable(parent, name)
{
    // Hiding the editor can itself report a value change; the guard keeps that from committing a
    // second time, since dealChangedVal hides the editors after a text edit.
    connect(lineEditor(), &GProLineEdit::sigValChanged, this, [this](const QString &) {
        if (!isHidingEditors())
            dealChangedVal();
    });
}

void GIoCardTable::loadTable(GMeta *owner, const QString &section, int, int mode, int)
{
    // The points must be collected before loadColumns, because pointForRow reads them from the
    // card's record. The values are remembered last, once the rows are filled.
    if (owner && owner->typeId() == GMeta::CardType)
        static_cast<GCardDevice *>(owner)->collectPoints();
    loadColumns(owner, section, mode);
    rememberLoadedValues();
}

QString GIoCardTable::cardKind() const
{
    if (!m_owner)
        return QString();
    if (m_owner->typeId() == GMeta::ModelTileType)
        return static_cast<GModelViewItem *>(m_owner)->connectionType;
    if (m_owner->typeId() == GMeta::CardType)
        return static_cast<GCardDevice *>(m_owner)->cardType();
    return QString();
}

// An unknown or empty kind gives 0 rows, which is also the result when the table has no owner.
int GIoCardTable::rowsOfKind(const QString &kind)
{
    static const QStringList four = {QStringLiteral("AI4"), QStringLiteral("AO4"), QStringLiteral("DO4"),
                                     QStringLiteral("ACI4"), QStringLiteral("ACV4")};
    static const QStringList eight = {QStringLiteral("DI8"), QStringLiteral("DO8"), QStringLiteral("ACC8"),
                                      QStringLiteral("ACI8"), QStringLiteral("ACV8")};
    if (four.contains(kind))
        return 4;
    if (kind == QLatin1String("DO5"))
        return 5;
    if (eight.contains(kind))
        return 8;
    if (kind == QLatin1String("ACI12") || kind == QLatin1String("ACV12"))
        return 12;
    return 0;
}

int GIoCardTable::fixedRowCount() const
{
    return rowsOfKind(cardKind());
}

// The kind fixes the number of rows, not the number of points, so a row beyond the stored points
// yields null instead of an out-of-range access.
CsPoint *GIoCardTable::pointForRow(int row) const
{
    if (!m_owner)
        return nullptr;
    if (m_owner->typeId() == GMeta::ModelTileType) {
        const CsCardModelRecord *model = static_cast<GModelViewItem *>(m_owner)->cardRecord;
        return model ? model->channels.value(row, nullptr) : nullptr;
    }
    if (m_owner->typeId() == GMeta::CardType) {
        const CsCardDeviceRecord *record = static_cast<GCardDevice *>(m_owner)->getRecord();
        return record ? record->points.value(row, nullptr) : nullptr;
    }
    return nullptr;
}

void GIoCardTable::fillRow(int row, CsPoint *point)
{
    for (int c = 0; c < m_columns.size(); ++c) {
        const GColumnDef &def = m_columns.at(c);
        QVariant value = pointValue(point, def);
        // Column 0 shows a channel number counted from 1. A model's rows are numbered by position,
        // whatever the point holds; a card's stored number is raised by one, so 3 is shown as 4.
        if (c == 0)
            value = m_section == QLatin1String("csChannel") ? row + 1 : value.toInt() + 1;
        setCellValue(row, c, value, def);
    }
}

// The names are those setDevice assigns for a card on the rack. setModel assigns none, so
// dealOnDelete leaves the rows of a model form as they are.
bool GIoCardTable::rowActionsAllowed() const
{
    static const QStringList names = {QStringLiteral("table_ai"), QStringLiteral("table_di"),
                                      QStringLiteral("table_ao"), QStringLiteral("table_do"),
                                      QStringLiteral("table_acc")};
    return names.contains(m_tableName);
}

void GIoCardTable::dealOnDelete()
{
    const int r = currentRow();
    if (!rowActionsAllowed() || r < 0 || r >= rowCount())
        return;
    // The editors are closed before the row is cleared, so none stays open over a cell whose
    // content is going away. The row itself remains, as the count belongs to the card kind.
    hideEditors();
    clearRow(r);
}

void GIoCardTable::dealChangedVal()
{
    int row = 0;
    int col = 0;
    if (!editedCell(&row, &col))
        return;
    const GColumnDef &def = m_columns.at(col);
    switch (def.kind) {
    case GColumnDef::Text:
        // Text that is refused leaves the cell as it was and sends no signal, but the editor
        // closes either way. Spin box and combo values are taken without this check and their
        // editors stay open.
        if (acceptsTyped(def, lineEditor()->text())) {
            setCellText(row, col, lineEditor()->text());
            Q_EMIT valueChanged(row, col);
        }
        hideEditors();
        break;
    case GColumnDef::SpinBox:
        setCellText(row, col, QStringLiteral("%1").arg(spinEditor()->value()));
        Q_EMIT valueChanged(row, col);
        break;
    case GColumnDef::Combo:
        setCellText(row, col, comboEditor()->currentText());
        Q_EMIT valueChanged(row, col);
        break;
    default:
        break;
    }
}

void GIoCardTable::keyPressEvent(QKeyEvent *event)
{
    const int col = currentColumn();
    const int row = currentRow();
    // Up and Down move to the same column of the next row and call OnClick for it. At the first or
    // last row the key is still consumed, so the base class does not see it.
    if (col >= 0 && col < columnCount() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int target = event->key() == Qt::Key_Up ? row - 1 : row + 1;
        if (target >= 0 && target < rowCount()) {
            setCurrentCell(target, col);
            OnClick(target, col);
        }
        return;
    }
    GPointTable::keyPressEvent(event);
}

QString GIoCardTable::scaleText(const QString &function, double currentRatio, double voltageRatio, int range) const
{
    return scaleTextFor(cardKind(), function, currentRatio, voltageRatio, range);
}

// The function text is matched by keyword, ignoring case, and the first match wins. Frequency and
// angle have fixed factors that ignore ratio and range. Kinds other than ACI and ACV, and
// functions without a keyword, get 1.
QString GIoCardTable::scaleTextFor(const QString &kind, const QString &function, double currentRatio,
                                   double voltageRatio, int range)
{
    const QString text = function.toLower();
    double factor = 1;
    if (kind == QLatin1String("ACI4") || kind == QLatin1String("ACI8") || kind == QLatin1String("ACI12")) {
        // "fault" is tested before "current" because a name such as "Fault Current" contains both.
        // With ratio 100 and range 1 it gets 100 * 0.002 = 0.2, while a plain current gets 0.01;
        // with another range they get 0.04 and 0.002.
        if (text.contains(QLatin1String("fault")))
            factor = currentRatio * (range == 1 ? 0.002 : 0.0004);
        else if (text.contains(QLatin1String("current")))
            factor = currentRatio * (range == 1 ? 0.0001 : 0.00002);
        else if (text.contains(QLatin1String("frequency")))
            factor = 0.002;
        else if (text.contains(QLatin1String("angle")))
            factor = 0.1;
    } else if (kind == QLatin1String("ACV4") || kind == QLatin1String("ACV8") || kind == QLatin1String("ACV12")) {
        if (text.contains(QLatin1String("voltage")))
            factor = voltageRatio * (range == 1 ? 0.0002 : 0.01);
        else if (text.contains(QLatin1String("frequency")))
            factor = 0.002;
        else if (text.contains(QLatin1String("angle")))
            factor = 0.1;
    }
    return realText(factor);
}

// The channel name column can come under either key, depending on the section loaded, so both are
// accepted.
bool GIoCardTable::isJoinedField(const GColumnDef &def) const
{
    return def.key == QLatin1String("ChannelName") || def.key == QLatin1String("Name");
}
