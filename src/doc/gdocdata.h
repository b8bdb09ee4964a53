#pragma once

#include <QMap>
#include <QString>

class GCpuDevice;
class GRtuDevice;

// One documented setting: its label, the value as the user sees it and its
// description.
struct GDocEntry
{
    QString label;
    QString value;
    QString description;
};

// Entries by index 0, 1, 2 ... in collection order. Reading an index that was
// not filled gives an empty entry and adds none, so count() is always the
// number of entries collected.
class GDocEntryMap
{
public:
    void append(const GDocEntry &entry) { m_entries.insert(m_entries.size(), entry); }
    GDocEntry at(int index) const { return m_entries.value(index); }
    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }

private:
    QMap<int, GDocEntry> m_entries;
};

// The snapshot of the open project that the documentation and the workbook
// read: one RTU rack and its first CPU card (both borrowed from the diagram),
// the check-box pictures and the collected settings. Lives for one run.
struct GDocData
{
    GRtuDevice *rtu = nullptr;
    GCpuDevice *cpu = nullptr;
    QString checkBoxNoPath;
    QString checkBoxYesPath;
    QString projectLogoPath;
    GDocEntryMap cpuConfig;
    GDocEntryMap rtuProperties;
    GDocEntryMap cpuProperties;
    GDocEntryMap lanProperties;
    GDocEntryMap serialProperties;
};
