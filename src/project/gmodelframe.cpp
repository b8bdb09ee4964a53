// The component library frame of the main window's library dock.
#include "gmodelframe.h"

#include "glibraryicons.h"
#include "glibraryservices.h"
#include "gglobal.h"
#include "gmanucombobox.h"
#include "gmessagebox.h"
#include "gmodelview.h"
#include "gprojectservices.h"
#include "gproobject.h"
#include "gproperty.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>

namespace {

// Returns a reference, so that the constructor and destructor can assign the pointer; it does not
// own the frame.
GModelFrame *&currentFrame()
{
    static GModelFrame *frame = nullptr;
    return frame;
}

QPushButton *iconButton(QWidget *parent, const char *name, const QIcon &icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setIcon(icon);
    button->setIconSize(QSize(14, 14));
    return button;
}

} // namespace

GModelViewFrame::GModelViewFrame(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("GModelViewFrame"));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

// GModelView's constructor calls this when its parent is such a frame. No layout manages the view,
// so this call and resizeEvent are what keep it inside the border.
void GModelViewFrame::setView(QWidget *view)
{
    m_view = view;
    if (m_view)
        m_view->setGeometry(contentsRect());
}

void GModelViewFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(contentsRect());
}

GModelFrame::GModelFrame(QWidget *parent, const char *name)
    : QFrame(parent)
{
    setObjectName(QLatin1String(name ? name : "GModelFrame"));
    setMinimumSize(200, 250);
    // Taken before the children are built, so that a database failure while they are made is
    // noticed below.
    const quint64 failuresBefore = sqlFailureCount();
    manuCombo = new GManuComboBox(this, "manucombobox");
    viewFrame = new GModelViewFrame(this);
    modelView = new GModelView(viewFrame);
    btnAdd = iconButton(this, "btnAdd", GLibraryIcons::addIcon());
    btnDel = iconButton(this, "btnDel", GLibraryIcons::deleteIcon());
    // activated comes from a user's choice alone. The methods here that call setCurrentIndex
    // therefore load the models themselves, and do so once.
    connect(manuCombo, qOverload<int>(&QComboBox::activated), this, &GModelFrame::dealManuComboActive);
    connect(btnAdd, &QPushButton::clicked, this, &GModelFrame::onBtnAdd);
    connect(btnDel, &QPushButton::clicked, this, &GModelFrame::onBtnDel);
    currentFrame() = this;
    if (GModelView::givenUpSince(failuresBefore))
        modelView->showGivenUp([this] { refreshManuCombo(); });
    else
        dealManuComboActive(0);
}

GModelFrame::~GModelFrame()
{
    // Must run before m_services is destroyed with the members, or the installed pointer would
    // outlive its object. Services that others installed over these are not replaced.
    if (m_services && GDiagramServices::instance() == m_services.get())
        GDiagramServices::install(m_services->inner());
    // A frame made later has taken the pointer over and keeps it.
    if (currentFrame() == this)
        currentFrame() = nullptr;
}

GModelFrame *GModelFrame::instance()
{
    return currentFrame();
}

void GModelFrame::installServices()
{
    // A second layer would take the first as its inner services, and the assignment below would
    // then free that first one while it is still in use.
    if (m_services && GDiagramServices::instance() == m_services.get())
        return;
    m_services = std::make_unique<GLibraryServices>(this, GDiagramServices::instance());
    GDiagramServices::install(m_services.get());
}

void GModelFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeChildren();
}

void GModelFrame::changeEvent(QEvent *event)
{
    // A change of direction brings no resize, so the children have to be placed again here.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeChildren();
    QFrame::changeEvent(event);
}

void GModelFrame::placeChildren()
{
    const int w = width();
    const int h = height();
    // Mirrored in a right-to-left language.
    const auto place = [this](QWidget *child, const QRect &r) {
        // The rectangles are given for left-to-right and mirrored within the frame: at width 200
        // the add button at x 160 goes to 20, the delete button from 180 to 0, and the 160 wide
        // combo box from 0 to 40.
        child->setGeometry(QStyle::visualRect(layoutDirection(), rect(), r));
    };
    place(manuCombo, QRect(0, 0, w - 40, 20));
    place(btnAdd, QRect(w - 40, 0, 20, 20));
    place(btnDel, QRect(w - 20, 0, 20, 20));
    place(viewFrame, QRect(0, 21, w, h - 21));
}

void GModelFrame::clearLibraryProperties()
{
    GProObject *hub = gGlobal ? gGlobal->propertyHub : nullptr;
    // The hub is shared with the project side; in another mode its contents are not the library's
    // and must stay.
    if (!hub || hub->mode() != GProObject::LibraryMode)
        return;
    hub->clear();
    if (auto *panel = qobject_cast<GProperty *>(GProjectServices::instance()->propertyPanel()))
        panel->listView->clearProperties();
}

void GModelFrame::dealManuComboActive(int index)
{
    // An entry's index is looked up in manuIds first; 0 means that it is no manufacturer, and the
    // index is then looked up in elementIds.
    const int manuId = manuCombo->manuIds.value(index, 0);
    if (manuId != 0) {
        modelView->loadModels(manuId, 0);
    } else {
        // The view reads the device type's manufacturer itself, so that a
        // load given up on an unreachable database loads it again as well.
        modelView->loadElementModels(manuCombo->elementIds.value(index, 0));
    }
    clearLibraryProperties();
}

void GModelFrame::onBtnAdd()
{
    const int index = manuCombo->currentIndex();
    int manuId = manuCombo->manuIds.value(index, 0);
    int elementId = 0;
    if (gGlobal && gGlobal->query) {
        // A model needs both ids, and the entry gives one. For a manufacturer an element of its
        // own is looked up; for a device type its manufacturer is.
        if (manuId != 0) {
            elementId = gGlobal->selectIntValue(QStringLiteral("CsElement"), QStringLiteral("Id"),
                                                QStringLiteral("ManuId"), manuId);
        } else if ((elementId = manuCombo->elementIds.value(index, 0)) != 0) {
            manuId = gGlobal->selectIntValue(QStringLiteral("CsElement"), QStringLiteral("ManuId"),
                                             QStringLiteral("Id"), elementId);
        }
    }
    // Reached with 0 by a manufacturer without elements, by an empty combo box and when there is
    // no query to look with.
    if (elementId == 0) {
        GMessageBox::inform(this, tr("Warning"), tr("Need to add the rtu model!"));
        return;
    }
    modelView->addModel(manuId, elementId);
}

void GModelFrame::onBtnDel()
{
    modelView->deleteCurrentItem();
    clearLibraryProperties();
}

bool GModelFrame::refillCombo()
{
    const quint64 failuresBefore = sqlFailureCount();
    // A refresh that fails while the database still answers counts as done: waiting for the
    // connection would not help it.
    if (manuCombo->refresh() || !GModelView::givenUpSince(failuresBefore))
        return true;
    // The combo keeps the whole list it showed; the pane says why it shows
    // no tile and refills both once the database answers.
    modelView->showGivenUp([this] { refreshManuCombo(); });
    return false;
}

void GModelFrame::refreshManuCombo()
{
    // The entry is remembered by its text, because its index can change with the refill.
    const QString shown = manuCombo->currentText();
    if (!refillCombo())
        return;
    int index = manuCombo->count() > 0 ? manuCombo->findText(shown, Qt::MatchExactly) : -1;
    if (index < 0)
        index = 0;
    if (manuCombo->count() > 0)
        manuCombo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the load is started here. With an empty combo
    // box index 0 maps to no id, and the view is loaded with element 0.
    dealManuComboActive(index);
}

void GModelFrame::findModel(int modelId, int elementId, int manuId)
{
    const quint64 failuresBefore = sqlFailureCount();
    if (!gGlobal || !gGlobal->query
        || gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("Id"), QStringLiteral("Id"), modelId)
                == 0) {
        // A lookup gives 0 both for a missing row and for a failed statement; the failure count
        // tells the two apart. Unchanged, it means that the model is really not there.
        if (sqlFailureCount() == failuresBefore) {
            GMessageBox::inform(this, tr("Warning"), tr("Model not Found!"));
            return;
        }
        // The search did not run: the model may well be there. What kept it
        // names itself, else the database's words.
        QString why = failureCauseText();
        if (why.isEmpty())
            why = isolated(lastDatabaseFailure().simplified());
        GMessageBox::inform(this, tr("Warning"),
                            why.isEmpty() ? tr("The model could not be looked for in the database.")
                                          : tr("The model could not be looked for in the database:\n%1").arg(why));
        return;
    }
    modelView->loadModels(manuId, elementId);
    // Right after a load modelIds and the tiles have the same order, so the position in one serves
    // for the other. It is -1 when the load gave up or the model belongs to another manufacturer
    // or element.
    const int index = modelView->modelIds.indexOf(modelId);
    if (index >= 0 && index < modelView->items().size())
        modelView->selectItem(modelView->items().at(index));
}

void GModelFrame::showSavedModel(int modelId, int manuId)
{
    if (!refillCombo())
        return;
    // Looks the map up backwards, from the manufacturer to its combo index; -1 means that the
    // refilled list has no entry for it, and the entry shown before is kept instead.
    const int index = manuCombo->manuIds.key(manuId, -1);
    if (index < 0) {
        refreshManuCombo();
    } else {
        manuCombo->setCurrentIndex(index);
        dealManuComboActive(index);
    }
    const int at = int(modelView->modelIds.indexOf(modelId));
    if (at >= 0 && at < modelView->items().size())
        modelView->markCurrent(modelView->items().at(at));
    modelView->arrangeItems();
}

bool GModelFrame::isCurRtuType(int id)
{
    const int index = manuCombo->currentIndex();
    if (manuCombo->manuIds.contains(index))
        return gGlobal && gGlobal->query
                && manuCombo->manuIds.value(index)
                == gGlobal->selectIntValue(QStringLiteral("CsDevice"), QStringLiteral("ManuId"),
                                           QStringLiteral("Id"), id);
    return manuCombo->elementIds.contains(index) && manuCombo->elementIds.value(index) == id;
}
