#pragma once

#include "gconfigsetdlg.h"
#include "gpmscale.h"

class GIedDevice;
class GIedDeviceTable;
class GModelViewItem;
class GProtocolTable;

// The parameter dialog of an IED ("IedDeviceSetDlg") or a power meter
// ("PowerMeterSetDlg"), of the open project or of the library: four register
// tabs, the setup registers and, for a power meter, its configuration,
// display and setpoint tables, whose ratios give the scale factors of the
// meter's quantities.
class GIedDeviceSetDlg : public GConfigSetDlg
{
    Q_OBJECT

public:
    explicit GIedDeviceSetDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                              Qt::WindowFlags fl = {});

    void setDevice(GIedDevice *device);
    void setModel(GModelViewItem *tile);

    bool isPowerMeter() const { return m_powerMeter; }
    // 0 AI, 1 DI, 2 DO, 3 ACC, 4 setup.
    GIedDeviceTable *registerTable(int index) const;
    GProtocolTable *protocolTable(int index) const;   // 0 to 2

    // The setup-register check of the save: the refusal text and the row it
    // names; an empty text when the setup table may be saved.
    QString checkSetupRows(int *row, int *column) const;

    bool hasUnsavedEdits() const override;


public Q_SLOTS:
    void languageChange() override;
    void dealOnBtnSave() override;
    void onSavePoint(int kind, GIedDeviceTable *table);
    void onSaveProtocol();
    void aiValueChanged(int row, int col);
    void accValueChanged(int row, int col);
    void protocolValueChanged(int row, int col);

private:
    // What the scale rules read from the configuration table as it stands.
    bool scaleInputs(GPmScale::Inputs *in) const;
    void rowValueChanged(GIedDeviceTable *table, int row, int col);
    QString meterKind() const;
    void load(const QString &suffix);

    bool m_powerMeter;
    bool m_setupIsTab;
    GIedDeviceTable *m_tables[5];
    QWidget *m_pages[5];
    GProtocolTable *m_protocols[3] = {nullptr, nullptr, nullptr};
    QWidget *m_protocolPages[3] = {nullptr, nullptr, nullptr};
    bool m_loaded = false;
    bool m_modelForm = false;
    GModelViewItem *m_tile = nullptr;
    GIedDevice *m_device = nullptr;
};
