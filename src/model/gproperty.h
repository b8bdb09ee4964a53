#pragma once

#include "gelidedlabel.h"
#include "gproitem.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVariant>

class GProListView;
class GProObject;
class QMenu;

// The in-place editor of one property row: the widget (or widgets) that the
// row's editor kind needs, placed over the value cell of the selected row.
// Every change in the editor is read back as a value and reported with
// valChanged. The provider owns its widgets.
class GProItemEditorProvider : public QObject
{
    Q_OBJECT

public:
    GProItemEditorProvider(QWidget *parent, GProItem *item, GProObject *object, GProListView *listView);
    ~GProItemEditorProvider() override;

    // Shows a value in the editor without reporting it back.
    void setValue(const QVariant &value);
    void placeEditors(const QRect &cell);
    void showEditors();
    void hideEditors();

    QWidget *editor() const { return m_editor; }
    QPushButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }

    // The 16 by 16 pictures of a checkbox value.
    static QPixmap checkedPicture();
    static QPixmap uncheckedPicture();

public Q_SLOTS:
    void dealChangedVal();
    void dealChangedItem(int item);
    void showPopUpEditor();

Q_SIGNALS:
    void valChanged(const QVariant &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createEditor();
    void syncMenuChecks();

    // The widgets are children of the list's viewport, which may go first
    // when the whole list is destroyed.
    QPointer<QWidget> m_editor;
    QPointer<QPushButton> m_button;
    QMenu *m_menu = nullptr;
    QPointer<GProItem> m_item;
    QPointer<GProObject> m_object;
    QWidget *m_parent;
    GProListView *m_listView;
    int m_checkValue = 0;
};

// One row of the property list: the label and the current value of one shown
// property, with its editor provider.
class GProListViewItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT

public:
    GProListViewItem(GProListView *listView, QTreeWidgetItem *after, const QString &label,
                     GProItem *item, GProObject *object);
    ~GProListViewItem() override;

    void showValue(const QVariant &value);
    void refreshValue();
    void showEditor();
    void hideEditor();
    // The user activated the row (clicked it): a checkbox row toggles its value.
    void activate();

    GProItem *item() const { return m_item; }
    GProItemEditorProvider *provider() const { return m_provider; }
    // Rebuilds a colour row's picture for the current value column width.
    void rebuildColorPicture();

public Q_SLOTS:
    void dealValChanged(const QVariant &value);

private:
    void setValuePicture(const QPixmap &picture);

    GProListView *m_listView;
    QPointer<GProItem> m_item;
    QPointer<GProObject> m_object;
    GProItemEditorProvider *m_provider = nullptr;
    QVariant m_shownValue;
};

// The two-column list of the property panel: "Property" and "Value", one row
// per shown property of the property object, the selected row with its editor.
class GProListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit GProListView(QWidget *parent = nullptr, const char *name = nullptr);

    void languageChange();
    void showProperties(GProObject *object);
    // Empties the list; no row, current or last, is kept.
    void clearProperties() { showProperties(nullptr); }
    void refreshValues();
    // The value cell of a row, in viewport coordinates.
    QRect cellRect(QTreeWidgetItem *item) const;

    GProListViewItem *currentRow() const { return m_currentRow; }
    GProListViewItem *row(int index) const;

    static constexpr int kRowHeight = 20;

public Q_SLOTS:
    void dealColumnWidthChanged(int section, int oldSize, int newSize);
    void dealselectionChanged(QTreeWidgetItem *item);

Q_SIGNALS:
    // The list shows the object's properties now (none: empty).
    void propertiesShown(GProObject *object);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCurrentEditor();

    QPointer<GProObject> m_object;
    // Rows go with every clear() of the list (also one that a caller makes
    // directly): the list never keeps a plain pointer to one.
    QPointer<GProListViewItem> m_lastRow;
    QPointer<GProListViewItem> m_currentRow;
    bool m_adjustingColumns = false;
};

// The property panel of the "Property Editor" dock: a caption line that says
// whose properties are shown (a model of the component library, a device of
// the open project, or the project's diagram) over the property list.
class GProperty : public QFrame
{
    Q_OBJECT

public:
    explicit GProperty(QWidget *parent = nullptr, const char *name = nullptr);

    // The caption of a property object: what it is and its name; empty for
    // none.
    static QString captionText(const GProObject *object);
    // Sets the list's and the caption's texts in the current language again.
    void languageChange();

    GElidedLabel *caption;
    GProListView *listView;

public Q_SLOTS:
    void dealShowProperty(GProObject *object);
    void dealRefreshValue();
    // Shows the caption of the property object the panel shows (a name
    // changed in the panel or a dialog shows there too).
    void refreshCaption();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void dealPropertiesShown(GProObject *object);

    QPointer<GProObject> m_object;
};
