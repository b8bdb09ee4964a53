#pragma once

#include "gconfigsetdlg.h"

class GCpuCardTable;
class GCpuDevice;
class GModelViewItem;
class GProtocolTable;
struct CsCpuParameters;

// The parameter dialog of a CPU card: five point tabs over the open project's
// point pools and a "Configuration" tab with the card's protocol parameters;
// for a CPU card model of the library only the "Configuration" tab. Save
// writes the records in memory (the project save or the tile stores them).
class GCpuCardSetDlg : public GConfigSetDlg
{
    Q_OBJECT

public:
    explicit GCpuCardSetDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                            Qt::WindowFlags fl = {});

    void setDevice(GCpuDevice *device);
    void setModel(GModelViewItem *tile);

    GCpuCardTable *pointTable(int kind) const;
    GProtocolTable *protocolTable() const { return m_protocol; }

    bool hasUnsavedEdits() const override;

public Q_SLOTS:
    void languageChange() override;
    void dealOnBtnSave() override;
    void onSavePoint(int kind, GCpuCardTable *table);
    void onSaveProtocol();

private:
    CsCpuParameters *parameters() const;
    void setCaption();

    GCpuCardTable *m_tables[5];
    QWidget *m_pages[5];
    QWidget *m_protocolPage;
    GProtocolTable *m_protocol;
    bool m_modelForm = false;
    GModelViewItem *m_tile = nullptr;
    GCpuDevice *m_device = nullptr;
};
