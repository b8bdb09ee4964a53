/*
 * Turns the descriptors of a GProObject into a two-column list and lays an editor over the value
 * cell of the current row. A row reads its value from the object and passes it to its provider,
 * which fills the widget; a user's edit comes back as valChanged, and the row shows it, writes it
 * to the object and rereads the stored value if the write fails. Checkbox rows have no widget and
 * toggle on a click. A write may rebuild the list and delete the row that started it. The panel's
 * caption follows the object shown last.
 */
#include "gproperty.h"

#include "gdiagramservices.h"
#include "gglobal.h"
#include "gmeta.h"
#include "gnamerule.h"
#include "gproitem.h"
#include "gprolineedit.h"
#include "gproobject.h"
#include "gprospinbox.h"
#include "gtextdirection.h"
#include "qtcolorcombobox.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>

namespace {

const QColor kLabelMark(244, 164, 96);
// Option i of a checklist is bit i of a mask that dealChangedItem edits as a quint32, so an option
// from index 32 on has no bit and gets no menu entry.
constexpr int kMaxChecklistOptions = 32;
constexpr int kButtonWidth = 25;

// Paints the rows of the property list: a selected row looks like the others,
// each cell is closed by lines in the panel's background colour, a label starts
// with a small coloured mark, and a value picture (colour, checkbox) is drawn
// at its own size.
class GProItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The list runs with uniform row heights, so the height must not depend on the content of
        // a row.
        size.setHeight(GProListView::kRowHeight);
        return size;
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const bool rtl = option.direction == Qt::RightToLeft;
        p->save();
        p->fillRect(r, option.palette.base());
        QRect textRect = r.adjusted(4, 0, -4, 0);
        if (index.column() == 0) {
            // The mark stands at the outer edge of the label.
            p->fillRect(rtl ? QRect(r.right() - 3, r.top(), 4, r.height()) : QRect(r.left(), r.top(), 4, r.height()),
                        kLabelMark);
            // The text keeps 4 pixels clear of the 4-pixel mark. QRect::right() is the last pixel
            // inside: in a right-to-left cell of 120 pixels starting at 0, the mark covers 116 to
            // 119 and the text ends at 111.
            textRect = rtl ? r.adjusted(4, 0, -8, 0) : r.adjusted(8, 0, -4, 0);
        }
        const QVariant picture = index.data(Qt::DecorationRole);
        // A row without a picture has an invalid decoration, which fails this test and leads to
        // the text branch; so does a null pixmap.
        if (index.column() == 1 && picture.canConvert<QPixmap>() && !picture.value<QPixmap>().isNull()) {
            const QPixmap pm = picture.value<QPixmap>();
            const int x = rtl ? r.right() - pm.width() : r.left() + 1;
            p->drawPixmap(x, r.top() + (r.height() - pm.height()) / 2, pm);
        } else {
            p->setPen(option.palette.color(QPalette::Text));
            // Drawn by the style, which keeps the order of a value that reads
            // left to right ("304@305@0") in a right-to-left panel.
            const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
            style->drawItemText(p, textRect, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), option.palette,
                                true,
                                option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                              textRect.width()));
        }
        // The lines come last so that neither the text nor a picture covers them.
        p->setPen(option.palette.color(QPalette::Window));
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        if (index.column() == 0) {
            const int edge = rtl ? r.left() : r.right();
            p->drawLine(edge, r.bottom(), edge, r.top());
        }
        p->restore();
    }
};

QPixmap checkboxPicture(bool checked)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 132));
    // Without a pen, drawRect fills exactly the given size: the blue 14 by 14 square under the
    // white 10 by 10 one leaves a frame 2 pixels wide.
    p.drawRect(1, 1, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(3, 3, 10, 10);
    if (checked) {
        QPen tick(QColor(255, 0, 0), 2);
        p.setPen(tick);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    }
    return pm;
}

// Together with elementId this translates between the id that a property stores and the name that
// a table combo shows. Without a database query object the name is empty and the id 0.
QString elementName(const QVariant &id)
{
    return gGlobal && gGlobal->query
            ? gGlobal->selectValue(QStringLiteral("CSElement"), QStringLiteral("name"), QStringLiteral("id"), id.toInt())
            : QString();
}

int elementId(const QString &name)
{
    return gGlobal && gGlobal->query
            ? gGlobal->selectIntValueByText(QStringLiteral("CSElement"), QStringLiteral("id"), QStringLiteral("name"), name)
            : 0;
}

} // namespace

// --- editor provider --------------------------------------------------------

GProItemEditorProvider::GProItemEditorProvider(QWidget *parent, GProItem *item, GProObject *object,
                                               GProListView *listView)
    : m_item(item)
    , m_object(object)
    , m_parent(parent)
    , m_listView(listView)
{
    if (parent && item)
        createEditor();
}

GProItemEditorProvider::~GProItemEditorProvider()
{
    // The editor and the button are children of the viewport, which outlives the rows, so they are
    // deleted here to vanish with their row. The menu was created without a parent and has no
    // other owner.
    delete m_editor.data();
    delete m_menu;
    delete m_button.data();
}

QPixmap GProItemEditorProvider::checkedPicture()
{
    return checkboxPicture(true);
}

QPixmap GProItemEditorProvider::uncheckedPicture()
{
    return checkboxPicture(false);
}

void GProItemEditorProvider::createEditor()
{
    switch (m_item->editorKind()) {
    case GProItem::TextEditor: {
        auto *edit = new GProLineEdit(m_parent);
        connect(edit, &GProLineEdit::sigValChanged, this, &GProItemEditorProvider::dealChangedVal);
        connect(edit, &QLineEdit::returnPressed, this, &GProItemEditorProvider::dealChangedVal);
        edit->installEventFilter(this);
        m_editor = edit;
        break;
    }
    case GProItem::ComboEditor: {
        auto *combo = new QComboBox(m_parent);
        combo->setEditable(false);
        // The options depend on the value of another property of the same object, named by
        // keyProperty, so they can be loaded only once the object is known.
        if (m_item->fromTable && m_object)
            m_item->loadOptions(m_object->getValue(m_item->keyProperty));
        combo->addItems(m_item->options);
        // activated is emitted for a user's choice only, so filling the combo or setting its index
        // from code does not count as an edit.
        connect(combo, qOverload<int>(&QComboBox::activated), this, &GProItemEditorProvider::dealChangedVal);
        m_editor = combo;
        break;
    }
    case GProItem::ColorEditor: {
        auto *combo = new QtColorComboBox(m_parent);
        combo->fillNamedColors();
        combo->setMoreItemEnabled(true);
        connect(combo, qOverload<const QColor &>(&QtColorComboBox::activated),
                this, &GProItemEditorProvider::dealChangedVal);
        m_editor = combo;
        break;
    }
    case GProItem::SpinBoxEditor: {
        auto *spin = new GProSpinBox(m_parent);
        // The range is set before valueChanged is connected. A range of 10 to 50 moves the new
        // spin box from 0 to 10, and with the connection in place that would run dealChangedVal
        // before m_editor is assigned.
        spin->setRange(m_item->minValue, m_item->maxValue);
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, &GProItemEditorProvider::dealChangedVal);
        connect(spin, &GProSpinBox::sigRefused, this, [this] {
            if (m_item)
                m_item->refuseOutOfRange();
        });
        m_editor = spin;
        break;
    }
    case GProItem::DlgEditor: {
        auto *edit = new GProLineEdit(m_parent);
        // The line only displays the value; changes come through the button.
        edit->setEnabled(false);
        m_editor = edit;
        m_button = new QPushButton(QStringLiteral("..."), m_parent);
        m_button->setMaximumWidth(kButtonWidth);
        connect(m_button, &QPushButton::clicked, this, &GProItemEditorProvider::showPopUpEditor);
        break;
    }
    case GProItem::CheckListEditor: {
        auto *edit = new GProLineEdit(m_parent);
        edit->setEnabled(false);
        m_editor = edit;
        m_button = new QPushButton(QStringLiteral("..."), m_parent);
        m_button->setMaximumWidth(kButtonWidth);
        m_menu = new QMenu;
        if (m_item->fromTable && m_object)
            m_item->loadOptions(m_object->getValue(m_item->keyProperty));
        // The value is a decimal mask: "5" is binary 101 and checks options 0 and 2. Text that is
        // no number gives 0, with nothing checked.
        const quint64 mask = m_object ? m_object->getValue(m_item->key()).toString().toULongLong() : 0;
        const int options = qMin<int>(m_item->options.size(), kMaxChecklistOptions);
        for (int i = 0; i < options; ++i) {
            QAction *action = m_menu->addAction(m_item->options.at(i));
            // The option's index travels with the action, because the triggered handler and
            // syncMenuChecks use it as the bit number.
            action->setData(i);
            action->setCheckable(true);
            const bool on = (mask >> i) & 1u;
            action->setChecked(on);
            action->setIcon(on ? checkedPicture() : uncheckedPicture());
        }
        connect(m_menu, &QMenu::triggered, this, [this](QAction *a) { dealChangedItem(a->data().toInt()); });
        connect(m_menu, &QMenu::aboutToShow, this, &GProItemEditorProvider::syncMenuChecks);
        connect(m_button, &QPushButton::clicked, this, [this] {
            m_menu->popup(m_button->mapToGlobal(QPoint(0, m_button->height())));
        });
        break;
    }
    default:   // checkbox and image: no editor
        break;
    }
    if (!m_editor)
        return;
    if (!m_item->description.isEmpty())
        m_editor->setToolTip(m_item->description);
    if (!m_item->editable)
        m_editor->setEnabled(false);
}

void GProItemEditorProvider::setValue(const QVariant &value)
{
    if (!m_item)
        return;
    const int kind = m_item->editorKind();
    if (kind == GProItem::CheckBoxEditor) {
        // For a checkbox this call is an edit, not a display: the value passed in is taken as the
        // current state, and dealChangedVal reports its opposite. Call it only when the user wants
        // to toggle.
        m_checkValue = value.toInt();
        dealChangedVal();
        return;
    }
    if (!m_editor)
        return;
    // Filling the editor must not look like an edit. A spin box, for one, emits valueChanged for
    // changes made by code too, and that would write the value straight back to the object.
    const QSignalBlocker blocker(m_editor);
    switch (kind) {
    case GProItem::TextEditor:
    case GProItem::DlgEditor:
    case GProItem::CheckListEditor:
        static_cast<GProLineEdit *>(m_editor.data())->setText(value.toString());
        break;
    case GProItem::ComboEditor: {
        auto *combo = static_cast<QComboBox *>(m_editor.data());
        if (!m_item->fromTable) {
            // A fixed option list stores the index. With three options, 2 selects the last one,
            // while 3 gives -1 and leaves the combo blank.
            combo->setCurrentIndex(value.toInt() < combo->count() ? value.toInt() : -1);
        } else if (m_item->valueKind == GProItem::RowList) {
            // The key property may have changed since the options were loaded, so they are read
            // again before the stored text is looked up. A text that is no longer among them gives
            // -1, an empty selection.
            if (m_object)
                m_item->loadOptions(m_object->getValue(m_item->keyProperty));
            combo->clear();
            combo->addItems(m_item->options);
            combo->setCurrentIndex(combo->findText(value.toString()));
        } else {
            // Here the stored value is an element id, while the options are names, so the id is
            // translated before the search.
            combo->setCurrentIndex(combo->findText(elementName(value)));
        }
        break;
    }
    case GProItem::ColorEditor:
        static_cast<QtColorComboBox *>(m_editor.data())->selectColor(value.value<QColor>());
        break;
    case GProItem::SpinBoxEditor:
        static_cast<GProSpinBox *>(m_editor.data())->setValueBeforeEdit(value.toInt());
        break;
    default:
        break;
    }
}

void GProItemEditorProvider::placeEditors(const QRect &cell)
{
    if (!m_editor)
        return;
    if (!m_button) {
        m_editor->setGeometry(cell);
        return;
    }
    // The button takes at most kButtonWidth from the right end of the cell. In a cell at 120 that
    // is 100 wide, a 25-pixel button leaves the editor 75 pixels and starts at 195.
    const int buttonWidth = qMin(kButtonWidth, m_button->sizeHint().width());
    m_editor->setGeometry(cell.left(), cell.top(), cell.width() - buttonWidth, cell.height());
    m_button->setGeometry(cell.left() + cell.width() - buttonWidth, cell.top(), buttonWidth, cell.height());
}

void GProItemEditorProvider::showEditors()
{
    if (m_editor)
        m_editor->show();
    if (m_button)
        m_button->show();
}

void GProItemEditorProvider::hideEditors()
{
    if (m_editor)
        m_editor->hide();
    if (m_button)
        m_button->hide();
}

// Reads the user's input from the editor and emits it in the form that setValue accepts: text,
// option index, element id, colour or number. Rejected text emits nothing, so the object keeps its
// value.
void GProItemEditorProvider::dealChangedVal()
{
    if (!m_item)
        return;
    QVariant value;
    switch (m_item->editorKind()) {
    case GProItem::TextEditor: {
        auto *edit = static_cast<GProLineEdit *>(m_editor.data());
        // A stored name or description left as it stands keeps working.
        const bool typedName = edit->text() != edit->restoreText();
        // The name rule is asked only when the text differs from the restore text, whereas
        // checkValue runs every time. Either refusal puts the restore text back before returning,
        // so that a later focus loss does not report the rejected input.
        if ((typedName && !m_item->checkName(edit->text())) || !m_item->checkValue(edit->text())) {
            edit->setText(edit->restoreText());
            return;
        }
        value = edit->text();
        // Escape and a later refusal come back to the text taken last.
        if (edit->restoreText() != edit->text())
            edit->setText(edit->text());
        break;
    }
    case GProItem::CheckBoxEditor:
        // Any current value other than 0 turns into 0, and 0 turns into 1.
        value = m_checkValue == 0 ? 1 : 0;
        break;
    case GProItem::ComboEditor: {
        auto *combo = static_cast<QComboBox *>(m_editor.data());
        if (!m_item->fromTable)
            value = combo->currentIndex();
        else if (m_item->valueKind == GProItem::RowList)
            value = combo->currentText();
        else
            value = elementId(combo->currentText());
        break;
    }
    case GProItem::ColorEditor:
        value = static_cast<QtColorComboBox *>(m_editor.data())->selectedColor();
        break;
    case GProItem::SpinBoxEditor:
        value = static_cast<QSpinBox *>(m_editor.data())->value();
        break;
    default:
        return;   // image, dlg and checklist report no value here
    }
    // This stays the last statement: the receiving row writes to the object, and that may rebuild
    // the list and delete the row together with this provider.
    Q_EMIT valChanged(value);
}

bool GProItemEditorProvider::eventFilter(QObject *watched, QEvent *event)
{
    // Escape in the text editor brings back the text from before the edit.
    if (watched == m_editor && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *edit = static_cast<GProLineEdit *>(m_editor.data());
        edit->setText(edit->restoreText());
        edit->selectAll();
        // Returning true ends the event here, so the line edit does not handle Escape itself. The
        // text is restored without a report, because setText does not emit sigValChanged.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GProItemEditorProvider::syncMenuChecks()
{
    if (!m_menu || !m_editor)
        return;
    // The displayed text is the source, since both setValue and dealChangedItem keep it current;
    // the menu was filled at creation and may be out of date when it opens.
    const quint64 mask = static_cast<GProLineEdit *>(m_editor.data())->text().toULongLong();
    const QList<QAction *> actions = m_menu->actions();
    for (QAction *action : actions) {
        const bool on = (mask >> action->data().toInt()) & 1u;
        action->setChecked(on);
        action->setIcon(on ? checkedPicture() : uncheckedPicture());
    }
}

void GProItemEditorProvider::dealChangedItem(int item)
{
    if (!m_item || m_item->editorKind() != GProItem::CheckListEditor || !m_menu)
        return;
    auto *edit = static_cast<GProLineEdit *>(m_editor.data());
    // The new mask is worked out from the displayed text. With "5", choosing option 1 gives 5 | 2
    // = 7, and choosing option 0 after that clears its bit and gives 6.
    quint32 mask = quint32(edit->text().toULongLong());
    QAction *action = nullptr;
    for (QAction *a : m_menu->actions())
        if (a->data().toInt() == item)
            action = a;
    // The range check must precede the shifts below, as shifting a 32-bit value by a negative
    // count or by 32 and more is undefined.
    if (!action || item < 0 || item >= kMaxChecklistOptions)
        return;
    const bool wasOn = (mask >> item) & 1u;
    if (wasOn)
        mask &= ~(1u << item);
    else
        mask |= 1u << item;
    // A checkable action has already toggled itself when triggered arrives. Setting the state from
    // the mask keeps tick, icon and number in step whatever the action did.
    action->setChecked(!wasOn);
    action->setIcon(!wasOn ? checkedPicture() : uncheckedPicture());
    const QString text = QString::number(mask);
    // The new text is in place before the signal goes out. If the row's write is refused, the row
    // calls setValue and the stored mask replaces it.
    edit->setText(text);
    Q_EMIT valChanged(text);
}

void GProItemEditorProvider::showPopUpEditor()
{
    if (!m_object || m_object->mode() == GProObject::DiagramMode)
        return;
    // The dialog belongs to the item that the diagram services name as current for this mode, not
    // to the object's target directly. No valChanged is emitted from here.
    if (GMeta *current = GDiagramServices::instance()->currentItem(m_object->mode()))
        current->openConfigDialog();
}

// --- row -------------------------------------------------------------------

GProListViewItem::GProListViewItem(GProListView *listView, QTreeWidgetItem *after, const QString &label,
                                   GProItem *item, GProObject *object)
    : QTreeWidgetItem(listView, after)
    , m_listView(listView)
    , m_item(item)
    , m_object(object)
{
    setText(0, QLatin1Char(' ') + label);
    // The viewport is the parent because cellRect gives viewport coordinates; with the list itself
    // as parent, the header would shift the editors off their cells.
    m_provider = new GProItemEditorProvider(listView->viewport(), item, object, listView);
    m_provider->hideEditors();
    connect(m_provider, &GProItemEditorProvider::valChanged, this, &GProListViewItem::dealValChanged);
    refreshValue();
}

GProListViewItem::~GProListViewItem()
{
    delete m_provider;
}

void GProListViewItem::setValuePicture(const QPixmap &picture)
{
    setText(1, QString());
    setData(1, Qt::DecorationRole, picture);
}

void GProListViewItem::showValue(const QVariant &value)
{
    // The value is kept because a colour picture has to be painted again when the column width
    // changes.
    m_shownValue = value;
    if (!m_item)
        return;
    // The delegate prefers a picture to text, so an old one has to go before text can show.
    setData(1, Qt::DecorationRole, QVariant());
    switch (m_item->editorKind()) {
    case GProItem::ComboEditor:
        if (!m_item->fromTable)
            setText(1, m_item->optionText(value.toInt()));
        else if (m_item->valueKind == GProItem::RowList)
            setText(1, value.toString());
        else
            setText(1, elementName(value));
        break;
    case GProItem::ColorEditor:
        rebuildColorPicture();
        break;
    case GProItem::CheckBoxEditor:
        setValuePicture(value.toInt() == 1 ? GProItemEditorProvider::checkedPicture()
                                            : GProItemEditorProvider::uncheckedPicture());
        break;
    case GProItem::ImageEditor:
        setText(1, QString());
        break;
    default:   // text, spinbox, dlg, checklist
        // A description that an earlier build stored with a direction
        // control turns no text beside it around.
        setText(1, GNameRule::isDescriptionKey(m_item->key()) ? isolated(value.toString()) : value.toString());
        break;
    }
}

void GProListViewItem::rebuildColorPicture()
{
    if (!m_item || m_item->editorKind() != GProItem::ColorEditor)
        return;
    const QColor color = m_shownValue.value<QColor>();
    // The picture nearly fills the cell: a column of 100 pixels gives a width of 97. The lower
    // bound of 1 keeps it from becoming a null pixmap, which the delegate would not draw.
    QPixmap picture(qMax(1, m_listView->columnWidth(1) - 3), GProListView::kRowHeight - 5);
    picture.fill(color.isValid() ? color : QColor(Qt::white));
    setValuePicture(picture);
}

void GProListViewItem::refreshValue()
{
    if (m_item && m_object)
        showValue(m_object->getValue(m_item->key()));
}

void GProListViewItem::showEditor()
{
    // Checkbox rows must stop here, since the setValue call below would toggle them as soon as
    // they became current.
    if (!m_item || !m_object || m_item->editorKind() == GProItem::CheckBoxEditor)
        return;
    m_provider->placeEditors(m_listView->cellRect(this));
    m_provider->setValue(m_object->getValue(m_item->key()));
    m_provider->showEditors();
}

void GProListViewItem::hideEditor()
{
    m_provider->hideEditors();
}

void GProListViewItem::activate()
{
    // A read-only checkbox keeps its value.
    if (!m_item || !m_object || m_item->editorKind() != GProItem::CheckBoxEditor || !m_item->editable)
        return;
    // The stored value goes to the provider, which emits its opposite; dealValChanged then shows
    // and writes that. The object is read afresh, so the toggle starts from what it holds and not
    // from what the row shows.
    m_provider->setValue(m_object->getValue(m_item->key()));
}

void GProListViewItem::dealValChanged(const QVariant &value)
{
    if (!m_item || !m_object)
        return;
    showValue(value);
    // The mode is read before the write, because afterwards this row may be gone and its members
    // must not be touched. For the same reason the lines after the write use the locals and test
    // self before they touch the row.
    const bool library = m_object->mode() == GProObject::LibraryMode;
    // A box that tells of the write may let the panel show other properties.
    const QPointer<GProListViewItem> self(this);
    const bool written = m_object->setValue(m_item->key(), value);
    if (written && !library)
        GDiagramServices::instance()->setProjectModified();
    // Refused, or not stored: the row, and its editor while it is open, show
    // what the object holds, so that leaving the editor sends nothing again.
    if (!written && self) {
        refreshValue();
        // A checkbox is left out because setValue would toggle it and start another write. For the
        // other kinds setValue blocks the editor's signals and, in a line edit, also resets the
        // restore text.
        if (m_object && m_item->editorKind() != GProItem::CheckBoxEditor)
            m_provider->setValue(m_object->getValue(m_item->key()));
    }
}

// --- list ------------------------------------------------------------------

GProListView::GProListView(QWidget *parent, const char *name)
    : QTreeWidget(parent)
{
    setObjectName(QLatin1String(name ? name : "GProListView"));
    setColumnCount(2);
    setRootIsDecorated(false);
    setIndentation(0);
    setSortingEnabled(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new GProItemDelegate(this));
    // Section 1 stretches (below); stretching the last section instead keeps
    // it at least as wide as it first was, wider than a narrow dock.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // The value column takes what the label column leaves, never more: the
    // list has no horizontal scroll bar, so nothing may lie beside the view.
    header()->setMinimumSectionSize(20);
    header()->setSectionResizeMode(1, QHeaderView::Stretch);
    setColumnWidth(0, 120);
    languageChange();
    connect(header(), &QHeaderView::sectionResized, this, &GProListView::dealColumnWidthChanged);
    // Scrolling an editor's cell into view would otherwise shift the list
    // sideways, with no bar to bring the Property column back.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Setting 0 calls this handler once more, with the value 0, and ends there.
        if (value != 0)
            horizontalScrollBar()->setValue(0);
    });
    // A change of the current row moves the editor, while a click serves the checkbox rows, whose
    // activate does nothing for other kinds. A click on the row that is already current thus still
    // toggles its box.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current, QTreeWidgetItem *) { dealselectionChanged(current); });
    connect(this, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem *item, int) {
        if (auto *row = dynamic_cast<GProListViewItem *>(item))
            row->activate();
    });
}

void GProListView::languageChange()
{
    setHeaderLabels({tr("Property"), tr("Value")});
}

GProListViewItem *GProListView::row(int index) const
{
    // The cast holds because showProperties adds only GProListViewItem rows. An index outside the
    // list gives null.
    return static_cast<GProListViewItem *>(topLevelItem(index));
}

void GProListView::showProperties(GProObject *object)
{
    // Both pointers are dropped before clear() deletes the rows. The signals are blocked as well,
    // so that no change of the current item reaches dealselectionChanged while rows are being
    // destroyed.
    m_currentRow = nullptr;
    m_lastRow = nullptr;
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    m_object = object;
    if (object) {
        for (int i = 0; i < object->count(); ++i) {
            GProItem *item = object->at(i);
            // Hidden properties get no row, so a row index is not an index into the object: if
            // property 0 is hidden, row 0 shows property 1.
            if (!item->shown)
                continue;
            m_lastRow = new GProListViewItem(this, m_lastRow, item->label, item, object);
        }
        // The first row counts as current, but its editor stays closed until dealselectionChanged
        // opens it. With no rows this is null.
        m_currentRow = row(0);
    }
    Q_EMIT propertiesShown(object);
}

void GProListView::refreshValues()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        row(i)->refreshValue();
}

QRect GProListView::cellRect(QTreeWidgetItem *item) const
{
    const QRect rowRect = visualItemRect(item);
    const int left = columnViewportPosition(1);
    // One pixel less than the row keeps the separating line at the bottom visible below an editor.
    return QRect(left, rowRect.top(), columnWidth(1), rowRect.height() - 1);
}

void GProListView::dealselectionChanged(QTreeWidgetItem *item)
{
    // The old editor is hidden before the new one opens, so at most one row shows its editor. The
    // item may be null, and then none stays open.
    if (m_currentRow)
        m_currentRow->hideEditor();
    m_currentRow = static_cast<GProListViewItem *>(item);
    if (m_currentRow) {
        m_currentRow->showEditor();
        m_currentRow->setSelected(true);
    }
}

void GProListView::placeCurrentEditor()
{
    // A hidden editor needs no move, because showEditor places it each time before showing it.
    if (m_currentRow && m_currentRow->provider() && m_currentRow->provider()->editor()
        && m_currentRow->provider()->editor()->isVisible())
        m_currentRow->provider()->placeEditors(cellRect(m_currentRow));
}

void GProListView::dealColumnWidthChanged(int section, int oldSize, int newSize)
{
    if (section == 0 && !m_adjustingColumns) {
        // The label column may take the list's width less 20 at most.
        const int limit = width() - 20;
        // In a list 200 wide the limit is 180. Dragging from 150 to 190 returns the column to 150;
        // if the old width was 195 and so over the limit too, it becomes 180. The flag keeps the
        // nested call caused by setColumnWidth from checking again.
        if (newSize > limit) {
            m_adjustingColumns = true;
            setColumnWidth(0, oldSize <= limit ? oldSize : qMax(0, limit));
            m_adjustingColumns = false;
        }
    }
    // Colour pictures have a fixed pixel width, so they are painted anew for the new column width.
    for (int i = 0; i < topLevelItemCount(); ++i)
        row(i)->rebuildColorPicture();
    placeCurrentEditor();
}

void GProListView::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first; only then does visualItemRect give the row's new position for
    // the editor.
    QTreeWidget::scrollContentsBy(dx, dy);
    placeCurrentEditor();
}

void GProListView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    placeCurrentEditor();
}

// --- panel -----------------------------------------------------------------

GProperty::GProperty(QWidget *parent, const char *name)
    : QFrame(parent)
    , caption(new GElidedLabel(this))
    , listView(new GProListView(this, "prolistview"))
{
    setObjectName(QLatin1String(name ? name : "GProperty"));
    setMinimumSize(200, 150);
    caption->setObjectName(QStringLiteral("propertycaption"));
    // Names are shown as they are stored, never as markup; a long one does
    // not widen the dock, and is shortened with "…" where it does not fit,
    // the whole caption in its tooltip.
    caption->setTextFormat(Qt::PlainText);
    // With the horizontal policy Ignored, the length of the caption has no say in the panel's
    // width.
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    caption->setMargin(3);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    connect(listView, &GProListView::propertiesShown, this, &GProperty::dealPropertiesShown);
}

QString GProperty::captionText(const GProObject *object)
{
    // The target may have been destroyed while the object lives on; it then reads as null and the
    // caption is empty.
    if (!object || !object->target())
        return QString();
    if (object->mode() == GProObject::DiagramMode)
        return gGlobal ? tr("Project: %1").arg(isolated(gGlobal->projectName)) : QString();
    auto *target = qobject_cast<GMeta *>(object->target());
    // A target that is no GMeta, or has no name, gives an empty name and so the caption without
    // one.
    const QString name = target ? target->getProperty(QStringLiteral("Name")).toString() : QString();
    if (object->mode() == GProObject::LibraryMode)
        return name.isEmpty() ? tr("Library model") : tr("Library model: %1").arg(isolated(name));
    return name.isEmpty() ? tr("Device of the project") : tr("Device of the project: %1").arg(isolated(name));
}

void GProperty::languageChange()
{
    // Only the headers and the caption are translated again; the row labels come from the
    // descriptors and change when the properties are shown anew.
    listView->languageChange();
    refreshCaption();
}

void GProperty::refreshCaption()
{
    const QString text = captionText(m_object);
    caption->setText(text);
    caption->setToolTip(text);
}

void GProperty::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // No layout is used: the caption takes its preferred height and the list the rest. At a height
    // of 150 with a caption of 22, the list gets 128; a panel lower than its caption leaves it 0.
    const int top = caption->sizeHint().height();
    caption->setGeometry(0, 0, width(), top);
    listView->setGeometry(0, top, width(), qMax(0, height() - top));
}

void GProperty::dealShowProperty(GProObject *object)
{
    // The object is not stored here. The list announces it with propertiesShown, so a direct call
    // of showProperties updates the caption in the same way.
    listView->showProperties(object);
}

// Also when a caller empties the list itself.
void GProperty::dealPropertiesShown(GProObject *object)
{
    if (object && object != m_object) {
        // The comparison with m_object alone does not prevent double connections: after the
        // sequence object, null, same object it passes again, and UniqueConnection then rejects
        // the duplicate.
        connect(object, &GProObject::sigRefreshView, this, &GProperty::refreshCaption, Qt::UniqueConnection);
        connect(object, &GProObject::sigRefreshValue, this, &GProperty::refreshCaption, Qt::UniqueConnection);
    }
    m_object = object;
    refreshCaption();
}

void GProperty::dealRefreshValue()
{
    listView->refreshValues();
    refreshCaption();
}
