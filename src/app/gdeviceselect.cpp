/*
 * Fills a table with one row per CPU card and hands the chosen card's address and port back to the
 * network page. The constructor fills the table at once, using one query to walk the cards and the
 * application's shared query to load each record. Selecting writes straight into the page's edit
 * fields, so nothing is returned beyond the dialog result.
 */
#include "gdeviceselect.h"

#include "cscpurecord.h"
#include "gethernetpropertyedit.h"
#include "gglobal.h"
#include "gsqllog.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

// One row per CPU card (device type 4) of every project.
const char *const kCpuCards =
        "Select CSProject.Id as ProjectId, CsDevice.Id As DeviceId, CsProject.Name as ProjectName, "
        "CsDevice.Name as DeviceName, ConfigParam1 from CsProject,CsDevice,CsElement "
        "where CsDevice.DeviceId = CsElement.ID and CSElement.DeviceTypeId = 4 "
        "and CsProject.Id = CsDevice.ProjectId";

// The table takes ownership of the item. The flags leave out editing, so the cells are read-only.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->setItem(row, column, item);
}

} // namespace

GDeviceSelect::GDeviceSelect(GEthernetPropertyEdit *page, const char *name, bool modal)
    : CSDeviceSelect(page, name, modal)
    , m_page(page)
{
    fillTable();
    connect(btn_Close, &QPushButton::clicked, this, &GDeviceSelect::dealOnBtnClose);
    connect(btn_Select, &QPushButton::clicked, this, &GDeviceSelect::dealOnBtnSelect);
}

void GDeviceSelect::fillTable()
{
    // The headers are set before the database test, so a dialog without a database still shows its
    // column titles.
    table->setHorizontalHeaderLabels({tr("Project Name"), tr("IP Address"), tr("Subnet Mask"), tr("Port Number")});
    if (!gGlobal || !gGlobal->database || !gGlobal->query)
        return;

    // A query of its own is needed: cpu.load() is given the shared query inside the loop, and
    // using that one here too would disturb the result being walked.
    QSqlQuery query(*gGlobal->database);
    const QString rows = QLatin1String(kCpuCards);
    // Counting over the same join gives the row number before the rows are read, without relying
    // on the driver to report a result size.
    const QString count = QStringLiteral("Select Count(*) as cnt from (") + rows + QLatin1Char(')');
    if (!query.exec(count)) {
        logSqlFailure("GDeviceSelect", __LINE__, query);
        return;
    }
    if (query.next())
        table->setRowCount(query.value(0).toInt());

    if (!query.exec(rows)) {
        logSqlFailure("GDeviceSelect", __LINE__, query);
        return;
    }
    for (int row = 0; query.next() && row < table->rowCount(); ++row) {
        // The columns follow the select list: value 2 is the project name and value 1 the device
        // id used to load the record.
        setCell(table, row, 0, query.value(2).toString());
        CsCpuDeviceRecord cpu;
        cpu.load(query.value(1).toInt(), *gGlobal->query);
        setCell(table, row, 1, cpu.SourceIpAddress);
        setCell(table, row, 2, cpu.SubnetMask);
        setCell(table, row, 3, cpu.S0PortNo);
    }
    // The first card is the current one, and selected, so that Select takes
    // the row the user sees highlighted.
    if (table->rowCount() > 0)
        table->selectRow(0);
}

// Only a row that the user selected counts: the table's current cell alone
// may be a default the user never chose.
void GDeviceSelect::dealOnBtnSelect()
{
    const int row = table->currentRow();
    if (row < 0 || !table->selectionModel()->isRowSelected(row, QModelIndex())) {
        reject();
        return;
    }
    // A cell that was not filled has no item and is passed on as empty text.
    const QTableWidgetItem *address = table->item(row, 1);
    const QTableWidgetItem *port = table->item(row, 3);
    m_page->edit_IpAddress->setText(address ? address->text() : QString());
    m_page->edit_PortNo->setText(port ? port->text() : QString());
    accept();
}

void GDeviceSelect::dealOnBtnClose()
{
    reject();
}
