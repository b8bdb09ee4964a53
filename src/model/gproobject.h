#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class GProItem;

// The editable properties of one target (the diagram, a device of the diagram
// or a model of the component library) with the way to read and write their
// values. The property hub, one program-wide instance, is refilled whenever the
// selection changes: the view clears it, the selected object sets target and
// mode and reads its definition section, and the view hands the hub to the
// property panel.
class GProObject : public QObject
{
    Q_OBJECT

public:
    // DiagramMode: the diagram itself, whose values are shown, never written.
    // ItemMode: a device of the open project; an edit marks the project
    // modified. LibraryMode: a model of the component library.
    enum Mode { DiagramMode = 0, ItemMode = 1, LibraryMode = 2 };

    GProObject();
    ~GProObject() override;

    // Deletes every descriptor; target and mode stay.
    void clear();
    // Appends a descriptor, which then belongs to this object.
    void append(GProItem *item);
    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // The descriptor at index; null outside the list.
    GProItem *at(int index) const;

    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    // A GGraph in diagram mode, a GMeta (device or library tile) otherwise.
    void setTarget(QObject *target) { m_target = target; }
    QObject *target() const { return m_target; }

    QVariant getValue(const QString &key) const;
    // Writes through the target; emits sigRefreshView(mode) when the target
    // took the value.
    bool setValue(const QString &key, const QVariant &value);
    // Tells the property panel to read every value again (a dialog changed the
    // target's record behind the panel's back).
    void refreshValue();

    // Appends one descriptor per define line of the section of the table
    // definitions (the current language's csTable file), leaving out the lines
    // whose key matches excludePattern (a case-insensitive regular expression;
    // empty keeps every line). Does not clear the list first.
    void parseDefineFile(const QString &section, const QString &excludePattern);
    // The table definitions file of the current language.
    static QString tableDefinitionFile();

Q_SIGNALS:
    void sigRefreshView(int type);
    void sigRefreshValue();

private:
    QList<GProItem *> m_items;
    QPointer<QObject> m_target;
    int m_mode = DiagramMode;
};
