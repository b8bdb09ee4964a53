/*
 * Runs an editable grid whose columns come from a definition section and whose rows each stand for
 * one point. loadColumns reads the columns, buildColumns sizes the grid, and fillTable binds a
 * point to each row before fillRow writes its cells. A click passes through cellClicked to
 * OnClick, which lays one of three shared editors over the cell; the subclass's dealChangedVal
 * then takes the edited value. rememberLoadedValues has to run after the filling, because hasEdits
 * and writeBack compare the cells with that snapshot. Row actions move cell values between rows
 * while the points stay bound to their rows.
 */
#include "gpointtable.h"

#include "gcelleditorkeys.h"
#include "gconfigmessage.h"
#include "gnamerule.h"
#include "glanguagemanager.h"
#include "gpointaccess.h"
#include "gproitem.h"
#include "gprolineedit.h"
#include "gtextdirection.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// The ticked state lives under this item role, apart from the icon, so isTicked can read it
// without looking at the picture.
constexpr int TickedRole = Qt::UserRole + 1;
const QColor kColumn0Colour(236, 233, 216);

// Paints column 0 on its own background and every text in the colour its
// table gives.
class GPointTableDelegate : public QStyledItemDelegate
{
public:
    // The table is also the QObject parent, so it deletes the delegate and m_table stays valid for
    // the delegate's life.
    explicit GPointTableDelegate(GPointTable *table) : QStyledItemDelegate(table), m_table(table) {}

protected:
    // The base call comes first because it fills in the palette and text that the lines after it
    // replace. The colour is asked for at paint time, so a changed colour rule needs just a
    // repaint, not a new cell text.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor colour = m_table->textColour(index.row(), index.column());
        option->palette.setColor(QPalette::Text, colour);
        // The highlighted text gets the same colour, so a selected row keeps the colours its table
        // gives.
        option->palette.setColor(QPalette::HighlightedText, colour);
        if (index.column() == 0) {
            option->backgroundBrush = kColumn0Colour;
            // Index texts ("30 . 4 . 12") read left to right in either language
            // and keep to the table's leading side.
            if (option->direction == Qt::RightToLeft)
                option->text = embeddedLeftToRight(option->text);
        }
    }

private:
    GPointTable *m_table;
};

// Draws a 16 by 16 box. The fill covers pixels 2 to 13; drawRect with a one pixel pen reaches one
// pixel past its width, so a size of 11 puts the outline on the edge of the 12 pixel fill.
QPixmap boxPicture(bool ticked)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(QRect(2, 2, 12, 12), Qt::white);
    p.setPen(QColor(0x00, 0x00, 0x84));
    p.drawRect(QRect(2, 2, 11, 11));
    if (ticked) {
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(4, 8, 7, 11);
        p.drawLine(7, 11, 12, 4);
        // The painter has to finish before the pixmap it paints on is read into an image.
        p.end();
        QImage image = pixmap.toImage();
        image.setPixelColor(8, 8, QColor(255, 0, 0));
        return QPixmap::fromImage(image);
    }
    return pixmap;
}

QPixmap smallSquare(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

GPointTable::GPointTable(QWidget *parent, const char *name)
    : QTableWidget(parent)
{
    m_tableName = QString::fromLatin1(name ? name : "");
    setObjectName(m_tableName);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells change only through the editors below, which check what is typed.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new GPointTableDelegate(this));

    m_menu = new QMenu(this);
    m_insertAction = new QAction(tr("Insert  Ctrl+I"), this);
    m_addAction = new QAction(QIcon(smallSquare(Qt::darkGreen)), tr("Add  Insert"), this);
    m_deleteAction = new QAction(QIcon(smallSquare(Qt::red)), tr("Delete  Delete"), this);
    m_clearAction = new QAction(tr("Delete All"), this);
    m_pasteAction = new QAction(QIcon(QStringLiteral("./images/system/paste.png")), tr("Covering Paste  Ctrl+V"), this);
    connect(m_insertAction, &QAction::triggered, this, &GPointTable::dealOnInsert);
    connect(m_addAction, &QAction::triggered, this, &GPointTable::dealOnAdd);
    connect(m_deleteAction, &QAction::triggered, this, &GPointTable::dealOnDelete);
    connect(m_clearAction, &QAction::triggered, this, &GPointTable::dealOnClear);
    connect(m_pasteAction, &QAction::triggered, this, &GPointTable::dealOnPaste);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &GPointTable::dealContextMenuRequested);

    // The context takes in child widgets, so the keys also reach the table while focus is in one
    // of its children. The slots are virtual, so a subclass's override runs even though the
    // pointers name GPointTable.
    const auto shortcut = [this](const QKeySequence &keys, void (GPointTable::*slot)()) {
        auto *s = new QShortcut(keys, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::Key_Insert), &GPointTable::dealOnAdd);
    shortcut(QKeySequence(Qt::Key_Delete), &GPointTable::dealOnDelete);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_I), &GPointTable::dealOnInsert);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_V), &GPointTable::dealOnPaste);

    // The private method bears the signal's name; the QTableWidget qualifier picks the signal as
    // the sender side.
    connect(this, &QTableWidget::cellClicked, this, &GPointTable::cellClicked);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);

    // The editors are children of the viewport, so the rectangles visualRect returns can be used
    // as their geometry unchanged.
    m_lineEdit = new GProLineEdit(viewport());
    m_lineEdit->hide();
    m_combo = new QComboBox(viewport());
    m_combo->hide();
    m_spin = new QSpinBox(viewport());
    m_spin->hide();
    // activated comes from a user's choice alone, so filling the list and setting its index in
    // OnClick does not commit a value.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this](int) { dealChangedVal(); });
    // valueChanged also fires when code sets the value. The test lets a change through just while
    // the spin box is open, which is why OnClick shows it before calling setValue.
    connect(m_spin, qOverload<int>(&QSpinBox::valueChanged), this, [this](int) {
        if (!m_spin->isHidden())
            dealChangedVal();
    });

    // An editor gets its geometry once, when OnClick opens it, so scrolling and column resizing
    // close it rather than leave it off its cell.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { hideEditors(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { hideEditors(); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) {
        if (headerClickHidesEditors())
            hideEditors();
        m_menu->clear();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) { hideEditors(); });
}

GPointTable::~GPointTable() = default;

void GPointTable::setTableName(const QString &name)
{
    m_tableName = name;
    setObjectName(name);
}

QPixmap GPointTable::tickedPicture()
{
    // Built on the first call and shared afterwards. A static at file level would create the
    // pixmap before the application object exists, which QPixmap does not allow.
    static const QPixmap picture = boxPicture(true);
    return picture;
}

QPixmap GPointTable::emptyPicture()
{
    static const QPixmap picture = boxPicture(false);
    return picture;
}

QString GPointTable::cellText(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

// Positions outside the table are ignored. A missing item is created here without the editable
// flag, so changes come through the shared editors.
void GPointTable::setCellText(int row, int col, const QString &text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    QTableWidgetItem *cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, col, cell);
    }
    cell->setText(text);
}

bool GPointTable::isTicked(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell && cell->data(TickedRole).toBool();
}

void GPointTable::setTicked(int row, int col, bool ticked)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    // The bounds were checked above, so setCellText is sure to create the item and the two calls
    // below have one to work on.
    if (!item(row, col))
        setCellText(row, col, QString());
    item(row, col)->setData(TickedRole, ticked);
    item(row, col)->setIcon(QIcon(ticked ? tickedPicture() : emptyPicture()));
}

// Gives the form that setCellValue accepts back, which copyRow relies on. With options A, B, C,
// the text "B" gives 1, while a text "X" outside the list is returned as "X". A column outside the
// definitions gives an invalid QVariant.
QVariant GPointTable::cellValue(int row, int col) const
{
    if (col < 0 || col >= m_columns.size())
        return QVariant();
    const GColumnDef &def = m_columns.at(col);
    const QString text = cellText(row, col);
    if (def.kind == GColumnDef::CheckBox)
        return isTicked(row, col) ? 1 : 0;
    if (def.kind == GColumnDef::Combo) {
        const int index = def.options.indexOf(text);
        return index >= 0 ? QVariant(index) : QVariant(text);
    }
    return text;
}

void GPointTable::setCellValue(int row, int col, const QVariant &value, const GColumnDef &def)
{
    switch (def.kind) {
    case GColumnDef::Text:
        setCellText(row, col, def.cellText(value));
        break;
    case GColumnDef::Combo: {
        // A text that is no index (a value a combo never had) stays as it is.
        bool isIndex = false;
        // An empty value counts as index 0, so clearRow puts a combo cell on its first option.
        // With three options, "2" shows the third, "-1" is raised to 0 and shows the first, and
        // "7" shows an empty text.
        const int index = value.toString().isEmpty() ? 0 : value.toInt(&isIndex);
        if (!value.toString().isEmpty() && !isIndex) {
            setCellText(row, col, value.toString());
            break;
        }
        const int at = qMax(index, 0);
        setCellText(row, col, at < def.options.size() ? def.options.at(at) : QString());
        break;
    }
    case GColumnDef::CheckBox:
        setCellText(row, col, QString());
        // An empty value converts to 0, so clearing a row also unticks its boxes.
        setTicked(row, col, value.toInt() != 0);
        break;
    default:
        setCellText(row, col, value.toString());
        break;
    }
}

// A row without a point is skipped. A row that has no remembered values has an empty list here, so
// all its cells are written, as for writesWholeRow. Otherwise a combo loaded at index 0 and now at
// 2 leads to one call with the value 2, and its unchanged neighbours to none.
void GPointTable::writeBack(
    const std::function<void(CsPoint *point, const GColumnDef &def, const QVariant &value)> &write) const
{
    for (int r = 0; r < m_rows.size(); ++r) {
        if (!m_rows.at(r).filled || !m_rows.at(r).point)
            continue;
        const bool whole = writesWholeRow(r);
        const QVector<QVariant> loaded = m_loadedValues.value(r);
        for (int c = 0; c < m_columns.size(); ++c) {
            const QVariant value = cellValue(r, c);
            if (whole || c >= loaded.size() || value != loaded.at(c))
                write(m_rows.at(r).point, m_columns.at(c), value);
        }
    }
}

// The checks stop at the first refusal, so the user gets one message for one typed text, with the
// separator check ahead of the name rule and the column's own format.
bool GPointTable::acceptsTyped(const GColumnDef &def, const QString &text)
{
    if (isJoinedField(def) && GProItem::holdsSeparator(text)) {
        GConfigMessage::show(this, GConfigMessage::Information, QObject::tr("Tips"),
                             GProItem::separatorRefusal(def.label));
        return false;
    }
    if (!acceptsName(def, text))
        return false;
    return checkInput(def, text, this);
}

bool GPointTable::acceptsName(const GColumnDef &def, const QString &text)
{
    // A stored name left as it stands keeps working.
    if (!GNameRule::isNameKey(def.key) || text == m_lineEdit->restoreText())
        return true;
    const QString refusal = GNameRule::refusal(text);
    if (refusal.isEmpty())
        return true;
    GConfigMessage::show(this, GConfigMessage::Information, QObject::tr("Tips"), refusal);
    return false;
}

// Stores the values through cellValue, the same reading that hasEdits and writeBack use later, so
// like is compared with like. Calling it again makes the current cells the new baseline.
void GPointTable::rememberLoadedValues()
{
    m_loadedValues = QVector<QVector<QVariant>>(rowCount());
    for (int r = 0; r < rowCount(); ++r) {
        QVector<QVariant> &values = m_loadedValues[r];
        values.reserve(m_columns.size());
        for (int c = 0; c < m_columns.size(); ++c)
            values << cellValue(r, c);
    }
}

bool GPointTable::hasEdits() const
{
    // Text still in the open line editor has not reached its cell, so comparing the cells alone
    // would miss it.
    if (!m_lineEdit->isHidden() && m_lineEdit->text() != m_lineEdit->restoreText())
        return true;
    for (int r = 0; r < rowCount(); ++r) {
        const QVector<QVariant> loaded = m_loadedValues.value(r);
        for (int c = 0; c < m_columns.size(); ++c) {
            if (c >= loaded.size() || cellValue(r, c) != loaded.at(c))
                return true;
        }
    }
    return false;
}

// Setting a cell's text does not repaint its neighbours, whose textColour may depend on it; this
// makes the delegate ask for the colours of the visible cells again.
void GPointTable::repaintCells()
{
    viewport()->update();
}

bool GPointTable::checkInput(const GColumnDef &def, const QString &text, QWidget *parent)
{
    if (def.accepts(text))
        return true;
    GConfigMessage::show(parent, GConfigMessage::Information, QObject::tr("Tips"),
                         def.errorText.isEmpty() ? QObject::tr("Input Format Error!") : def.errorText);
    return false;
}

// Each cell gets an empty value by its column's kind: a combo goes to its first option, a checkbox
// to the empty box, and a spin box column to an empty text. Column 0 keeps its index.
void GPointTable::clearRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    for (int c = 1; c < m_columns.size(); ++c)
        setCellValue(row, c, QString(), m_columns.at(c));
}

void GPointTable::setColumnReadOnly(int col, bool readOnly)
{
    if (col >= 0 && col < m_readOnlyColumns.size())
        m_readOnlyColumns[col] = readOnly;
}

// A column outside the list counts as read-only, so callers may pass the -1 that columnAt returns
// beside the columns.
bool GPointTable::isColumnReadOnly(int col) const
{
    return col < 0 || col >= m_readOnlyColumns.size() || m_readOnlyColumns.at(col);
}

// Rows are held by number, and loadColumns empties the set on each load. OnClick does not consult
// this set; it asks mayEdit about a single cell.
void GPointTable::setRowReadOnly(int row, bool readOnly)
{
    if (readOnly)
        m_readOnlyRows.insert(row);
    else
        m_readOnlyRows.remove(row);
}

bool GPointTable::isRowReadOnly(int row) const
{
    return m_readOnlyRows.contains(row);
}

void GPointTable::hideEditors()
{
    // Moving the focus and hiding can run event handlers before this method returns; the flag lets
    // them tell, through isHidingEditors, that the table itself is closing the editor. The
    // remembered edit row and column are kept.
    m_hiding = true;
    // The table takes the focus back first: an editor that went away with
    // the focus would have the table move to the next cell and scroll there.
    if (m_lineEdit->hasFocus() || m_combo->hasFocus() || m_spin->hasFocus())
        setFocus();
    m_lineEdit->hide();
    m_combo->hide();
    m_spin->hide();
    m_hiding = false;
}

QColor GPointTable::textColour(int, int) const
{
    return Qt::blue;
}

// Mode 0 makes the columns read-only, and mode 1 follows each definition's editable flag. Owner,
// section and mode are set before buildColumns, since the pointForRow and fixedRowCount it leads
// to may depend on them.
void GPointTable::loadColumns(GMeta *owner, const QString &section, int mode)
{
    m_owner = owner;
    m_section = section;
    m_mode = mode;
    m_columns.clear();
    m_readOnlyRows.clear();
    m_columns = readColumnDefs(definitionFile(), section);
    buildColumns();
}

QString GPointTable::definitionFile()
{
    return gLanguageManager ? gLanguageManager->getConfFile(GLanguageManager::TableConf) : QString();
}

void GPointTable::buildColumns()
{
    hideEditors();
    // Going down to zero columns and rows deletes the old items, so nothing from an earlier load
    // shows through.
    setColumnCount(0);
    setRowCount(0);
    setColumnCount(m_columns.size());
    m_readOnlyColumns = QVector<bool>(m_columns.size(), m_mode == 0);
    QStringList labels;
    // A column is at least as wide as its header text, in either language.
    const QFontMetrics metrics(horizontalHeader()->font());
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 6;
    for (int i = 0; i < m_columns.size(); ++i) {
        const GColumnDef &def = m_columns.at(i);
        labels << def.label;
        // With a defined width of 50, a label 70 pixels wide and margins of 14, the column becomes
        // 84 wide; with a defined width of 100 it stays at 100.
        setColumnWidth(i, qMax(def.width, metrics.horizontalAdvance(def.label) + margins));
        if (m_mode == 1)
            m_readOnlyColumns[i] = !def.editable;
        setColumnHidden(i, !def.shown);
    }
    // Column 0 is locked whatever its definition says; it holds the row's index, and clearRow and
    // copyRow leave it alone too.
    if (!m_readOnlyColumns.isEmpty())
        m_readOnlyColumns[0] = true;
    setHorizontalHeaderLabels(labels);
    // Tool tips come after the labels because setHorizontalHeaderLabels creates the header items
    // they are set on.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_columns.at(i).toolTip.isEmpty())
            horizontalHeaderItem(i)->setToolTip(m_columns.at(i).toolTip);
    }
    // The rows have to exist before fillTable, which sizes m_rows from rowCount, and setCellText
    // ignores rows outside the table.
    setRowCount(fixedRowCount());
    fillTable();
}

// Works in two passes: every row has its point before the first row is filled, so a fillRow
// override can look at the points of other rows. A row already marked as filled by the time the
// second pass reaches it is left alone.
void GPointTable::fillTable()
{
    m_rows = QVector<RowState>(rowCount());
    for (int r = 0; r < m_rows.size(); ++r)
        m_rows[r].point = pointForRow(r);
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).filled)
            continue;
        fillRow(r, m_rows.at(r).point);
        m_rows[r].filled = true;
    }
}

void GPointTable::fillRow(int row, CsPoint *point)
{
    for (int c = 0; c < m_columns.size(); ++c)
        setCellValue(row, c, pointValue(point, m_columns.at(c)), m_columns.at(c));
}

QVariant GPointTable::pointValue(CsPoint *point, const GColumnDef &def) const
{
    // The temporary Latin-1 array lives until the full expression ends, so the pointer holds for
    // the duration of the call.
    return getPointValue(point, def.key.toLatin1().constData());
}

bool GPointTable::mayEdit(int, int) const
{
    return true;
}

void GPointTable::cellClicked(int row, int col)
{
    // A text left in the open editor is taken before another cell opens.
    if (commitsOnLeave() && !m_lineEdit->isHidden() && m_lineEdit->text() != m_lineEdit->restoreText()
        && (row != m_editRow || col != m_editCol))
        dealChangedVal();
    // Comes after the commit above because it overwrites the remembered edit cell and the editor's
    // text.
    OnClick(row, col);
}

// stepRow calls this as well as a click, so the bounds are checked here. Open editors are closed
// before mayEdit is asked, so a click on a locked cell still ends the previous edit.
void GPointTable::OnClick(int row, int col)
{
    if (m_mode == 0 || row < 0 || row >= rowCount() || col <= 0 || col >= m_columns.size()
        || isColumnReadOnly(col))
        return;
    hideEditors();
    const GColumnDef &def = m_columns.at(col);
    if (!def.editable)
        return;
    if (!mayEdit(row, col)) {
        const QString hint = lockedCellHint(row, col);
        if (!hint.isEmpty())
            QToolTip::showText(viewport()->mapToGlobal(visualRect(model()->index(row, col)).center()), hint,
                               viewport());
        return;
    }
    // Set before an editor opens, because the spin box below can call dealChangedVal while this
    // method is still running.
    m_editRow = row;
    m_editCol = col;
    setCurrentCell(row, col);
    // Taken after setCurrentCell, which may scroll the cell into view; a rectangle from before the
    // scroll would put the editor in the wrong place.
    const QRect rect = visualRect(model()->index(row, col));
    switch (def.kind) {
    case GColumnDef::Text:
        m_lineEdit->setGeometry(rect.adjusted(1, 1, 0, 0));
        m_lineEdit->setFrame(false);
        m_lineEdit->setText(cellText(row, col));
        m_lineEdit->selectAll();
        m_lineEdit->show();
        m_lineEdit->setFocus();
        break;
    case GColumnDef::SpinBox: {
        m_spin->setGeometry(rect);
        // setRange may clamp the value left from the previous cell and emit valueChanged for it;
        // blocking keeps that value from being taken for this cell.
        m_spin->blockSignals(true);
        m_spin->setRange(def.minValue, def.maxValue);
        m_spin->blockSignals(false);
        m_spin->show();
        // Setting the value commits it, so a text outside the bounds is
        // replaced by the clamped value at once.
        bool ok = false;
        const int value = cellText(row, col).toInt(&ok);
        m_spin->setValue(ok ? value : def.minValue);
        // setValue emits nothing when the spin box already holds the value. With bounds 1 to 10
        // and the cell text "25", the value is clamped to 10; if the box held 10 before, no signal
        // comes and this call commits it. After a commit by signal the texts agree and nothing
        // runs twice.
        if (cellText(row, col) != QString::number(m_spin->value()))
            dealChangedVal();
        break;
    }
    case GColumnDef::CheckBox:
        // A checkbox has no editor: the click itself flips the state, without going through
        // dealChangedVal.
        setTicked(row, col, !isTicked(row, col));
        break;
    case GColumnDef::Combo:
        m_combo->setGeometry(rect);
        m_combo->clear();
        m_combo->addItems(def.options);
        // A text that is no option gives -1, which leaves the combo without a selection, so the
        // cell keeps its text until the user picks one.
        m_combo->setCurrentIndex(def.options.indexOf(cellText(row, col)));
        m_combo->show();
        break;
    default:
        break;
    }
}

// Moves cell values, not the points in m_rows, so after an insert or delete writeBack hands the
// shifted values to the point of the row they now stand in.
void GPointTable::copyRow(int from, int to)
{
    for (int c = 1; c < m_columns.size(); ++c) {
        const GColumnDef &def = m_columns.at(c);
        setCellValue(to, c, cellValue(from, c), def);
    }
}

void GPointTable::dealOnInsert()
{
    const int n = actionRowCount();
    const int r = currentRow();
    if (!rowActionsAllowed() || r < 0 || r >= n)
        return;
    hideEditors();
    // Runs from the bottom so that no row is overwritten before it is copied. With 5 rows and row
    // 1 current, 3 goes to 4, 2 to 3 and 1 to 2, then row 1 is cleared; the former contents of row
    // 4 drop out.
    for (int s = n - 2; s >= r; --s)
        copyRow(s, s + 1);
    clearRow(r);
    repaintCells();
}

void GPointTable::dealOnDelete()
{
    const int n = actionRowCount();
    const int r = currentRow();
    if (!rowActionsAllowed() || r < 0 || r >= n)
        return;
    hideEditors();
    // Runs from the top for the same reason. With 5 rows and row 1 current, 2 goes to 1, 3 to 2
    // and 4 to 3, then row 4 is cleared. On the last row the loop does nothing and the row is just
    // cleared.
    for (int s = r + 1; s < n; ++s)
        copyRow(s, s - 1);
    clearRow(n - 1);
    repaintCells();
}

void GPointTable::dealOnClear()
{
    if (!rowActionsAllowed())
        return;
    hideEditors();
    for (int r = 0; r < actionRowCount(); ++r)
        clearRow(r);
    repaintCells();
}

void GPointTable::dealContextMenuRequested(const QPoint &pos)
{
    hideEditors();
    // The actions belong to the table, so clearing the menu detaches them without deleting them
    // and they can be added again.
    m_menu->clear();
    if (m_mode == 1) {
        m_insertAction->setEnabled(true);
        m_menu->addAction(m_insertAction);
        m_menu->addSeparator();
        m_menu->addAction(m_deleteAction);
        m_menu->addAction(m_clearAction);
        m_pasteAction->setEnabled(!QApplication::clipboard()->text().isEmpty());
    }
    m_menu->exec(viewport()->mapToGlobal(pos));
}

// Both outputs are written even when the result is false. Before the first edit they are -1; after
// a reload with fewer rows the old cell may lie outside the table.
bool GPointTable::editedCell(int *row, int *col) const
{
    *row = m_editRow;
    *col = m_editCol;
    return *row >= 0 && *row < rowCount() && *col >= 0 && *col < m_columns.size();
}

int GPointTable::shownNeighbour(int row, bool up) const
{
    // If row 4 is hidden, going down from row 3 gives 5. Going up from the first shown row runs
    // out of rows and returns the row itself.
    for (int r = up ? row - 1 : row + 1; r >= 0 && r < rowCount(); r += up ? -1 : 1) {
        if (!isRowHidden(r))
            return r;
    }
    return row;
}

// At the edge of the table the target is the same row, so its editor opens again. The step calls
// OnClick directly, so the commit in cellClicked is not part of it.
void GPointTable::stepRow(int row, int col, bool up)
{
    const int target = shownNeighbour(row, up);
    setCurrentCell(target, col);
    OnClick(target, col);
}

void GPointTable::keyPressEvent(QKeyEvent *event)
{
    // A key the helper has taken must not reach the base class, which would act on it a second
    // time.
    if (!takeCellEditorKey(this, m_combo, event, [this](int row, int col, bool up) { stepRow(row, col, up); }))
        QTableWidget::keyPressEvent(event);
}

void GPointTable::mouseMoveEvent(QMouseEvent *event)
{
    const int col = columnAt(event->position().toPoint().x());
    // Masked to the two modifiers so that exactly one has to be held: with both down the value
    // equals neither constant, and the move is handled as an ordinary one.
    const Qt::KeyboardModifiers keys = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (event->buttons() != Qt::LeftButton || col < 0 || isColumnReadOnly(col)
        || (keys != Qt::ControlModifier && keys != Qt::ShiftModifier)) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setText(QString());
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(keys == Qt::ControlModifier ? QStringLiteral("./images/system/file_copy.png")
                                                        : QStringLiteral("./images/system/file_add.png")));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void GPointTable::dragEnterEvent(QDragEnterEvent *event)
{
    // Keeps the column where the drag enters the table; dragMoveEvent compares the column under
    // the pointer with it.
    m_dragColumn = columnAt(event->position().toPoint().x());
    event->acceptProposedAction();
}

void GPointTable::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    const int last = rowCount() - 1;
    // Keeps four rows below the pointer in view. With 20 rows, row 10 scrolls to 14, while row 15
    // or a position below the rows scrolls to 19. An empty table gives -1 and does not scroll.
    const int target = row < 0 || row > last - 5 ? last : row + 4;
    if (target >= 0)
        scrollTo(model()->index(target, qMax(columnAt(pos.x()), 0)));
    const bool allowed = columnAt(pos.x()) == m_dragColumn
                         && (event->proposedAction() == Qt::CopyAction || event->proposedAction() == Qt::MoveAction);
    if (allowed)
        event->acceptProposedAction();
    else
        event->ignore();
}

void GPointTable::dropEvent(QDropEvent *event)
{
    // A drop changes no cell and is not accepted.
    event->ignore();
    m_dragColumn = -1;
}

void GPointTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
}
