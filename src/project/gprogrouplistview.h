#pragma once

#include <QTreeWidget>

class QAction;
class QMenu;

// The project groups of the project manager, newest first: add, delete (with
// the group's projects) and rename through the context menu. It tells the
// dialog which group is selected and which one was double-clicked.
class GProGroupListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit GProGroupListView(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags fl = {});

    // Fills the list from the database. Groups that could not be read
    // leave the list empty with a line in it that says so and why, never as
    // if there were none.
    void loadGroups();
    // That line; empty when the groups were read.
    QString unreadText() const { return m_unreadText; }
    int groupNameCount(const QString &name);
    // Fills the context menu for the item under the mouse (or none).
    void prepareMenu(QTreeWidgetItem *item);
    QMenu *menu() const { return m_menu; }

    int currentGroupId = -1;
    QAction *addAction;
    QAction *delAction;
    QAction *renameAction;

Q_SIGNALS:
    void sigDoubleClicked(int groupId);
    void sigChanged(int groupId);

public Q_SLOTS:
    void dealDoubleClicked(QTreeWidgetItem *item, int column);
    void dealClicked(QTreeWidgetItem *item, int column);
    void dealChanged(QTreeWidgetItem *item);
    void dealContextMenuRequested(const QPoint &pos);
    void dealAdd();
    void dealDel();
    void dealRename();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Asks for a group name, starting from oldName; false when the user
    // cancels or the name is empty or another group's (the user is told).
    bool askGroupName(const QString &title, const QString &oldName, QString *name);
    QTreeWidgetItem *addGroupItem(int id, const QString &name);

    QMenu *m_menu;
    QString m_unreadText;
};
