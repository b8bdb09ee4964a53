/*
 * Ties the records of a CPU card to the tables that edit them. setDevice loads five point tables
 * and the protocol table; setModel drops the point tabs and loads the protocol table alone.
 * m_modelForm remembers which of the two ran last and steers parameters and dealOnBtnSave. Until
 * Save the edits stay in the tables; then the points are written first, the protocol parameters
 * next, and the dialog is accepted.
 */
#include "gcpucardsetdlg.h"

#include "cscpurecord.h"
#include "gcpucardtable.h"
#include "gcpudevice.h"
#include "gglobal.h"
#include "gmodelviewitem.h"
#include "gpointaccess.h"
#include "gproobject.h"
#include "gprotocoltable.h"

#include <QTabWidget>

namespace {

// These arrays and the titles in languageChange run in one order, AI, DI, AO, DO, ACC, and share
// the index k, so an entry can only be moved in all of them together.
const char *const kTableNames[5] = {"table_ai", "table_di", "table_ao", "table_do", "table_acc"};
const char *const kPageNames[5] = {"TabPage_ai", "TabPage_di", "TabPage_ao", "TabPage_do", "TabPage_acc"};
const char *const kSections[5] = {"csAi", "csDi", "csAo", "csDo", "csAcc"};
const char *const kGroups[5] = {"30", "01", "40", "10", "20"};

} // namespace

GCpuCardSetDlg::GCpuCardSetDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : GConfigSetDlg(parent, name, "CSRtuSetDlg", modal, fl)
{
    for (int k = 0; k < 5; ++k) {
        m_tables[k] = new GCpuCardTable(nullptr, kTableNames[k]);
        m_pages[k] = addPage(QString::fromLatin1(kPageNames[k]), m_tables[k]);
    }
    // The protocol table must exist before finishLayout, whose languageChange call sets its header
    // labels.
    m_protocol = new GProtocolTable(nullptr, "table1_4");
    m_protocolPage = addPage(QStringLiteral("TabPage_protocol"), m_protocol);
    finishLayout();
}

GCpuCardTable *GCpuCardSetDlg::pointTable(int kind) const
{
    return kind >= 0 && kind < 5 ? m_tables[kind] : nullptr;
}

void GCpuCardSetDlg::languageChange()
{
    GConfigSetDlg::languageChange();
    const QString titles[5] = {tr("Ai"), tr("Di"), tr("Ao"), tr("Do"), tr("Acc")};
    for (int k = 0; k < 5; ++k) {
        const int index = m_tabs->indexOf(m_pages[k]);
        // After setModel the point pages are no longer tabs and indexOf gives -1.
        if (index >= 0)
            m_tabs->setTabText(index, titles[k]);
    }
    m_tabs->setTabText(m_tabs->indexOf(m_protocolPage), tr("Configuration"));
    m_protocol->setHorizontalHeaderLabels({tr("Property"), tr("Value"), tr("Description")});
    // The base class has just set the general title, so a dialog that already has its card needs
    // its own caption again.
    if (m_device || m_tile)
        setCaption();
}

void GCpuCardSetDlg::setCaption()
{
    setWindowTitle(tr("[CPU Card") + tr("] Parameter Configuration"));
}

CsCpuParameters *GCpuCardSetDlg::parameters() const
{
    // The form decides, not whichever pointer is set, since the dialog may hold both a device and
    // a tile.
    if (m_modelForm)
        return m_tile ? m_tile->cpuRecord : nullptr;
    return m_device ? m_device->getRecord() : nullptr;
}

void GCpuCardSetDlg::setDevice(GCpuDevice *device)
{
    m_modelForm = false;
    m_device = device;
    setCaption();
    CsCpuDeviceRecord *record = device ? device->getRecord() : nullptr;
    // Category "4" selects the _DNP sections and any other value the _IEC ones; a missing record
    // counts as DNP.
    const bool dnp = !record || record->Category == QLatin1String("4");
    const QString variations[5] = {
        record ? record->AnalogInput : QString(), record ? record->BinaryInput : QString(),
        record ? record->AnalogOutputStatus : QString(), record ? record->BinaryOutput : QString(),
        record ? record->BinaryCounter : QString()};
    for (int k = 0; k < 5; ++k) {
        // The table appends the row number to this prefix in column 0: with variation "2", row 0
        // of the AI table reads "30 . 2 . 0".
        const QString prefix = QString::fromLatin1(kGroups[k]) + QStringLiteral(" . ") + variations[k] + QStringLiteral(" . ");
        const QString section = QString::fromLatin1(kSections[k]) + (dnp ? QStringLiteral("_DNP") : QStringLiteral("_IEC"));
        m_tables[k]->loadTable(device, section, 2000, 1, prefix);
    }
    m_protocol->loadDefine(configurationFile(),
                           dnp ? QStringLiteral("csCpuDeviceConfig_DNP") : QStringLiteral("csCpuDeviceConfig_IEC"),
                           record ? record->encodeConfigParam2() : QString());
}

void GCpuCardSetDlg::setModel(GModelViewItem *tile)
{
    m_modelForm = true;
    m_tile = tile;
    setCaption();
    // removeTab does not delete the page, so the pointers in m_pages and m_tables stay valid.
    for (QWidget *page : m_pages)
        m_tabs->removeTab(m_tabs->indexOf(page));
    CsCpuModelRecord *record = tile ? tile->cpuRecord : nullptr;
    const bool dnp = !record || record->Category == QLatin1String("4");
    m_protocol->loadDefine(configurationFile(),
                           dnp ? QStringLiteral("csCpuDeviceConfig_DNP") : QStringLiteral("csCpuDeviceConfig_IEC"),
                           record ? record->encodeConfigParam2() : QString());
}

void GCpuCardSetDlg::dealOnBtnSave()
{
    if (!m_modelForm) {
        // The kinds passed are 1029 to 1033, inside the range onSavePoint accepts.
        for (int k = 0; k < 5; ++k)
            onSavePoint(1029 + k, m_tables[k]);
    }
    onSaveProtocol();
    // The records have changed by now, so the refresh has to follow both saves.
    if (gGlobal && gGlobal->propertyHub)
        gGlobal->propertyHub->refreshValue();
    accept();
}

void GCpuCardSetDlg::onSavePoint(int kind, GCpuCardTable *table)
{
    if (!table || kind < 1024 || kind > 1033)
        return;
    // The setter of the list's class; a key it does not know changes nothing
    // (column 0's "SeqNum" among them). A source's name is never written.
    table->writeBack([](CsPoint *point, const GColumnDef &def, const QVariant &value) {
        if (def.key != QLatin1String("ChannelName"))
            setPointValue(point, def.key.toLatin1().constData(), value);
    });
}

void GCpuCardSetDlg::onSaveProtocol()
{
    CsCpuParameters *record = parameters();
    // The text has the form that encodeConfigParam2 gave to loadDefine, so both directions must
    // keep the same field order.
    if (record)
        record->decodeConfigParam2(m_protocol->joinedValues());
}

bool GCpuCardSetDlg::hasUnsavedEdits() const
{
    for (const GCpuCardTable *table : m_tables) {
        if (table->hasEdits())
            return true;
    }
    return m_protocol->isEdited();
}
