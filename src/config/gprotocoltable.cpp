/*
 * Builds the three-column parameter table from the row definitions of one section and carries its
 * values as one text joined by "@". loadDefine parses the section into template rows, writes their
 * default texts and lets fillRows lay the given values over them, repeating group rows as their
 * count row says. m_rows runs parallel to the table rows, while m_templateRows keeps the
 * unrepeated order from which fillRows starts again. Clicks place a combo box or line editor over
 * the value cell, with m_editRow naming its row. When a count changes, OnDealTextx pads or cuts
 * the value list and refills the table.
 */
#include "gprotocoltable.h"

#include "gcelleditorkeys.h"
#include "gconfigmessage.h"
#include "gtextdirection.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

const QColor kBackground(236, 233, 216);

class GProtocolTableDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option from the model, so the colours and the text are changed
        // after it. This touches the painted text alone: the cell keeps its own, which cellValue
        // reads.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 1) {
            option->palette.setColor(QPalette::Text, Qt::blue);
            option->palette.setColor(QPalette::HighlightedText, Qt::blue);
            // A value that is no right-to-left text ("5 A", "50 Hz"), and the
            // left-to-right parts of one that is, read left to right in a
            // right-to-left table too.
            if (option->direction == Qt::RightToLeft)
                option->text = shownRightToLeft(option->text);
        } else {
            option->backgroundBrush = kBackground;
        }
    }
};

} // namespace

GProtocolTable::GProtocolTable(QWidget *parent, const char *name)
    : QTableWidget(parent)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
    setColumnCount(3);
    setHorizontalHeaderLabels({tr("Property"), tr("Value"), tr("Description")});
    setColumnWidth(0, 180);
    setColumnWidth(1, 120);
    setColumnWidth(2, 800);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new GProtocolTableDelegate(this));

    m_combo = new QComboBox(viewport());
    m_combo->setEditable(false);
    m_combo->setMaxVisibleItems(24);
    m_combo->hide();
    m_line = new QLineEdit(viewport());
    m_line->hide();
    m_line->installEventFilter(this);

    connect(this, &QTableWidget::cellClicked, this, &GProtocolTable::OnClick);
    // The activated signal comes from a user's choice alone, so OnClick can fill and preset the
    // combo box without writing to the cell.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, &GProtocolTable::setComboBoxDataToCell);
    connect(m_line, &QLineEdit::returnPressed, this, &GProtocolTable::OnReturnPressed);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GProtocolTable::OnScroll);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GProtocolTable::OnScroll);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) { hideEditors(); });
}

GProtocolTable::~GProtocolTable()
{
    // m_owned holds every definition allocated here, parsed or copied; m_rows, m_templateRows and
    // m_keptHidden merely borrow the pointers.
    qDeleteAll(m_owned);
}

QString GProtocolTable::text(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void GProtocolTable::setText(int row, int col, const QString &value)
{
    if (row < 0 || row >= rowCount())
        return;
    QTableWidgetItem *cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, col, cell);
    }
    cell->setText(value);
}

void GProtocolTable::parseSection()
{
    // A table loaded again starts from the new section alone; the rows parsed
    // before stay owned until the table goes.
    m_rows.clear();
    m_templateRows.clear();
    m_groupMembers.clear();
    m_groupSizes.clear();
    m_groupBases.clear();
    const GProtocolSection read = readProtocolSection(m_defineFile, m_section);
    m_groupSizes = read.groupSizes;
    m_groupBases = read.groupBases;
    for (const GProtocolRowDef &row : read.rows) {
        auto *def = new GProtocolRowDef(row);
        m_owned << def;
        if (def->inGroup)
            m_groupMembers[def] = def->groupKey;
        m_rows << def;
        m_templateRows << def;
    }
}

void GProtocolTable::loadDefine(const QString &file, const QString &section, const QString &values)
{
    hideEditors();
    m_defineFile = file;
    m_section = section;
    parseSection();
    setRowCount(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r) {
        const GProtocolRowDef *def = m_rows.at(r);
        // A member row shows the base of its group's key in place of the key.
        QString name = def->name;
        if (def->inGroup) {
            for (auto it = m_groupBases.cbegin(); it != m_groupBases.cend(); ++it) {
                if (!it.key().isEmpty() && def->name.contains(it.key()))
                    name = QString(def->name).replace(it.key(), QString::number(it.value()));
            }
        }
        setText(r, 0, name);
        setText(r, 1, def->shownValue(def->defaultValue));
        setText(r, 2, def->description);
        setRowHidden(r, !def->shown);
    }
    // The kept rows point to definitions of the former section, so an owner has to hide its rows
    // anew after a load.
    m_keptHidden.clear();
    fillRows(values);
    // Taken after fillRows, so that isEdited compares with the values as the table holds them,
    // defaults included.
    m_loadedValues = joinedValues();
}

void GProtocolTable::keepRowHidden(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // The definition is remembered instead of the row number, which shifts when a group above
    // grows or shrinks.
    if (!m_keptHidden.contains(m_rows.at(row)))
        m_keptHidden << m_rows.at(row);
    setRowHidden(row, true);
}

void GProtocolTable::applyHiddenRows()
{
    for (int i = 0; i < m_rows.size(); ++i)
        setRowHidden(i, !m_rows.at(i)->shown || m_keptHidden.contains(m_rows.at(i)));
}

bool GProtocolTable::isEdited() const
{
    if (!m_line->isHidden() && m_editRow >= 0 && m_line->text() != cellValue(m_editRow, 1))
        return true;
    return joinedValues() != m_loadedValues;
}

// Walks values and template rows side by side: a plain row takes one value, a group takes its
// values repetition by repetition. With a group of two rows, base 1 and the text "2@a@b@c@d", the
// count row takes 2, number 1 takes a and b, and number 2 takes c and d. An empty text leaves the
// table as it is.
void GProtocolTable::fillRows(const QString &values)
{
    if (rowCount() == 0 || values.isEmpty())
        return;
    hideEditors();
    m_rows = m_templateRows;
    const QStringList list = values.split(QLatin1Char('@'));
    QMap<QString, int> counts;
    int r = 0;
    int v = 0;
    // Rows are rebuilt as the walk goes; the texts are written after it.
    QList<GProtocolRowDef *> rows;
    QStringList names, shownValues, descriptions;
    // Past the end, take still advances v, so a short list leaves empty values in the group and
    // the outer loop ends.
    auto take = [&]() { return v < list.size() ? list.at(v++) : (++v, QString()); };
    while (v < list.size()) {
        if (r >= m_rows.size()) {
            ++v;
            ++r;
            continue;
        }
        GProtocolRowDef *d = m_rows.at(r);
        if (!d->inGroup) {
            const QString value = list.at(v++);
            // The count must stand above its group: a group met before its count is repeated as if
            // the count were 1. A count that is no number reads as 0.
            if (d->isCount)
                counts[d->groupKey] = value.trimmed().toInt();
            rows << d;
            names << d->name;
            shownValues << d->shownValue(value);
            descriptions << d->description;
            ++r;
            continue;
        }
        const QString key = d->groupKey;
        const int g = m_groupSizes.value(key, 1);
        const int n = counts.value(key, 1);
        const int base = m_groupBases.value(key, 1);
        // The count names the last number of the group, not how many there are: base 1 and count 3
        // give 1, 2 and 3, while base 0 and count 3 give four repetitions, 0 to 3. A count below
        // the base gives no rows.
        const int repetitions = n - base + 1;
        // The parsed member rows of the group, in definition order.
        QList<GProtocolRowDef *> members;
        for (GProtocolRowDef *t : std::as_const(m_templateRows)) {
            if (t->inGroup && t->groupKey == key)
                members << t;
        }
        for (int j = 0; j < repetitions; ++j) {
            for (int m = 0; m < g && m < members.size(); ++m) {
                GProtocolRowDef *row = members.at(m);
                // The first repetition uses the template definition itself, so its pointer, and
                // with it an entry in m_keptHidden, stays good through refills; later repetitions
                // get copies.
                if (j > 0) {
                    auto *copy = new GProtocolRowDef(*row);
                    m_owned << copy;
                    row = copy;
                }
                rows << row;
                names << QString(row->name).replace(key, QString::number(base + j));
                shownValues << take();
                descriptions << row->description;
            }
        }
        // Skip the parsed member rows of this group in the template walk.
        r += members.size();
    }
    // Rows after the last value keep their texts.
    for (int i = r; i < m_rows.size(); ++i) {
        rows << m_rows.at(i);
        names << text(i, 0);
        shownValues << text(i, 1);
        descriptions << text(i, 2);
    }
    m_rows = rows;
    setRowCount(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        setText(i, 0, names.at(i));
        setText(i, 1, shownValues.at(i));
        setText(i, 2, descriptions.at(i));
    }
    applyHiddenRows();
}

QString GProtocolTable::cellValue(int row, int col) const
{
    const QString value = text(row, col);
    if (row >= 0 && row < m_rows.size()) {
        const GProtocolRowDef *def = m_rows.at(row);
        // A row of comboKind 2 has the label in its cell and gives its key here; one of comboKind
        // 1 has the key in the cell and shows the label in the combo box.
        if (def->comboKind == 2 && !def->options.isEmpty())
            return def->keyOf(value);
    }
    return value;
}

QString GProtocolTable::joinedValues() const
{
    QStringList values;
    // Hidden rows count too, since fillRows gives values back to rows by position alone.
    for (int r = 0; r < rowCount(); ++r)
        values << cellValue(r, 1);
    return values.join(QLatin1Char('@'));
}

void GProtocolTable::hideEditors()
{
    m_combo->hide();
    hideLine();
}

// Taking the focus sends the line editor a FocusOut while it is still shown, so OnLostFocus can
// write a pending text to the row in m_editRow.
void GProtocolTable::hideLine()
{
    // The table takes the focus back first: an editor that went away with
    // the focus would have the table move to the next cell and scroll there.
    if (m_line->hasFocus() || m_combo->hasFocus())
        setFocus();
    m_line->hide();
}

void GProtocolTable::OnScroll(int)
{
    hideEditors();
}

void GProtocolTable::OnClick(int row, int col)
{
    // Comes before m_editRow changes: a text still pending belongs to the former row.
    hideEditors();
    if (col != 1 || row < 0 || row >= m_rows.size())
        return;
    const GProtocolRowDef *def = m_rows.at(row);
    m_editRow = row;
    setCurrentCell(row, col);
    const QRect rect = visualRect(model()->index(row, col));
    if (def->kind == 1 && !def->options.isEmpty()) {
        m_combo->clear();
        m_combo->setGeometry(rect);
        for (const auto &option : def->options)
            m_combo->addItem(option.second);
        const QString current = text(row, 1);
        m_combo->setCurrentText(def->comboKind == 1 ? def->labelOf(current) : current);
        m_combo->show();
    } else if (def->kind == 0 || def->kind == 2) {
        m_line->setGeometry(rect.adjusted(1, 1, 0, 0));
        m_line->setFrame(false);
        m_line->setText(cellValue(row, 1));
        m_line->selectAll();
        m_line->show();
        m_line->setFocus();
        m_refusedSinceEdit = false;
    }
}

void GProtocolTable::setComboBoxDataToCell(int index)
{
    const int row = m_editRow;
    if (row < 0 || row >= m_rows.size() || index < 0)
        return;
    const GProtocolRowDef *def = m_rows.at(row);
    QString value = m_combo->itemText(index);
    if (def->comboKind == 1)
        value = def->keyOf(value);
    if (text(row, 1) != value) {
        setText(row, 1, value);
        Q_EMIT valueChanged(row, 1);
    }
}

void GProtocolTable::showRefusal(QWidget *parent, const GProtocolRowDef *def, const QString &typed)
{
    GConfigMessage::show(parent, GConfigMessage::Information, tr("Tips"), def->refusal(typed));
}

void GProtocolTable::OnReturnPressed()
{
    const int row = m_editRow;
    if (row < 0 || row >= m_rows.size())
        return;
    const GProtocolRowDef *def = m_rows.at(row);
    if ((def->kind != 0 && def->kind != 2) || def->pattern.isEmpty())
        return;
    const QString typed = m_line->text();
    const QString previous = cellValue(row, 1);
    if (def->accepts(typed)) {
        const QString shown = def->shownValue(typed);
        // The cell is written before hideLine, whose change of focus runs OnLostFocus, which
        // compares the editor with the cell.
        setText(row, 1, shown);
        hideLine();
        OnDealTextx(previous, row, 1);
        if (shown != previous)
            Q_EMIT valueChanged(row, 1);
        return;
    }
    // Cleared before the message: if that takes the focus, OntextChanged runs and would otherwise
    // show the refusal a second time.
    m_line->setModified(false);
    m_refusedSinceEdit = true;
    showRefusal(this, def, typed);
    m_line->setText(previous);
}

void GProtocolTable::OnLostFocus()
{
    const int row = m_editRow;
    if (m_line->isHidden() || row < 0 || row >= m_rows.size())
        return;
    if (m_line->text() != cellValue(row, 1)) {
        OntextChanged(m_line->text());
        Q_EMIT valueChanged(row, 1);
    }
}

void GProtocolTable::OntextChanged(const QString &typed)
{
    const int row = m_editRow;
    if (row < 0 || row >= m_rows.size())
        return;
    const GProtocolRowDef *def = m_rows.at(row);
    // A row of kind 2 takes its value with Return, where OnReturnPressed also has OnDealTextx
    // rebuild the rows; losing the focus writes nothing.
    if (def->kind == 2)
        return;
    if (def->pattern.isEmpty()) {
        if (def->valueType == 0)
            setText(row, 1, typed);
        return;
    }
    if (def->accepts(typed)) {
        setText(row, 1, def->shownValue(typed));
        return;
    }
    if (m_line->isModified()) {
        showRefusal(nullptr, def, typed);
        m_line->setText(cellValue(row, 1));
        hideLine();
    }
}

// Rebuilds the table after a number has changed. The cell must hold the new count already, because
// the values gathered here tell fillRows how often to repeat. With a group of two rows, going from
// 1 to 3 inserts four values "1" after the last group row, and going back from 3 to 1 removes the
// last four.
void GProtocolTable::OnDealTextx(const QString &oldValue, int row, int col)
{
    const int newCount = cellValue(row, col).trimmed().toInt();
    const int oldCount = oldValue.trimmed().toInt();
    if (newCount == oldCount || row < 0 || row >= m_rows.size())
        return;
    // Only a count row drives its group; a member row keeps the group as it is.
    const QString key = m_rows.at(row)->isCount ? m_rows.at(row)->groupKey : QString();
    const int g = m_groupSizes.value(key, 0);
    const int d = qAbs(newCount - oldCount);
    int last = -1;
    // The count row carries the group's key as well, so a group without rows gets its new values
    // right below the count.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!key.isEmpty() && m_rows.at(i)->groupKey == key)
            last = i;
    }
    QStringList values;
    for (int i = 0; i < rowCount(); ++i)
        values << cellValue(i, 1);
    if (!key.isEmpty() && last >= 0 && g > 0) {
        if (newCount > oldCount) {
            for (int k = 0; k < g * d; ++k)
                values.insert(last + 1, QStringLiteral("1"));
        } else {
            const int from = qMax(last - g * d + 1, 0);
            for (int i = last; i >= from; --i)
                values.removeAt(i);
        }
    }
    m_rows = m_templateRows;
    setRowCount(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r) {
        setText(r, 0, m_rows.at(r)->name);
        setText(r, 2, m_rows.at(r)->description);
    }
    fillRows(values.join(QLatin1Char('@')));
}

void GProtocolTable::keyPressEvent(QKeyEvent *event)
{
    // Beyond the first or last row the step does nothing; elsewhere OnClick first puts the open
    // editor away, which takes its pending text, and then opens the one of the new row.
    const auto step = [this](int row, int col, bool up) {
        const int target = up ? row - 1 : row + 1;
        if (target >= 0 && target < rowCount()) {
            setCurrentCell(target, col);
            OnClick(target, col);
        }
    };
    if (!takeCellEditorKey(this, m_combo, event, step))
        QTableWidget::keyPressEvent(event);
}

bool GProtocolTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_line && event->type() == QEvent::FocusOut)
        OnLostFocus();
    return QTableWidget::eventFilter(watched, event);
}
