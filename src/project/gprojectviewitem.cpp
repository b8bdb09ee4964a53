/*
 * Draws one project as a tile and carries out its menu entries: delete, rename in place and
 * properties. The view sets x and y, draw turns them into drawnRect at the current scroll offset,
 * and hitTest and drawSelection work from that rectangle, so draw has to run before them. Deleting
 * and renaming change the database first; the tile, the view and the open project's data in
 * gGlobal follow only when the change is Done. Deleting, like accepting the properties, ends with
 * the view scheduling this tile for deletion.
 */
#include "gprojectviewitem.h"

#include "csprojectrecord.h"
#include "gchangenotice.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "gmessagebox.h"
#include "gprojectpropertydlg.h"
#include "gprojectservices.h"
#include "gprojectview.h"

#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kTextColor(52, 52, 52);
const QColor kOpenProjectFill(220, 220, 220);
const QColor kBandColor(186, 208, 252);
const QColor kBandBorder(172, 168, 153);

// The project's picture: images/<imageName>, kept inside the images folder,
// or the default project picture.
QPixmap projectPicture(const QString &imageName)
{
    if (imageName.isEmpty())
        return QPixmap(QStringLiteral("./images/system/project.png"));
    const QString path = confinedImagePath(QStringLiteral("images/") + imageName);
    // Without a confined path the picture is null, and draw leaves the frame empty.
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace

GProjectViewItem::GProjectViewItem(GProjectView *view, int projectId, const QString &name, const QString &version,
                                   const QString &buildDate, const QString &imageName)
    : projectId(projectId)
    , picture(projectPicture(imageName))
    , name(name)
    , version(version)
    , buildDate(buildDate)
    , imageName(imageName)
    , m_view(view)
{
    // A child of the view, so that it can lie over the drawn tiles; the tile itself is only
    // painted and has no widget of its own.
    renameEditor = new GProLineEdit(view);
    renameEditor->setObjectName(QStringLiteral("renameEditor"));
    renameEditor->hide();
    connect(renameEditor.data(), &GProLineEdit::sigValChanged, this, &GProjectViewItem::dealReName);
}

GProjectViewItem::GProjectViewItem() = default;

GProjectViewItem::~GProjectViewItem()
{
    // The view, as the editor's parent, would otherwise keep the editors of all earlier tiles
    // until its own end.
    delete renameEditor.data();
}

bool GProjectViewItem::isOpenProject() const
{
    // Compared anew on each call, so the tile needs no notice when another project is opened; it
    // shows at the next drawing.
    return gGlobal && projectId == gGlobal->currentProjectId;
}

bool GProjectViewItem::hitTest(double px, double py, double)
{
    // The area matches the selection band: 10 left of the tile and 5 above and below.
    // QRect::bottom() is top + height - 1, hence the 6: a tile 40 high at top 5 has bottom 44 and
    // takes 0 < py <= 50. Excluding one edge and including the other gives a point between two
    // tiles to just one of them.
    const double left = drawnRect.left() - 10;
    return left < px && px <= left + selectionWidth && drawnRect.top() - 5 < py && py <= drawnRect.bottom() + 6;
}

// dx is subtracted but dy is added, as the view passes its zero or negative scrollOffset: y 105
// with offset -60 is drawn at 45.
void GProjectViewItem::draw(QPainter *p, double dx, double dy)
{
    const int left = int(x - dx);
    const int top = int(dy + y);
    const int w = int(width);
    const int h = int(height);
    drawnRect = QRect(left, top, w, h);

    const QBrush brush = p->brush();
    if (isOpenProject()) {
        p->setBrush(kOpenProjectFill);
        p->drawRect(left, top, 40, h);
        // Restored at once so that the frame drawn next is an outline and does not paint over the
        // fill.
        p->setBrush(brush);
    }
    p->setPen(kTextColor);
    p->drawRect(left, top, 40, h);
    // The texts end where the tile's band ends, a name too long cut short.
    const int textWidth = selectionWidth - 10 - 44 - 2;
    // A selection width of 206 leaves 206 - 10 - 44 - 2 = 150 pixels: 10 for the band left of the
    // tile, 44 up to the text and 2 of margin. If nothing is left, the text is drawn whole.
    const QFontMetrics metrics = p->fontMetrics();
    auto fitted = [&](const QString &text) {
        return textWidth > 0 ? metrics.elidedText(text, Qt::ElideRight, textWidth) : text;
    };
    const QPen pen = p->pen();
    p->setPen(nameColor);
    p->drawText(QPoint(left + 44, top + 11), fitted(name));
    p->setPen(pen);
    p->drawText(QPoint(left + 44, top + 25), fitted(version));
    p->drawText(QPoint(left + 44, top + 39), fitted(buildDate));

    const int pw = picture.width();
    const int ph = picture.height();
    QRect target;
    // A picture narrower than the 40-pixel frame is centred in its own size: 32 wide at left 10
    // starts at 10 - 16 + 20 = 14. A wider one is scaled to the middle 20 pixels. Height follows
    // the same rule on its own. setLeft and setTop keep the opposite edge, so the size must be set
    // after them.
    if (pw < 40) {
        target.setLeft(left - pw / 2 + 20);
        target.setWidth(pw);
    } else {
        target.setLeft(int(left + 10.0));
        target.setWidth(20);
    }
    if (ph < h) {
        target.setTop(h / 2 - ph / 2 + top);
        target.setHeight(ph);
    } else {
        target.setTop(int(top + h * 0.25));
        target.setHeight(int(h * 0.5));
    }
    if (!picture.isNull())
        p->drawPixmap(target, picture);
    p->setBrush(brush);
    // The editor was placed for the scroll offset at which it was opened, so it would not follow
    // the tile to a new position.
    if (renameEditor)
        renameEditor->hide();
}

// A band lightest at its top and bottom edges and 15 percent darker in the
// middle, with a thin border.
void GProjectViewItem::drawSelection(QPainter *p)
{
    const int left = drawnRect.left() - 10;
    const int top = drawnRect.top() - 5;
    const int bandHeight = int(height + 10.0);
    // A height of 1 would make half 0 and the shading below divide by zero.
    if (selectionWidth <= 1 || bandHeight <= 1)
        return;
    const int bottomRow = top + bandHeight - 1;
    const int half = bandHeight / 2;
    const QPen pen = p->pen();
    // Works from both edges towards the middle, and includes half so that an odd height gets its
    // middle row. At the last step the red part 186 becomes 186 * 0.85 = 158.
    for (int i = 0; i <= half; ++i) {
        auto shade = [i, half](int c) { return int(c - double(i) * c * 15 / (half * 100.0)); };
        p->setPen(QColor(shade(kBandColor.red()), shade(kBandColor.green()), shade(kBandColor.blue())));
        p->drawLine(left, top + i, left + selectionWidth - 1, top + i);
        p->drawLine(left, bottomRow - i, left + selectionWidth - 1, bottomRow - i);
    }
    p->setPen(kBandBorder);
    const int right = left + selectionWidth;
    const int bottom = int(top + height + 10.0);
    p->drawLine(left, top, right, top);
    p->drawLine(left, top, left, bottom);
    p->drawLine(left, bottom, right, bottom);
    p->drawLine(right, top, right, bottom);
    p->setPen(pen);
}

void GProjectViewItem::buildContextMenu(QMenu *menu)
{
    // These ids come back through the default branch of GProjectView::doMenu, so they must differ
    // from the ids the view handles itself while a tile is selected.
    addMenuEntry(menu, 1, QStringLiteral("./images/system/delete.png"), tr("Delete"));
    addMenuEntry(menu, 2, QStringLiteral("./images/system/check.png"), tr("Rename"));
    addMenuEntry(menu, 3, QStringLiteral("./images/system/systemparam.png"), tr("Properties"));
}

void GProjectViewItem::menuActivated(int id)
{
    switch (id) {
    case 1:
        deleteProject();
        break;
    case 2:
        renameInPlace();
        break;
    case 3:
        showProperties();
        break;
    default:
        break;
    }
}

void GProjectViewItem::move(double dx, double dy)
{
    // Lasts only until the view arranges its tiles again, which sets x and y anew.
    x += dx;
    y += dy;
}

void GProjectViewItem::deleteProject()
{
    GMessageBox box(GMessageBox::Information, tr("Warning"), tr("Are you sure you want to delete the project?"),
                    GMessageBox::NoButton, nullptr);
    QPushButton *ok = box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.addButton(tr("Cancel"), GMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() != ok)
        return;
    // The open project closes only once its rows are gone: a refused
    // removal, or one whose outcome is not known, leaves it open with its
    // edits and its tile in place.
    const GGlobal::ChangeOutcome removed = gGlobal->removeProject(*gGlobal->query, projectId);
    if (removed != GGlobal::ChangeOutcome::Done) {
        GChangeNotice::tell(nullptr, tr("Warning"), removed, tr("The project could not be deleted from the database."),
                            GChangeNotice::projectHeld());
        return;
    }
    if (isOpenProject())
        GOpenProject::close();
    // Has to be the last step, as the tile is then scheduled for deletion; it stays valid until
    // this call has returned.
    if (m_view)
        m_view->removeTile(this);
}

void GProjectViewItem::renameInPlace()
{
    if (!renameEditor || !m_view)
        return;
    // Same place as the drawn name: y 55 with a scroll offset of -30 gives 25. needsRedraw must
    // stay unset here, because draw would hide the editor again.
    renameEditor->setGeometry(int(x + 44.0), int(int(m_view->scrollOffset) + y), 120, 16);
    renameEditor->setText(name);
    renameEditor->show();
    renameEditor->setFocus();
}

void GProjectViewItem::dealReName(const QString &text)
{
    if (renameEditor)
        renameEditor->hide();
    // A stored name left as it stands is no new name: it keeps working.
    if (text != name && GProjectPropertyDlg::refuseName(m_view, text))
        return;
    // The tile shows the name the database holds: the new one once the
    // rename stands, the old one when it was not made or is not known.
    const GGlobal::ChangeOutcome renamed = text == name ? GGlobal::ChangeOutcome::Done
                                                        : gGlobal->renameProject(*gGlobal->query, projectId, text);
    if (renamed != GGlobal::ChangeOutcome::Done) {
        GChangeNotice::tell(m_view, tr("Warning"), renamed, tr("The project could not be renamed in the database."),
                            GChangeNotice::projectHeld());
        return;
    }
    name = text;
    // The editor also reports when a drawing of the view hides it.
    if (m_view) {
        m_view->needsRedraw = true;
        // Only schedules the paint. A repaint() could start a second drawing inside the one that
        // has just hidden the editor.
        m_view->update();
    }
    if (isOpenProject()) {
        gGlobal->projectName = name;
        GProjectServices::instance()->refreshStatusBar();
    }
}

void GProjectViewItem::showProperties()
{
    bool accepted = false;
    {
        GProjectPropertyDlg dialog(m_view, "projectdlg", true,
                                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        dialog.setProject(projectId);
        // The dialog is destroyed at the end of this block, before the row is read back and the
        // tiles are rebuilt.
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;

    CsProjectRecord record;
    record.load(projectId, *gGlobal->query);
    name = record.Name;
    version = record.ProjectVersion;
    buildDate = record.BuildDate;
    if (m_view) {
        m_view->needsRedraw = true;
        m_view->repaint();
    }
    if (isOpenProject()) {
        gGlobal->projectName = record.Name;
        // Copied field by field because the open record stays in use and holds more than the
        // dialog's texts, such as its free points.
        if (CsProjectRecord *open = gGlobal->currentProject) {
            open->Name = record.Name;
            open->Description = record.Description;
            open->EngineerName = record.EngineerName;
            open->Company = record.Company;
            open->Department = record.Department;
            open->ProjectNumber = record.ProjectNumber;
            open->Comment = record.Comment;
            open->ImagePath = record.ImagePath;
        }
        GProjectServices::instance()->refreshStatusBar();
    }
    // Rebuilds every tile, this one included: nothing of it is used after.
    if (m_view)
        m_view->loadGroup(record.ProjectGroupId);
}
