// The project window: selection, dragging cards and modems, deleting devices,
// the modified flag, scrolling and the drawing of a rack of each subrack model.
#include "modalcloser.h"
#include "modelfixture.h"

#include "gproperty.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Exact colour of bare canvas. Grabbed pixels are compared with it for equality, so a change to
// the view's background must be made here too, or the checks in noDiagramShowsTheBackground() and
// drawing() fail.
const QColor kCanvas(187, 198, 230);

// A project window showing a diagram; the window owns the diagram and its items.
struct Window
{
    explicit Window(RecordingServices &services)
        : view(new GGraphView)
    {
        graph = new GGraph;
        graph->resetSize();
        graph->setGraphView(view);
        view->setGraph(graph);
        // Code that asks the services for the active window gets this view from here on;
        // channelTexts() depends on it to reach the rack.
        services.view = view;
        view->resize(1000, 760);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    // A window placed in another widget, which owns it.
    Window(RecordingServices &, GGraphView *placed, GGraph *placedGraph)
        : view(placed)
        , graph(placedGraph)
        , owned(false)
    {
    }
    ~Window()
    {
        // A placed view belongs to the widget it was put in, so only the view created by the first
        // constructor is deleted here. The graph is not deleted separately, since it goes with the
        // view.
        if (owned)
            delete view;
    }

    // Puts a device on the diagram (after the rack and everything before).
    template<typename T>
    T *add(T *item)
    {
        // The order of adding matters: where devices overlap, itemAt() returns the later one.
        // Cards added before the rack would be hidden from clicks by it. Adding an item here does
        // not place it on the rack; that takes a separate setCardAt(), setIedAt() or similar call.
        graph->items.append(item);
        return item;
    }
    // screenRect is filled in by drawing, so call redraw() after building or scrolling and before
    // asking for a point.
    QPoint canvasPointOf(const GDevice *device) const { return device->screenRect.center(); }
    QPoint canvasPointOfSlot(int slot) const
    {
        // The slot point is in diagram coordinates, and the two offsets have opposite signs: offX
        // grows when scrolling right, offY falls below zero when scrolling down. With offX 100 and
        // offY -40, the diagram point (300, 200) is at (200, 160) on the canvas.
        const QPointF d = Make::slotPoint(view->rtu(), slot);
        return QPoint(int(d.x() - view->offX), int(d.y() + view->offY));
    }
    // Plays a whole drag as press, one move and release. The modifiers go with the release only,
    // so a drag with Control tests the key's state at the moment of dropping.
    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *canvas = view->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        // A move event has no button of its own; the held left button is given in the buttons
        // state, which is what marks the move as part of a drag.
        QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, to);
    }

    GGraphView *view;
    GGraph *graph;
    bool owned = true;
};

// A project of the subrack model built in code: the rack with a power supply,
// a CPU card with its ports, cards and a modem in the slots, a charger and
// meters where the model has places for them, and IEDs below.
void buildProject(Window &w, const QString &model)
{
    // The rack goes in first, so it lies beneath its devices in hit testing and is items.first(),
    // which deleteDevices() counts on.
    GRtuDevice *rack = w.add(Make::rack(model));
    rack->getRecord()->Name = model;
    // RKB0G gets neither a power supply nor a CPU card, so its cpus list stays empty. The external
    // meter below and the choice of the selected item in drawing() depend on that.
    if (model != QLatin1String("RKB0G")) {
        rack->addPowerSupply(w.add(Make::powerSupply()));
        GCpuDevice *cpu = Make::cpu(w.graph);
        rack->addCpu(w.add(cpu));
        cpu->getRecord()->S1Protocol = QStringLiteral("2");
    }
    // Indexed by slot, so a rack may have at most 16 slots. Empty entries leave the slot free;
    // dragCard() uses slot 4 as its drop target.
    const QStringList kinds = {"DI8", "DO8", "AI4", "ACI8", "", "ACC8", "AO4", "DO5", "DI8", "ACV12", "", "", "DI8", "DO4", "AI4", "DI8"};
    for (int slot = 0; slot < rack->slotCount(); ++slot) {
        // On racks with more than three slots the last one takes a modem in place of the listed
        // card. With eight slots, slot 7 gets the modem and its "DO5" entry is passed over; with
        // three, all the slots go by the list.
        if (slot == rack->slotCount() - 1 && rack->slotCount() > 3) {
            QVERIFY(rack->setModemAt(w.add(Make::modem(slot)), slot));
            continue;
        }
        if (kinds.at(slot).isEmpty())
            continue;
        GCardDevice *card = Make::card(kinds.at(slot));
        // The rack may refuse a card for a slot. A card joins the diagram only once accepted; a
        // refused one has no owner and is deleted here.
        if (rack->setCardAt(card, slot))
            w.add(card);
        else
            delete card;
    }
    // Index -1 stands for a modem place outside the numbered slots. This modem comes in addition
    // to the one in the last slot.
    if (model == QLatin1String("RKB16"))
        QVERIFY(rack->setModemAt(w.add(Make::modem(-1)), -1));
    if (model == QLatin1String("RKB3A"))
        rack->addCharger(w.add(Make::charger()));
    // The IEDs take indexes 0, 2 and 4, leaving gaps between them. dragCard() drops onto the one
    // at 2, and drawing() looks at index 0.
    for (int i = 0; i < 3; ++i)
        QVERIFY(rack->setIedAt(w.add(Make::ied(QStringLiteral("Relay %1").arg(i + 1))), i * 2));
    // At most two meters, fewer if the model's geometry has fewer positions. The IED index is
    // asked for again on each pass, because the meter before may have taken one.
    for (int position = 0; position < rack->geometry().powerMeterPositions && position < 2; ++position) {
        GPMDevice *pm = Make::meter();
        QVERIFY(rack->setPowerMeterAt(rack->firstFreeIedIndex(), position, w.add(pm)));
    }
    if (!rack->cpus.isEmpty()) {
        GPMDevice *external = Make::meter(QStringLiteral("PM2"));
        // Marked external before it is handed to the rack, and placed with position -1 since it
        // takes none of the rack's own meter positions. Index 8 keeps clear of the relays at 0, 2
        // and 4.
        external->isExternal = true;
        QVERIFY(rack->setPowerMeterAt(8, -1, w.add(external)));
    }
}

} // namespace

// Each test runs against a fresh session whose services record what the view asks for, such as
// enabling Save or opening a dialog. Tests build their Window as a local object, so it is
// destroyed before cleanup() drops the session it works with.
class TstDiagramView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelSession> m_session;

private Q_SLOTS:
    void init()
    {
        // English, because the tests compare message texts and press dialog buttons by their
        // English captions.
        m_session = std::make_unique<ModelSession>(QStringLiteral("English"), false);
        QVERIFY(m_session->isValid());
    }
    void cleanup() { m_session.reset(); }

    void itemAt()
    {
        GGraph graph;
        QVERIFY(!graph.itemAt(10, 10));
        std::unique_ptr<GCardDevice> a(Make::card(QStringLiteral("DI8")));
        std::unique_ptr<GCardDevice> b(Make::card(QStringLiteral("DO8")));
        // Both cards share one position, so only their order in the list can decide which of them
        // is hit.
        a->x = b->x = 0;
        a->y = b->y = 0;
        QImage image(100, 400, QImage::Format_RGB32);
        QPainter p(&image);
        // Drawing gives the cards the screen rectangles that itemAt() searches; an image serves as
        // the target, so no window is needed.
        a->draw(&p, 0, 0);
        b->draw(&p, 0, 0);
        graph.items = {a.get(), b.get()};
        QCOMPARE(graph.itemAt(10, 10), b.get());
        graph.items = {b.get(), a.get()};
        QCOMPARE(graph.itemAt(10, 10), a.get());
        // Same height as the hits above but to the right of the cards, so the width is checked as
        // well.
        QVERIFY(!graph.itemAt(60, 10));
        QCOMPARE(graph.rect(), QRect(0, 0, 2048, 4096));
        graph.resetSize();
        QCOMPARE(graph.visibleRect(), QRect(0, 0, 2500, 900));
        // The unique_ptrs own the cards and are destroyed before the graph, which was declared
        // first. Emptying the list keeps the graph from holding pointers to deleted cards.
        graph.items.clear();
    }

    void noDiagramShowsTheBackground()
    {
        GGraphView view;
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Two opposite corners are sampled, to show that the background fills the whole canvas.
        const QImage image = view.canvas()->grab().toImage();
        QCOMPARE(image.pixelColor(5, 5), kCanvas);
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), kCanvas);
        QCOMPARE(view.windowTitle(), QStringLiteral("127.0.0.1"));
    }

    void selection()
    {
        Window w(m_session->services);
        buildProject(w, QStringLiteral("RKB8"));
        w.view->redraw();
        QList<GProObject *> shown;
        // The signal carries the session's property hub and not the clicked device; the device is
        // found through the hub's target().
        QObject::connect(w.view, &GGraphView::sigShowProperty, w.view, [&shown](GProObject *o) { shown << o; });
        GRtuDevice *rack = w.view->rtu();
        GCardDevice *card = rack->cards.at(1);
        QTest::mouseClick(w.view->canvas(), Qt::LeftButton, {}, w.canvasPointOf(card));
        QCOMPARE(w.view->currentItem(), card);
        QCOMPARE(m_session->hub()->target(), card);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first(), m_session->hub());

        // A port shows its own section but edits the CPU card.
        GCpuDevice *cpu = rack->cpus.first();
        QTest::mouseClick(w.view->canvas(), Qt::LeftButton, {}, w.canvasPointOf(cpu->lanPort));
        QCOMPARE(w.view->currentItem(), cpu->lanPort);
        QCOMPARE(m_session->hub()->target(), cpu);
        QCOMPARE(m_session->hub()->at(0)->key(), QStringLiteral("SourceIpAddress"));

        // Empty canvas: no item, the diagram's own properties.
        QTest::mouseClick(w.view->canvas(), Qt::LeftButton, {}, QPoint(5, 740));
        QVERIFY(!w.view->currentItem());
        QCOMPARE(m_session->hub()->mode(), int(GProObject::DiagramMode));
        QVERIFY(!w.view->isDragging());
        // Selecting alone must not mark the project as changed.
        QVERIFY(!w.view->isModified());
    }

    void dragCard()
    {
        Window w(m_session->services);
        buildProject(w, QStringLiteral("RKB8"));
        w.view->redraw();
        GRtuDevice *rack = w.view->rtu();
        GCardDevice *card = rack->cards.at(0);

        // Released at the start point, or with Control held: nothing moves.
        w.drag(w.canvasPointOf(card), w.canvasPointOf(card));
        // Slot 4 is also the target of the successful drag below, so Control is the only thing
        // that stops this one.
        w.drag(w.canvasPointOf(card), w.canvasPointOfSlot(4), Qt::ControlModifier);
        QCOMPARE(rack->cards.at(0), card);
        QVERIFY(!w.view->isModified());

        // Refused (onto the IED row): nothing moves and nothing is modified.
        w.drag(w.canvasPointOf(card), w.canvasPointOf(rack->ieds.at(2)));
        QCOMPARE(rack->cards.at(0), card);
        QVERIFY(!w.view->isModified());
        // Counts the calls and not just the flag's value: a refused drop must not touch the Save
        // state at all.
        QCOMPARE(m_session->services.saveEnabledCalls, 0);

        w.drag(w.canvasPointOf(card), w.canvasPointOfSlot(4));
        // The rack's list and the card's own slot number must agree after a move.
        QCOMPARE(rack->cards.at(4), card);
        QCOMPARE(card->slot(), 4);
        QVERIFY(card->changed);
        QVERIFY(w.view->isModified());
        QVERIFY(m_session->services.saveEnabled);
        QVERIFY(!w.view->isDragging());
    }

    void deleteDevices()
    {
        Window w(m_session->services);
        buildProject(w, QStringLiteral("RKB5A"));
        w.view->redraw();
        GRtuDevice *rack = w.view->rtu();
        const int before = w.graph->items.size();

        // Cancelled: nothing happens.
        GCardDevice *card = rack->cards.at(0);
        // Names the first DI point, which belongs to the card in slot 0, so that the deletion can
        // be seen to clear it.
        m_session->project->freeDiPoints[0]->ChannelName = QStringLiteral("Breaker");
        w.view->setCurrentItem(card);
        {
            // The closer must exist before menuActivated(), which does not return until its
            // message box is answered. It presses the named button and keeps the texts it saw.
            ModalCloser closer({QStringLiteral("Cancel")});
            card->menuActivated(2);
            QCOMPARE(closer.texts, QStringList{QStringLiteral("Are you sure you want to delete the Card?")});
        }
        QCOMPARE(w.graph->items.size(), before);

        {
            ModalCloser closer({QStringLiteral("Ok")});
            card->menuActivated(2);
        }
        QCOMPARE(w.graph->items.size(), before - 1);
        QVERIFY(!rack->cards.at(0));
        // The list keeps its 16 entries, with null in the emptied place, so an index is still a
        // slot number.
        QCOMPARE(rack->cards.size(), 16);
        // The deleted card leaves the diagram but is kept in deletedItems.
        QCOMPARE(w.view->deletedItems, QList<GMeta *>{card});
        QCOMPARE(m_session->project->freeDiPoints[0]->ChannelName, QString());
        QVERIFY(w.view->isModified());
        QVERIFY(!w.view->currentItem());
        QCOMPARE(m_session->hub()->mode(), int(GProObject::DiagramMode));

        // The CPU card leaves with its ports and sockets.
        GCpuDevice *cpu = rack->cpus.first();
        // Deletion works on the view's current item, so the device is selected before its menu
        // entry is run.
        w.view->setCurrentItem(cpu);
        {
            ModalCloser closer({QStringLiteral("Ok")});
            cpu->menuActivated(2);
        }
        QVERIFY(rack->cpus.isEmpty());
        for (GMeta *item : std::as_const(w.graph->items))
            QVERIFY(item->typeId() != GMeta::PortType && item != cpu);

        // The rack stays while anything stands on it.
        w.view->setCurrentItem(rack);
        {
            ModalCloser closer({QStringLiteral("Ok")});
            rack->menuActivated(2);
            QCOMPARE(closer.texts, QStringList{QStringLiteral("You Should Remove Cards then Remove Subrack!")});
        }
        QCOMPARE(w.graph->items.first(), rack);
        // A copy without the rack, because deleteCurrentItem() changes the list while this loop
        // runs.
        const QList<GMeta *> rest = w.graph->items.mid(1);
        for (GMeta *item : rest) {
            w.view->setCurrentItem(item);
            // Repeats the menu's deletion without its confirmation box: the item is recorded in
            // deletedItems, then taken off the diagram.
            w.view->deletedItems.append(item);
            w.view->deleteCurrentItem();
        }
        QVERIFY(!rack->holdsDevices());
        w.view->setCurrentItem(rack);
        {
            ModalCloser closer({QStringLiteral("Ok")});
            rack->menuActivated(2);
            QCOMPARE(closer.texts, QStringList{QStringLiteral("Are you sure you want to remove the device?")});
        }
        QVERIFY(w.graph->items.isEmpty());
        QVERIFY(w.view->deletedItems.contains(rack));
    }

    // The channel texts of the project points read the active window's rack.
    void channelTexts()
    {
        CsPointDiRecord point;
        point.ProvPoint = QStringLiteral("12");
        CsPointAiRecord ai;
        ai.ProvPoint = QStringLiteral("9");
        // With no window there is no rack to look in, and the text ends in "(Reserve)".
        QCOMPARE(point.channelText(), QStringLiteral("2 : 4,9 (Reserve)"));
        Window w(m_session->services);
        GRtuDevice *rack = w.add(Make::rack(QStringLiteral("RKB8")));
        // Slots count from 0 in code but from 1 in the text: the card in slot 1 shows as "2", and
        // the ACI12 in slot 3 as "4".
        QVERIFY(rack->setCardAt(w.add(Make::card(QStringLiteral("DI8"))), 1));
        QVERIFY(rack->setCardAt(w.add(Make::card(QStringLiteral("ACI12"))), 3));
        QCOMPARE(point.channelText(), QStringLiteral("2 : 4,9"));
        ai.ProvPoint = QStringLiteral("17");   // slot 4, covered by the ACI12 in slot 3
        QCOMPARE(ai.channelText(), QStringLiteral("4 : ACI12"));
        // The text is worked out on each call, so taking the active window away brings back
        // "(Reserve)" although the rack still exists.
        m_session->services.view = nullptr;
        QCOMPARE(point.channelText(), QStringLiteral("2 : 4,9 (Reserve)"));
    }

    void doubleClickOpensTheDialog()
    {
        Window w(m_session->services);
        buildProject(w, QStringLiteral("RKB8"));
        w.view->redraw();
        QTest::mouseDClick(w.view->canvas(), Qt::LeftButton, {}, w.canvasPointOf(w.view->rtu()->ieds.at(0)));
        QTest::mouseDClick(w.view->canvas(), Qt::LeftButton, {}, w.canvasPointOf(w.view->rtu()->cpus.first()->comPort));
        // One entry after two double clicks: the IED opens its dialog, the port opens none.
        QCOMPARE(m_session->services.dialogs, QStringList{QStringLiteral("ied")});
    }

    void activation()
    {
        Window w(m_session->services);
        buildProject(w, QStringLiteral("RKB8"));
        w.view->setCurrentItem(w.view->rtu());
        // Activating a window clears its selection and passes its own modified flag on to the Save
        // action, so both states of the flag are tried.
        w.view->activateView();
        QVERIFY(!w.view->currentItem());
        QVERIFY(!m_session->services.saveEnabled);
        w.view->setModified(true);
        w.view->activateView();
        QVERIFY(m_session->services.saveEnabled);
    }

    void scrolling()
    {
        Window w(m_session->services);
        buildProject(w, QStringLiteral("RKB16"));
        QScrollBar *h = w.view->horizontalBar();
        h->setValue(h->maximum());
        const int canvasWidth = w.view->canvas()->width();
        // Scrolled fully right, the canvas ends at the diagram's width of 2500 set by resetSize(),
        // give or take three pixels of rounding.
        QVERIFY(qAbs(w.view->offX + canvasWidth - 2500) <= 3);
        h->setValue(0);
        QCOMPARE(w.view->offX, 0.0);

        QScrollBar *v = w.view->verticalBar();
        // An angle of -120 is one notch of an ordinary wheel towards the user; it must move the
        // bar by exactly one single step.
        QWheelEvent down(QPointF(50, 50), w.view->canvas()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.view->canvas(), &down);
        QCOMPARE(v->value(), v->singleStep());
        QVERIFY(w.view->offY < 0);
        // A scrolled diagram is drawn and hit at its scrolled place.
        w.view->redraw();
        GRtuDevice *rack = w.view->rtu();
        // The rack stands 20 below the top of the diagram. With offY at -15 its drawn top would be
        // 5.
        QCOMPARE(rack->screenRect.top(), int(20 + w.view->offY));
        // Only a hit is required and not the rack itself, since a device standing on the rack may
        // cover its centre.
        QCOMPARE(w.graph->itemAt(rack->screenRect.center().x(), rack->screenRect.center().y()) != nullptr, true);
    }

    void windowReleasesItsItems()
    {
        // A QPointer turns null when its object is destroyed, so the items can be checked after
        // the window has gone.
        QList<QPointer<GMeta>> items;
        {
            Window w(m_session->services);
            buildProject(w, QStringLiteral("RKB16"));
            for (GMeta *item : std::as_const(w.graph->items))
                items << item;
            // One card is moved to deletedItems first, so the test covers both the items on the
            // diagram and those already deleted from it.
            w.view->setCurrentItem(w.view->rtu()->cards.at(0));
            w.view->deletedItems.append(w.view->currentItem());
            w.view->deleteCurrentItem();
        }
        for (const QPointer<GMeta> &item : std::as_const(items))
            QVERIFY(item.isNull());
    }

    // Each subrack model drawn with its devices: the boxes of the model stand
    // where its places are, the IED bus below. With ZANDREL_SCREENSHOT_DIR set,
    // the window and the property panel are written there as PNG files, in
    // English and in Persian.
    void drawing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("language");
        for (const char *model : {"RKB3A", "RKB5A", "RKB5D", "RKB0G", "RKB8", "RKB16"})
            for (const char *language : {"English", "Persian"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(model, language))) << model << language;
    }

    void drawing()
    {
        QFETCH(QString, model);
        QFETCH(QString, language);
        // Set before the panel and view are created, so that they are built in the row's language.
        // init() starts the next row in English again.
        gLanguageManager->setLanguage(language);
        QWidget frame;
        frame.setLayoutDirection(language == QLatin1String("Persian") ? Qt::RightToLeft : Qt::LeftToRight);
        auto *layout = new QHBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *panel = new GProperty(&frame, "property");
        panel->setFixedWidth(330);
        auto *view = new GGraphView(&frame);
        layout->addWidget(panel);
        layout->addWidget(view);
        auto *graph = new GGraph;
        graph->resetSize();
        graph->setGraphView(view);
        view->setGraph(graph);
        // The Window constructor for a placed view leaves the services alone, so the active view
        // is set by hand.
        m_session->services.view = view;
        QObject::connect(view, &GGraphView::sigShowProperty, panel, &GProperty::dealShowProperty);
        Window w{m_session->services, view, graph};
        buildProject(w, model);
        // Pictures as a library whose device types point at the program's
        // own pictures shows them.
        for (GMeta *item : std::as_const(graph->items)) {
            auto *device = static_cast<GDevice *>(item);
            QString picture;
            switch (item->typeId()) {
            case GMeta::CardType: {
                const QString kind = static_cast<GCardDevice *>(item)->cardType().toLower();
                // AC cards keep three letters of their kind and the others two: "aci8" gives
                // card_aci, "di8" gives card_di. "acc8" is left out of this rule and named just
                // below.
                picture = QStringLiteral("card_") + kind.left(kind.startsWith(QLatin1String("ac")) && kind != QLatin1String("acc8") ? 3 : 2);
                if (kind == QLatin1String("acc8"))
                    picture = QStringLiteral("card_acc");
                break;
            }
            case GMeta::CpuType: picture = QStringLiteral("cpu"); break;
            case GMeta::PowerSupplyType: picture = QStringLiteral("power_supply"); break;
            case GMeta::ChargerType: picture = QStringLiteral("charger"); break;
            case GMeta::ModemType: picture = QStringLiteral("modem"); break;
            case GMeta::PowerMeterType: picture = QStringLiteral("power_meter"); break;
            case GMeta::IedType: picture = QStringLiteral("ied"); break;
            // The rack and the ports get no picture and are skipped by the check that follows.
            default: break;
            }
            // The path is relative, so the test must be run from the directory that holds
            // images/system.
            if (!picture.isEmpty())
                QVERIFY2(device->image.load(QStringLiteral("images/system/%1.png").arg(picture)), qPrintable(picture));
        }
        frame.resize(1560, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        GRtuDevice *rack = view->rtu();
        // The cast gives both branches the common type GMeta *, which the conditional operator
        // needs.
        GMeta *selected = rack->cpus.isEmpty() ? static_cast<GMeta *>(rack) : rack->cpus.first();
        view->setCurrentItem(selected);
        panel->listView->setCurrentItem(panel->listView->row(0));

        const QImage canvas = view->canvas()->grab().toImage();
        // The rack's body and its right column end at the model's width.
        const int right = int(20 + rack->w) - 1;
        QCOMPARE(canvas.pixelColor(right + 3, 100), kCanvas);
        QVERIFY(canvas.pixelColor(right - 30, 60) != kCanvas);
        // The IED bus is drawn below a rack with a CPU card.
        const int busY = rack->screenRect.bottom() + 70;
        const int busX = int(20 + rack->geometry().iedBusBase) + 85 * 9;
        // The bus is expected if there is a CPU card or an IED at index 0. buildProject() always
        // puts a relay there, so RKB0G is expected to show it too.
        QCOMPARE(canvas.pixelColor(busX, busY) != kCanvas, !rack->cpus.isEmpty() || rack->ieds.at(0));
        QVERIFY(panel->listView->topLevelItemCount() > 0);

        const QString dir = qEnvironmentVariable("ZANDREL_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            // Written after the pixel checks, so a row that fails them leaves no picture. RKB8 in
            // Persian becomes rack_RKB8_fa.png.
            QVERIFY(frame.grab().save(QStringLiteral("%1/rack_%2_%3.png").arg(dir, model, language == QLatin1String("Persian") ? QStringLiteral("fa") : QStringLiteral("en"))));
        }
        // The view is destroyed with the frame when this function ends, while the session lives on
        // until cleanup(); the services must not keep a pointer to it.
        m_session->services.view = nullptr;
    }
};

// Supplies main() with the application object that widgets need. The .moc include is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TstDiagramView)
#include "tst_diagramview.moc"
