#pragma once

#include "csRtuTypeEdit.h"

#include <QStringList>

class GRtuTypeItem;
class QTreeWidgetItem;

// The element page of the manufacturer dialog (the RTU model editor): name,
// description, device type, connection type and picture of one element. The
// device types are the rows of CsDeviceType; the connection types are the
// fixed codes the chosen device type's category allows. Each list shows one
// ticked item; what the page shows goes into the element's record only when
// the dialog commits the page.
class GRtuTypeEdit : public CSRtuTypeEdit
{
    Q_OBJECT

public:
    explicit GRtuTypeEdit(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags fl = {});

    void loadFromItem(GRtuTypeItem *item);
    void saveToItem(GRtuTypeItem *item);
    // The three fields, both lists and the picture button.
    void setEditable(bool editable);

    void loadDeviceTypes();
    void fillConnectionTypes(int category);
    // The category of the device type of that name; -1 when there is none.
    int categoryOf(const QString &deviceTypeName);
    void tickConnectionType(const QString &connectionType);
    // The connection-type codes of a category, in list order.
    static QStringList connectionTypes(int category);
    // The ticked items' texts (device types) and codes (connection types).
    QString tickedDeviceType() const;
    QString tickedConnectionType() const;

    QString imagePath;
    bool connectionTrackingOn = true;
    QString currentConnectionType;

public Q_SLOTS:
    void onDealBtnImage();
    void onDealDeviceTypeChanged();
    void onDealConnectionTypeChanged();

private:
    void dealItemChanged(QTreeWidgetItem *item);

    bool m_ticking = false;
};
