#pragma once

#include "gconfigsetdlg.h"

class GCardDevice;
class GIoCardTable;
class GModelViewItem;
class GProtocolTable;

// The parameter dialog of an I/O or AC card, or of a card model: its channel
// table, and for the AC cards ("ACICardSetDlg", "ACVCardSetDlg") the
// "Configuration" tab whose ratio and range recompute the channels' scale
// factors. A card's channels are written to the database at once.
class GIoCardSetDlg : public GConfigSetDlg
{
    Q_OBJECT

public:
    enum Variant { Plain, AcCurrent, AcVoltage };

    explicit GIoCardSetDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                           Qt::WindowFlags fl = {});

    void setDevice(GCardDevice *card);
    void setModel(GModelViewItem *tile);

    Variant variant() const { return m_variant; }
    GIoCardTable *channelTable() const { return m_table; }
    GProtocolTable *protocolTable() const { return m_protocol; }
    // The object name of the dialog for a card kind.
    static QString dialogName(const QString &kind);

    bool hasUnsavedEdits() const override;

public Q_SLOTS:
    void languageChange() override;
    void dealOnBtnSave() override;
    void onSavePoint(int kind, GIoCardTable *table);
    void onSaveProtocol();
    void protocolValueChanged(int row, int col);

private:
    void loadProtocol(const QString &kind, const QString &values);
    QString cardTabTitle() const;
    QString protocolTabTitle() const;

    Variant m_variant = Plain;
    GIoCardTable *m_table;
    QWidget *m_cardPage;
    GProtocolTable *m_protocol = nullptr;
    QWidget *m_protocolPage = nullptr;
    bool m_modelForm = false;
    GModelViewItem *m_tile = nullptr;
    GCardDevice *m_card = nullptr;
    QString m_kind;
};
