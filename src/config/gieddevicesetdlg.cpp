/*
 * Loads the point lists and meter settings of a project device or a library model into tables,
 * keeps a power meter's scale columns current while the user edits, and writes everything back on
 * Save. Loading starts from setDevice or setModel, which record the owner and its form before the
 * shared load routine reads them. Edits to the configuration table or to a value type cell are
 * turned into scale inputs and passed to the AI and ACC tables. Save checks the setup rows first,
 * then lets the meter's settings regenerate those rows, and only then writes the five tables to
 * their points.
 */
#include "gieddevicesetdlg.h"

#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "gcolumnroles.h"
#include "gconfigmessage.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "gieddevicetable.h"
#include "gmodelviewitem.h"
#include "gpmlayout.h"
#include "gpointaccess.h"
#include "gproobject.h"
#include "gprotocoltable.h"
#include "gtextdirection.h"

#include <QTabWidget>

namespace {

const char *const kTableNames[5] = {"table_ai", "table_di", "table_do", "table_acc", "table_setup"};
const char *const kPageNames[5] = {"TabPage_ai", "TabPage_di", "TabPage_do", "TabPage_acc", "TabPage_setup"};
const char *const kSections[5] = {"csIedAi", "csIedDi", "csIedDo", "csIedAcc", "csIedSetup"};
const char *const kProtocolTables[3] = {"table1_4", "table1_5", "table1_6"};
const char *const kProtocolPages[3] = {"TabPage_protocol", "TabPage_protocol2", "TabPage_protocol3"};
constexpr int kAiUnitColumn = GIedColumns::AiUnit.column;
constexpr int kAccUnitColumn = GIedColumns::AccUnit.column;

} // namespace

// The object name set through the base constructor decides between IED and power meter, so a meter
// dialog has to be created as "PowerMeterSetDlg". The five register tables exist in both forms;
// the three protocol tables exist for a meter only and stay null otherwise.
GIedDeviceSetDlg::GIedDeviceSetDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : GConfigSetDlg(parent, name, "CSRtuSetDlg", modal, fl)
{
    m_powerMeter = objectName() == QLatin1String("PowerMeterSetDlg");
    // An IED shows its setup registers as a tab in every case, a meter only when the global
    // setting asks for it. Without a global object the meter's setup tab stays out, yet its table
    // is still built, because the save fills and stores it.
    m_setupIsTab = !m_powerMeter || (gGlobal && gGlobal->showPmSetupTab);
    for (int i = 0; i < 5; ++i) {
        m_tables[i] = new GIedDeviceTable(nullptr, kTableNames[i]);
        m_pages[i] = addPage(QString::fromLatin1(kPageNames[i]), m_tables[i], i < 4 || m_setupIsTab);
    }
    if (m_powerMeter) {
        for (int i = 0; i < 3; ++i) {
            m_protocols[i] = new GProtocolTable(nullptr, kProtocolTables[i]);
            // Only the first configuration page starts as a tab. Which of the other two joins it
            // depends on the meter kind, which is not known until load.
            m_protocolPages[i] = addPage(QString::fromLatin1(kProtocolPages[i]), m_protocols[i], i == 0);
        }
        // Scale factors depend on the configuration values and on each row's value type, so both
        // sources are connected. AI and ACC are the tables with scale columns, hence no
        // connections for DI, DO and setup.
        connect(m_protocols[0], &GProtocolTable::valueChanged, this, &GIedDeviceSetDlg::protocolValueChanged);
        connect(m_tables[0], &GIedDeviceTable::valueChanged, this, &GIedDeviceSetDlg::aiValueChanged);
        connect(m_tables[3], &GIedDeviceTable::valueChanged, this, &GIedDeviceSetDlg::accValueChanged);
    }
    finishLayout();
}

GIedDeviceTable *GIedDeviceSetDlg::registerTable(int index) const
{
    return index >= 0 && index < 5 ? m_tables[index] : nullptr;
}

// The result is null for an index outside 0 to 2 and also for each index in an IED dialog, so
// callers must test it.
GProtocolTable *GIedDeviceSetDlg::protocolTable(int index) const
{
    return index >= 0 && index < 3 ? m_protocols[index] : nullptr;
}

void GIedDeviceSetDlg::languageChange()
{
    GConfigSetDlg::languageChange();
    const QString titles[5] = {tr("Ai"), tr("Di"), tr("Do"), tr("Acc"), tr("Setup Configuartion")};
    for (int i = 0; i < 5; ++i) {
        // A page that is not shown as a tab gives index -1 here, as a meter's setup page can, and
        // its title is then skipped.
        const int index = m_tabs->indexOf(m_pages[i]);
        if (index >= 0)
            m_tabs->setTabText(index, titles[i]);
    }
    const QString protocolTitles[3] = {tr("Configuration"), tr("Display Configuration"),
                                       tr("Setpoints Configuration")};
    for (int i = 0; i < 3; ++i) {
        if (!m_protocols[i])
            continue;
        const int index = m_tabs->indexOf(m_protocolPages[i]);
        if (index >= 0)
            m_tabs->setTabText(index, protocolTitles[i]);
        m_protocols[i]->setHorizontalHeaderLabels({tr("Property"), tr("Value"), tr("Description")});
    }
    if (m_loaded)
        setWindowTitle((m_powerMeter ? tr("[Power Meter") : tr("[IED")) + tr("] Parameter Configuration"));
}

// The kind comes from the library tile or from the device's record, depending on the form. It is
// empty when that source is missing, and then load fills none of the protocol tables.
QString GIedDeviceSetDlg::meterKind() const
{
    if (m_modelForm)
        return m_tile ? m_tile->connectionType : QString();
    const CsIedDeviceRecord *record = m_device ? m_device->getRecord() : nullptr;
    return record ? record->ConnectionType : QString();
}

// The suffix selects the section family: "csIedAi" for a project device becomes "csIedAiModel" for
// a library model, and the table later reads the form back from that ending. The tab titles are
// set last because tabs added on the way have empty ones.
void GIedDeviceSetDlg::load(const QString &suffix)
{
    m_loaded = true;
    GMeta *owner = m_modelForm ? static_cast<GMeta *>(m_tile) : static_cast<GMeta *>(m_device);
    for (int i = 0; i < 5; ++i)
        m_tables[i]->loadTable(owner, QString::fromLatin1(kSections[i]) + suffix, 2000, 1, 0);
    if (m_powerMeter) {
        // For a meter the unit column becomes visible and the two columns after it are locked,
        // since updateScaleRow computes their contents from the unit and the configuration.
        m_tables[0]->setColumnHidden(kAiUnitColumn, false);
        m_tables[0]->setColumnReadOnly(kAiUnitColumn + 1, true);
        m_tables[0]->setColumnReadOnly(kAiUnitColumn + 2, true);
        m_tables[3]->setColumnHidden(kAccUnitColumn, false);
        m_tables[3]->setColumnReadOnly(kAccUnitColumn + 1, true);
        m_tables[3]->setColumnReadOnly(kAccUnitColumn + 2, true);
        const QString kind = meterKind();
        QString values[3];
        QString mark;
        if (m_modelForm && m_tile && m_tile->iedRecord) {
            values[0] = m_tile->iedRecord->ConfigParam2;
            values[1] = m_tile->iedRecord->ConfigParam3;
            values[2] = m_tile->iedRecord->ConfigParam5;
            mark = m_tile->iedRecord->ConfigLayout;
        } else if (!m_modelForm && m_device && m_device->getRecord()) {
            values[0] = m_device->getRecord()->ConfigParam2;
            values[1] = m_device->getRecord()->ConfigParam3;
            values[2] = m_device->getRecord()->ConfigParam5;
            mark = m_device->getRecord()->ConfigLayout;
        }
        // Values of a layout the program does not know (told when the record
        // was read) are not shown in today's rows: the rows show their
        // defaults, and Save stores them.
        if (!GPmLayout::inTodaysRows(kind, mark, values[0]))
            values[0].clear();
        const QString file = configurationFile();
        // The meter kind selects the section names, for example "csPM1DeviceConfig" and
        // "csPM1DeviceConfig_Display" for PM1. PM1 and PM2 gain the display tab, PM3 the setpoints
        // tab.
        if (kind == QLatin1String("PM1") || kind == QLatin1String("PM2")) {
            m_tabs->addTab(m_protocolPages[1], QString());
            m_protocols[0]->loadDefine(file, QStringLiteral("cs%1DeviceConfig").arg(kind), values[0]);
            m_protocols[1]->loadDefine(file, QStringLiteral("cs%1DeviceConfig_Display").arg(kind), values[1]);
        } else if (kind == QLatin1String("PM3")) {
            m_tabs->addTab(m_protocolPages[2], QString());
            m_protocols[0]->loadDefine(file, QStringLiteral("csPM3DeviceConfig"), values[0]);
            m_protocols[2]->loadDefine(file, QStringLiteral("csPM3DeviceConfig_Setpoints"), values[2]);
            // Its display settings have no tab but belong to its register map
            // all the same: kept as loaded, so that the map can be built.
            m_protocols[1]->loadDefine(file, QStringLiteral("csPM3DeviceConfig_Display"), values[1]);
        }
    }
    languageChange();
}

// The form flag and the tile must be set before load, which uses both to choose the owner, the
// record and the meter kind.
void GIedDeviceSetDlg::setModel(GModelViewItem *tile)
{
    m_modelForm = true;
    m_tile = tile;
    load(QStringLiteral("Model"));
}

void GIedDeviceSetDlg::setDevice(GIedDevice *device)
{
    m_modelForm = false;
    m_device = device;
    load(QString());
}

// Rows must form one unbroken run from the top, each with a name in column 1 and a function other
// than "-" in column 4. Both pointers must be valid, as they are written for each row examined;
// they name the offending cell only when the returned text is not empty.
QString GIedDeviceSetDlg::checkSetupRows(int *row, int *column) const
{
    const GIedDeviceTable *setup = m_tables[4];
    int firstBlank = -1;
    for (int r = 0; r < setup->rowCount(); ++r) {
        const QString name = setup->cellText(r, 1).trimmed();
        const QString function = setup->cellText(r, 4).trimmed();
        const bool noFunction = function == QLatin1String("-");
        *row = r;
        *column = 1;
        if (name.isEmpty() && !noFunction)
            return tr("You can not add function code without other definitions");
        if (!name.isEmpty() && noFunction) {
            *column = 4;
            return tr("You can not add register name without other definitions");
        }
        if (name.isEmpty() && noFunction) {
            if (firstBlank < 0)
                firstBlank = r;
            continue;
        }
        // Blank rows are harmless until a filled one follows. With rows 0 and 2 filled and row 1
        // blank, the refusal comes at row 2, the first row after the gap; blank rows at the end
        // pass.
        if (firstBlank >= 0)
            return tr("You can not have blank lines between sequence of your setup registers");
    }
    return QString();
}

void GIedDeviceSetDlg::dealOnBtnSave()
{
    int row = 0;
    int column = 0;
    const QString refusal = checkSetupRows(&row, &column);
    if (!refusal.isEmpty()) {
        GIedDeviceTable *setup = m_tables[4];
        // The setup page can be selected only when it is a tab, which a meter's setup page need
        // not be.
        if (m_setupIsTab)
            m_tabs->setCurrentWidget(m_pages[4]);
        setup->selectRow(row);
        setup->setCurrentCell(row, column);
        setup->OnClick(row, column);
        GConfigMessage::show(this, GConfigMessage::Information, tr("Warning"), refusal);
        return;
    }
    if (m_powerMeter) {
        // The scale columns are refreshed once more before they are stored; the slot ignores its
        // two arguments. onSaveProtocol must also come before the loop below, because it rewrites
        // the setup table that the loop then saves.
        protocolValueChanged(1, 1);
        onSaveProtocol();
    }
    // Both code lists follow the order of the tables: AI, DI, DO, ACC, setup. The last code of
    // each list is the one onSavePoint treats as setup.
    const int codes[5] = {1029, 1030, 1032, 1033, 1037};
    const int modelCodes[5] = {1024, 1025, 1027, 1028, 1038};
    for (int i = 0; i < 5; ++i)
        onSavePoint(m_modelForm ? modelCodes[i] : codes[i], m_tables[i]);
    // A library model has its points updated through the shared query, and this has to wait until
    // the tables have put their new values into those points.
    if (m_modelForm && m_tile && m_tile->iedRecord && gGlobal && gGlobal->query)
        m_tile->iedRecord->updatePoints(*gGlobal->query);
    if (m_powerMeter && gGlobal && gGlobal->propertyHub)
        gGlobal->propertyHub->refreshValue();
    accept();
}

// An unknown code or a null table leaves the points untouched. The code only separates setup from
// the other tables; which points are written follows from the table itself.
void GIedDeviceSetDlg::onSavePoint(int kind, GIedDeviceTable *table)
{
    static const QList<int> known = {1024, 1025, 1027, 1028, 1029, 1030, 1032, 1033, 1037, 1038};
    if (!table || !known.contains(kind))
        return;
    const bool setup = kind == 1037 || kind == 1038;
    // A register number (or a setup value) typed with "0x" is stored as its
    // number with the point's hex flag set.
    table->writeBack([setup](CsPoint *point, const GColumnDef &def, const QVariant &cell) {
        QVariant value = cell;
        const bool number = def.key == QLatin1String("IedRegNum");
        if (number || (setup && def.key == QLatin1String("IedRegValue"))) {
            const QString text = value.toString();
            const bool hex = text.contains(QLatin1String("0x"), Qt::CaseInsensitive);
            if (hex)
                value = readAutoBase(text);
            // The flag is written for decimal input too, so retyping a hex number as decimal
            // clears it. Typing "0x10" stores 16 with the flag at 1, and typing "16" stores 16
            // with the flag at 0; fillRow uses the flag to choose the form shown next time.
            setPointValue(point, number ? "IsHex" : "IsHexV", hex ? 1 : 0);
        }
        setPointValue(point, def.key.toLatin1().constData(), value);
    });
}

void GIedDeviceSetDlg::onSaveProtocol()
{
    if (!m_powerMeter)
        return;
    // The texts are taken from the tables whether or not they have a tab, which is how PM3's
    // display settings survive a save.
    QString texts[3];
    for (int i = 0; i < 3; ++i)
        texts[i] = m_protocols[i]->joinedValues();
    if (m_modelForm && m_tile && m_tile->iedRecord) {
        m_tile->iedRecord->ConfigParam2 = texts[0];
        m_tile->iedRecord->ConfigParam3 = texts[1];
        m_tile->iedRecord->ConfigParam5 = texts[2];
        // The layout mark is renewed together with the values, because load uses it to decide
        // whether the stored text fits the present rows.
        m_tile->iedRecord->ConfigLayout = GPmLayout::current(meterKind());
    } else if (!m_modelForm && m_device && m_device->getRecord()) {
        m_device->getRecord()->ConfigParam2 = texts[0];
        m_device->getRecord()->ConfigParam3 = texts[1];
        m_device->getRecord()->ConfigParam5 = texts[2];
        m_device->getRecord()->ConfigLayout = GPmLayout::current(meterKind());
    }
    if (!gGlobal)
        return;
    // The setup registers become the meter's write blocks, in register order;
    // values the meter's map cannot take leave them as they were.
    const int result = gGlobal->loadPmConfigMaps(meterKind(), texts[0], texts[1], texts[2], 37, 23);
    // Any result other than 0 ends the method before the setup table is touched. The configuration
    // texts have already been put into the record by then, so they are kept.
    if (result != 0) {
        GConfigMessage::show(this, GConfigMessage::Warning, tr("Warning"),
                             tr("The power meter's settings do not fit its register map (code %1); "
                                "the setup registers are left as they were.")
                                 .arg(isolated(result)));
        return;
    }
    GIedDeviceTable *setup = m_tables[4];
    int k = 0;
    // Each map entry is a start register with the values for it and the registers after it. A
    // block at 100 holding 5 and 7 fills rows R1 (register 100, value 5) and R2 (register 101,
    // value 7). The row counter runs on across blocks, and filling stops at the last table row.
    for (auto it = gGlobal->pmConfigWrites.cbegin(); it != gGlobal->pmConfigWrites.cend(); ++it) {
        const QVector<int> &values = it.value();
        for (int i = 0; i < values.size() && k < setup->rowCount(); ++i, ++k) {
            setup->setCellText(k, 1, QStringLiteral("R%1").arg(k + 1));
            setup->setCellText(k, 2, registerText(it.key() + i, true));
            setup->setCellText(k, 3, registerText(values.at(i), true));
            setup->setCellText(k, 4, QStringLiteral("1"));
        }
    }
    // The remaining rows are reset so that registers from an earlier, longer set of blocks do not
    // stay behind and get saved.
    for (; k < setup->rowCount(); ++k) {
        setup->setCellText(k, 1, QString());
        setup->setCellText(k, 2, QStringLiteral("0"));
        setup->setCellText(k, 3, QStringLiteral("0"));
        setup->setCellText(k, 4, QStringLiteral("0"));
    }
}

// Returns false before the first load and for an IED, which has no configuration table, so callers
// leave the scale columns alone. The cell values are collected in row order and handed over
// together with the row definitions that give them meaning.
bool GIedDeviceSetDlg::scaleInputs(GPmScale::Inputs *in) const
{
    const GProtocolTable *t = m_protocols[0];
    if (!m_loaded || !t)
        return false;
    QStringList values;
    QList<const GProtocolRowDef *> defs;
    for (int r = 0; r < t->rowCount(); ++r)
        values << t->cellValue(r, 1);
    for (const GProtocolRowDef *def : t->rowDefs())
        defs << def;
    return GPmScale::inputs(meterKind(), values, defs, in);
}

void GIedDeviceSetDlg::protocolValueChanged(int, int)
{
    GPmScale::Inputs in;
    if (!scaleInputs(&in))
        return;
    m_tables[0]->updateScaleColumns(kAiUnitColumn, in);
    m_tables[3]->updateScaleColumns(kAccUnitColumn, in);
}

// Only a change in a column whose key contains "valuetype" affects a scale factor, so other edits
// stop here. The changed column itself is then passed on as the unit column, and just that one row
// is recomputed.
void GIedDeviceSetDlg::rowValueChanged(GIedDeviceTable *table, int row, int col)
{
    if (!m_powerMeter || col < 0 || col >= table->columnDefs().size()
        || !table->columnDefs().at(col).key.toLower().contains(QLatin1String("valuetype")))
        return;
    GPmScale::Inputs in;
    if (!scaleInputs(&in))
        return;
    table->updateScaleRow(row, col, in);
}

void GIedDeviceSetDlg::aiValueChanged(int row, int col)
{
    rowValueChanged(m_tables[0], row, col);
}

void GIedDeviceSetDlg::accValueChanged(int row, int col)
{
    rowValueChanged(m_tables[3], row, col);
}

bool GIedDeviceSetDlg::hasUnsavedEdits() const
{
    for (const GIedDeviceTable *table : m_tables) {
        if (table->hasEdits())
            return true;
    }
    // The protocol tables are null in an IED dialog, hence the test before each call.
    for (const GProtocolTable *table : m_protocols) {
        if (table && table->isEdited())
            return true;
    }
    return false;
}
