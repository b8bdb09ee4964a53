#pragma once

#include <QComboBox>
#include <QList>
#include <QMap>

// The combo box of the component library: every manufacturer, each followed
// by its device types (elements). Each entry is either a manufacturer entry
// or a device-type entry; the two maps give the id behind an entry.
class GManuComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit GManuComboBox(QWidget *parent = nullptr, const char *name = nullptr);

    // Clears and refills the combo and both maps from the database. A read
    // that fails leaves the combo and its maps as they were (none of the
    // database's list is shown as the whole of it): false then.
    bool refresh();

    // Combo index to CsManu id, for the manufacturer entries.
    QMap<int, int> manuIds;
    // Combo index to CsElement id, for the device-type entries.
    QMap<int, int> elementIds;

private:
    struct Entry
    {
        bool manufacturer;
        int id;
        QString name;
    };
    static bool readElements(int manuId, QList<Entry> &entries);
};
