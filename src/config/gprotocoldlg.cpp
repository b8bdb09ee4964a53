/*
 * Lists the rows of the CsProtocol table in a five-column grid and saves the edited descriptions
 * and two yes/no flags. The constructor builds the grid and loads it once; clicks and typing then
 * change cells alone. Save writes every row back, matched by protocol name, while Exit closes
 * without writing. Loading and saving share the one query object in gGlobal.
 */
#include "gprotocoldlg.h"

#include "gglobal.h"
#include "gpointtable.h"
#include "gsqllog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyledItemDelegate>

namespace {

// Holds the on/off state of the two flag columns in the item; the box icon just shows it.
constexpr int FlagRole = Qt::UserRole + 1;

class GProtocolRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills in the option first, then the stripe replaces its background: even
    // rows, starting with row 0, are grey and odd rows white.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = index.row() % 2 == 0 ? QColor(216, 216, 216) : QColor(255, 255, 255);
    }
};

} // namespace

GProtocolSetTable::GProtocolSetTable(QWidget *parent, const char *name)
    : QTableWidget(parent)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
    setItemDelegate(new GProtocolRowDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

GProtocolDlg::GProtocolDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    // A null or empty name falls back to the default object name.
    setObjectName(QString::fromLatin1(name && *name ? name : "protocolDlg"));
    setModal(modal);
    setWindowIcon(QIcon(QStringLiteral("./images/system/protocol.png")));
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("protocolDlgLayout"));
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    m_table = new GProtocolSetTable(this, "table_list");
    layout->addWidget(m_table, 0, 0, 1, 4);
    layout->addItem(new QSpacerItem(81, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("btn_confirm"));
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("btn_exit"));
    layout->addWidget(m_confirm, 1, 2);
    layout->addWidget(m_exit, 1, 3);

    m_table->setColumnCount(5);
    const int widths[5] = {35, 100, 270, 43, 43};
    for (int c = 0; c < 5; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers apply to the whole table, but the item flags decide: loadRows leaves just the
    // description cells in column 2 editable.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 3 || col == 4)
            setFlag(row, col, !flag(row, col));
    });
    connect(m_confirm, &QPushButton::clicked, this, &GProtocolDlg::dealOnBtnConfirm);
    connect(m_exit, &QPushButton::clicked, this, &GProtocolDlg::dealOnBtnExit);
    // Needs both buttons and the five columns to exist, so it comes after they are created.
    languageChange();
    setFixedSize(535, 400);
    loadRows();
}

void GProtocolDlg::languageChange()
{
    setWindowTitle(tr("Protocol of the List"));
    m_confirm->setText(tr("Save"));
    m_exit->setText(tr("Exit"));
    m_table->setHorizontalHeaderLabels(
        {tr("Id"), tr("Protocol Name"), tr("Protocol Desc"), tr("Multi-unit"), tr("Template")});
}

void GProtocolDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}

// State and icon change together so that they cannot disagree. A cell without an item is ignored,
// so the item has to be set first.
void GProtocolDlg::setFlag(int row, int col, bool on)
{
    QTableWidgetItem *cell = m_table->item(row, col);
    if (!cell)
        return;
    cell->setData(FlagRole, on);
    cell->setIcon(QIcon(on ? GPointTable::tickedPicture() : GPointTable::emptyPicture()));
}

bool GProtocolDlg::flag(int row, int col) const
{
    const QTableWidgetItem *cell = m_table->item(row, col);
    return cell && cell->data(FlagRole).toBool();
}

// Without a query object, or when the select fails, the grid stays empty. Rows are appended, so
// this relies on starting from an empty table.
void GProtocolDlg::loadRows()
{
    if (!gGlobal || !gGlobal->query)
        return;
    QSqlQuery &query = *gGlobal->query;
    const QString statement = QStringLiteral("select Id,Name,Description,SupportManyRtu,CsvFile from CsProtocol")
                              + QStringLiteral(" order by id ASC");
    if (!query.exec(statement)) {
        logSqlFailure("GProtocolDlg", __LINE__, query);
        return;
    }
    while (query.next()) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const auto readOnly = [](const QString &text) {
            auto *cell = new QTableWidgetItem(text);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return cell;
        };
        // Shows a running number, not the stored Id: records with Ids 3 and 7 appear as 1 and 2.
        // That is why saving finds its records by Name.
        m_table->setItem(row, 0, readOnly(QString::number(row + 1)));
        m_table->setItem(row, 1, readOnly(query.value(1).toString()));
        m_table->setItem(row, 2, new QTableWidgetItem(query.value(2).toString()));
        m_table->setItem(row, 3, readOnly(QString()));
        m_table->setItem(row, 4, readOnly(QString()));
        // Follows the setItem calls because setFlag skips cells without an item. A null database
        // value converts to 0 and shows the empty box.
        setFlag(row, 3, query.value(3).toInt() != 0);
        setFlag(row, 4, query.value(4).toInt() != 0);
    }
}

// Without a query object there is nothing to write to, and the dialog closes as accepted.
void GProtocolDlg::dealOnBtnConfirm()
{
    if (!gGlobal || !gGlobal->query) {
        accept();
        return;
    }
    QSqlQuery &query = *gGlobal->query;
    // The statement is prepared once and bound anew for each row. An empty grid skips the
    // preparing, passes over the loop and is accepted.
    const bool prepared = m_table->rowCount() == 0
                          || query.prepare(QStringLiteral("update CsProtocol set Description=:Description,"
                                                          "SupportManyRtu=:SupportManyRtu,CsvFile=:CsvFile"
                                                          " where Name=:Name"));
    if (!prepared) {
        logSqlFailure("GProtocolDlg", __LINE__, query);
        return;
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // loadRows gives every row an item in all five columns, so item() is not null here.
        query.bindValue(QStringLiteral(":Description"), m_table->item(row, 2)->text());
        query.bindValue(QStringLiteral(":SupportManyRtu"), flag(row, 3) ? QStringLiteral("1") : QStringLiteral("0"));
        query.bindValue(QStringLiteral(":CsvFile"), flag(row, 4) ? QStringLiteral("1") : QStringLiteral("0"));
        query.bindValue(QStringLiteral(":Name"), m_table->item(row, 1)->text());
        // A failure is logged and ends the loop with the dialog still open; updates already
        // executed for earlier rows are not undone here. Pressing Save again starts from row 0.
        if (!query.exec()) {
            logSqlFailure("GProtocolDlg", __LINE__, query);
            return;
        }
    }
    accept();
}

void GProtocolDlg::dealOnBtnExit()
{
    reject();
}
