// The property panel: rows of the shown properties, the editor of each kind,
// and edits that reach the record and mark the project modified.
#include "typeddescriptions.h"
#include "modalcloser.h"
#include "modelfixture.h"

#include "gelidedlabel.h"
#include "gnamerule.h"
#include "gnotice.h"
#include "gprolineedit.h"
#include "gproperty.h"
#include "gtextdirection.h"
#include "qtcolorcombobox.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// A target with a colour and a picture, for the editor kinds that no record
// of the diagram has.
class PaletteItem : public GMeta
{
public:
    // Starts blue, and colourRowAndLibraryMode() counts on it: the swatch's pixel is compared with
    // this value, and the combo box has to open on "Blue" before red is picked.
    QColor colour = QColor(0, 0, 255);
    bool hitTest(double, double, double) override { return false; }
    void draw(QPainter *, double, double) override {}
    void drawFrame(QPainter *, double, double) override {}
    void drawSelection(QPainter *) override {}
    int typeId() override { return 99; }
    // Answers null, so this target cannot be copied. The test that uses it only reads and sets its
    // properties.
    GMeta *clone() override { return nullptr; }
    void move(double, double) override {}
    // "Picture" and "Locked" answer the number 0, which gives the picture row a value without a
    // picture and the checkbox row an unchecked state. An unknown key answers an invalid QVariant.
    QVariant getProperty(const QString &key) override
    {
        if (key == QLatin1String("Colour"))
            return colour;
        if (key == QLatin1String("Picture") || key == QLatin1String("Locked"))
            return QVariant(0);
        return QVariant();
    }
    // Answers true only when the colour really changed. From blue, setting (255, 0, 0) stores it
    // and answers true; setting the same red again answers false, and so does a key other than
    // "Colour".
    bool setProperty(const QString &key, const QVariant &value) override
    {
        if (key != QLatin1String("Colour") || value.value<QColor>() == colour)
            return false;
        colour = value.value<QColor>();
        return true;
    }
};

// The application's style, recording the texts it is asked to draw.
class RecordingStyle : public QProxyStyle
{
public:
    // Notes the text first and then lets the base class paint it, so the widget looks and measures
    // as it does without the recording.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole) const override
    {
        texts << text;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

    // Mutable because QStyle declares drawItemText() const, and the recording has to grow inside
    // it. The texts stand in the order they were drawn.
    mutable QStringList texts;
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each row of a
// data function, so every run starts from a new session, panel and rack. The tests put an item's
// properties into the session's hub, let the panel build its rows from the hub, then work the
// row's editor and check three places: the record, the row's text and the count of modified calls.
class TstPropertyPanel : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last if cleanup() has not done it: the panel shows rows of
    // the hub that the session holds.
    std::unique_ptr<ModelSession> m_session;
    std::unique_ptr<GProperty> m_panel;
    // The "RKB8" rack that many tests show. It is owned here, not by the hub; a test that needs
    // another device keeps that one in a local unique_ptr.
    std::unique_ptr<GRtuDevice> m_rack;

    // Shows an item the way a selection would: the hub is emptied, the item describes itself to
    // it, and the panel builds its rows from it. Without the clear, the rows of the item shown
    // before could stay in the hub. A second call builds the rows anew, so look rows and editors
    // up again after it.
    void show(GMeta *item)
    {
        GProObject *hub = m_session->hub();
        hub->clear();
        item->setupProperties(hub);
        m_panel->dealShowProperty(hub);
    }
    // Finds a row by its property key, not by its label, so the same call works in Persian. It
    // answers null for a key without a row, and many callers use the answer unchecked, so a
    // missing row ends the test run rather than failing one check.
    GProListViewItem *row(const QString &key)
    {
        GProListView *list = m_panel->listView;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->row(i)->item()->key() == key)
                return list->row(i);
        return nullptr;
    }
    // Selects the row and answers its editor.
    template<typename Editor>
    Editor *select(const QString &key)
    {
        GProListViewItem *r = row(key);
        if (!r)
            return nullptr;
        m_panel->listView->setCurrentItem(r);
        // Null has two meanings here, as for the missing row above: the row has no editor, or its
        // editor is of another class than the one asked for. Callers that verify the pointer
        // thereby check the editor's kind too.
        return qobject_cast<Editor *>(r->provider()->editor());
    }

private Q_SLOTS:
    // A failed check in here keeps the test function from running, so the tests need not ask again
    // whether the session opened or the panel is on the screen.
    void init()
    {
        m_session = std::make_unique<ModelSession>();
        QVERIFY(m_session->isOpen());
        m_panel = std::make_unique<GProperty>(nullptr, "property");
        m_panel->resize(360, 600);
        m_panel->show();
        // Later steps click at positions inside the panel, compare its geometry and ask editors
        // whether they are visible; all this needs a window that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        // Hub and panel are joined by hand here. refreshAfterADialog() relies on this connection:
        // refreshValue() on the hub reaches the rows through it.
        QObject::connect(m_session->hub(), &GProObject::sigRefreshValue, m_panel.get(), &GProperty::dealRefreshValue);
        m_rack.reset(Make::rack(QStringLiteral("RKB8")));
    }
    void cleanup()
    {
        // The order matters: the panel goes first because it shows the hub's rows, then the rack
        // those rows describe, and the session with the hub goes last.
        m_panel.reset();
        m_rack.reset();
        m_session.reset();
    }

    // Checks the plain display of a rack: one row for each property in the hub, labels in the
    // first column and values in the second.
    void rows()
    {
        show(m_rack.get());
        GProListView *list = m_panel->listView;
        QCOMPARE(list->topLevelItemCount(), m_session->hub()->count());
        // Labels start with a blank, which the comparison has to include. The Persian labels below
        // have it too.
        QCOMPARE(list->row(0)->text(0), QStringLiteral(" Name"));
        QCOMPARE(row(QStringLiteral("StationName"))->text(1), QStringLiteral("BRIMEL"));
        // The record keeps a choice as its index, and the row shows the text of that index: here
        // "1" reads "50 Hz", and comboAndSpin() writes "0" to get "60 Hz".
        QCOMPARE(row(QStringLiteral("SystemFrequency"))->text(1), QStringLiteral("50 Hz"));
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Property"));
        // Showing an item selects no row, so no editor opens until the user, or select() in these
        // tests, picks one.
        QVERIFY(!list->currentItem());
        QCOMPARE(m_panel->listView->objectName(), QStringLiteral("prolistview"));
    }

    void persianLabels()
    {
        // Set before show(), so that the rows are built in Persian. Only labels and choice texts
        // change, down to the digits of "50"; the keys used to find the rows stay as they are.
        gLanguageManager->setLanguage(QStringLiteral("Persian"));
        show(m_rack.get());
        QCOMPARE(row(QStringLiteral("StationName"))->text(0), QStringLiteral(" نام ایستگاه"));
        QCOMPARE(row(QStringLiteral("SystemFrequency"))->text(1), QStringLiteral("۵۰ هرتز"));
    }

    // A card's "@"-joined settings: in Persian the row holds the text as in
    // English, and its value is drawn through the style, which lays out a
    // value that reads left to right in its order in a right-to-left panel.
    void persianCardSettings()
    {
        const std::unique_ptr<GCardDevice> card(Make::card(QStringLiteral("ACI4"), 0));
        // The lookup takes two steps: the table answers the Id of the row whose Name is "ACI4",
        // and that Id then finds the same row's ConfigParam2, which goes into the record.
        const int model = gGlobal->selectIntValueByText(QStringLiteral("CsModel"), QStringLiteral("Id"),
                                                        QStringLiteral("Name"), QStringLiteral("ACI4"));
        card->getRecord()->ConfigParam2 = gGlobal->selectValue(QStringLiteral("CsModel"), QStringLiteral("ConfigParam2"),
                                                               QStringLiteral("Id"), model);
        show(card.get());
        const QString english = row(QStringLiteral("ConfigParam2"))->text(1);
        // The drawn text is looked for by this beginning further down. Checking it here tells a
        // wrong table value from a drawing fault.
        QVERIFY2(english.startsWith(QLatin1String("304@305@306@")), qPrintable(english));

        gLanguageManager->setLanguage(QStringLiteral("Persian"));
        show(card.get());
        GProListView *list = m_panel->listView;
        QCOMPARE(list->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(row(QStringLiteral("ConfigParam2"))->text(1), english);
        // setStyle() does not take ownership, so the style lives on the stack and has to be taken
        // off the list again before this function ends.
        RecordingStyle style;
        list->setStyle(&style);
        // grab() paints the viewport before it returns, so the recorded texts are complete on the
        // next line without waiting for a paint event.
        list->viewport()->grab();
        list->setStyle(nullptr);
        // (Elided at the end where the panel is narrow.)
        const QStringList drawn = style.texts.filter(QStringLiteral("304@305@306@"));
        // Exactly one drawing: none would mean the value is painted past the style, two that it is
        // painted twice.
        QCOMPARE(drawn.size(), 1);
        // The last character is dropped because it may be the "…" of a shortened text: "304@305@…"
        // leaves "304@305@", which must begin the English text. A text drawn whole loses a real
        // character and still passes.
        QVERIFY2(english.startsWith(drawn.first().chopped(1)), qPrintable(drawn.first()));
    }

    void captionFitsThePanel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // Whether the caption is too wide for a panel resized to 240 pixels, which is what the
        // test sets. Change that width or the long name only together with this column.
        QTest::addColumn<bool>("shortened");
        const QString longName = QStringLiteral("Kolbrin PM2 of the north busbar, feeder bay 12");
        QTest::newRow("English, long name") << "English" << longName << true;
        QTest::newRow("Persian, long name") << "Persian" << longName << true;
        QTest::newRow("English, short name") << "English" << "PM2" << false;
        QTest::newRow("Persian, short name") << "Persian" << "PM2" << false;
    }

    // A caption wider than the panel is drawn shortened with "…" at its end,
    // within the panel, the whole caption in its tooltip; one that fits is
    // drawn whole.
    void captionFitsThePanel()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(bool, shortened);
        gLanguageManager->setLanguage(language);
        const std::unique_ptr<GPMDevice> meter(Make::meter(QStringLiteral("PM2")));
        meter->getRecord()->Name = name;
        // Narrowed before the item is shown, so that the caption is laid out for the small width
        // from the start.
        m_panel->resize(240, 400);
        show(meter.get());
        GElidedLabel *caption = m_panel->caption;
        const QString whole = GProperty::captionText(m_session->hub());
        // Direction marks are removed before comparing, because a caption that mixes Persian words
        // with a Latin name may carry some that are not part of the name.
        QVERIFY2(withoutDirectionMarks(whole).endsWith(QLatin1String(": ") + name), qPrintable(whole));
        // text() keeps the whole caption even when less is drawn; shownText() further down is the
        // shortened form. The two are equal only when the caption fits.
        QCOMPARE(caption->text(), whole);
        QCOMPARE(caption->toolTip(), whole);
        QCOMPARE(caption->layoutDirection(), language == QLatin1String("Persian") ? Qt::RightToLeft : Qt::LeftToRight);
        // QRect::right() is the last column inside the rectangle, so "less than" is exact: in a
        // panel 240 wide the caption may reach column 239 and no further.
        QVERIFY(caption->geometry().right() < m_panel->width());

        const QString shown = caption->shownText();
        QVERIFY(caption->fontMetrics().horizontalAdvance(shown) <= caption->textRect().width());
        if (shortened) {
            const QString bare = withoutDirectionMarks(shown);
            // More than ten characters must be left. Otherwise a caption cut down to little more
            // than the "…" would pass as shortened.
            QVERIFY2(bare.endsWith(QChar(0x2026)) && bare.size() > 10, qPrintable(bare));
            QVERIFY2(withoutDirectionMarks(whole).startsWith(bare.chopped(1)), qPrintable(bare));
        } else {
            QCOMPARE(shown, whole);
        }
        RecordingStyle style;
        caption->setStyle(&style);
        caption->grab();
        caption->setStyle(nullptr);
        // One text and one only, equal to shownText() with its direction marks: what the label
        // reports is what it draws.
        QCOMPARE(style.texts, QStringList{shown});
    }

    void hiddenRowsAndEmptyPanel()
    {
        // The fifth field is 0 in both lines, where the definitions in checklistOf32() have 1 and
        // get a row. With 0 the property is still counted in the hub, hence 2 there and none in
        // the list. The file has to be written before show() for the hub to read it.
        m_session->installation().writeFile(QStringLiteral("init/csTable_en.conf"),
                                            "[csRtuDevice]\ndefine: Name@Name@0@1@0@@text\ndefine: Description@D@0@1@0@@text\n");
        show(m_rack.get());
        QCOMPARE(m_session->hub()->count(), 2);
        QCOMPARE(m_panel->listView->topLevelItemCount(), 0);
        // A null hub is a valid argument and stands for "nothing to show".
        m_panel->dealShowProperty(nullptr);
        QCOMPARE(m_panel->listView->topLevelItemCount(), 0);
    }

    // A table definition file that is missing, empty or damaged leaves the
    // panel empty, and the user is told once which file is wrong.
    void brokenDefinitionFile_data()
    {
        QTest::addColumn<QByteArray>("file");   // "<none>": removed
        QTest::newRow("missing") << QByteArray("<none>");
        QTest::newRow("empty") << QByteArray();
        // Cut off in the middle of a section name, so the section the rack needs is never reached
        // although the one before it is whole.
        QTest::newRow("damaged") << QByteArray("[csGraph]\ndefine: Name@Name@0@1@0@@text\n[csRtuDe");
    }

    void brokenDefinitionFile()
    {
        QFETCH(QByteArray, file);
        // The relative path is resolved against the current directory, so this test counts on that
        // being the installation's folder. absoluteFilePath() below builds the expected path in
        // the same way.
        if (file == "<none>")
            QVERIFY(QFile::remove(QStringLiteral("init/csTable_en.conf")));
        else
            QVERIFY(m_session->installation().writeFile(QStringLiteral("init/csTable_en.conf"), file));
        QStringList told;
        // The handler writes into a local list by reference, so it has to be taken out again
        // before the function ends.
        setNoticeHandler([&told](NoticeKind, const QString &text, const QString &) { told << text; });
        // Shown twice on purpose: both calls meet the same broken file, and the size check below
        // allows one notice in all.
        show(m_rack.get());
        show(m_rack.get());
        setNoticeHandler(nullptr);
        QCOMPARE(m_panel->listView->topLevelItemCount(), 0);
        QCOMPARE(told.size(), 1);
        const QString path = QFileInfo(QStringLiteral("init/csTable_en.conf")).absoluteFilePath();
        QVERIFY2(told.first().contains(path), qPrintable(told.first()));
        // The path has to be in the log as well as in the notice. The log is read as bytes, hence
        // the conversion to UTF-8.
        QVERIFY(m_session->installation().readFile(QStringLiteral("log/Zandrel.log")).contains(path.toUtf8()));
    }

    // Return writes the text once (the second report of the same text is no
    // change); leaving the editor afterwards writes nothing more.
    void textEditor()
    {
        show(m_rack.get());
        auto *edit = select<GProLineEdit>(QStringLiteral("Name"));
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(edit->text(), QStringLiteral("RKB8"));
        // Created after the row is selected, so that only signals caused by the edit are counted.
        QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshView);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("North"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_rack->getRecord()->Name, QStringLiteral("North"));
        QCOMPARE(row(QStringLiteral("Name"))->text(1), QStringLiteral("North"));
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(m_session->services.modifiedCalls, 1);
        // Selecting another row takes the focus from the editor and hides it. That is a second
        // report of "North", and the count stays at 1 because the text is already stored.
        m_panel->listView->setCurrentItem(row(QStringLiteral("Description")));
        QCOMPARE(m_session->services.modifiedCalls, 1);
        QVERIFY(!edit->isVisible());
    }

    // The other way to confirm a text: no Return is pressed, and the loss of the focus alone has
    // to write it, once.
    void leavingWritesTypedText()
    {
        show(m_rack.get());
        auto *edit = select<GProLineEdit>(QStringLiteral("Description"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Main"));
        m_panel->listView->setCurrentItem(row(QStringLiteral("Name")));   // hides and leaves the editor
        QCOMPARE(m_rack->getRecord()->Description, QStringLiteral("Main"));
        QCOMPARE(m_session->services.modifiedCalls, 1);
    }

    // A device's name with a direction control, typed into the panel, is
    // refused with the words of every name's rule; the name stays. A name
    // stored so (by an earlier build) keeps working: confirmed as it stands,
    // it is taken without a word.
    void typedNameWithDirectionControlRefused_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("rack") << "rack";
        QTest::newRow("IED") << "ied";
        QTest::newRow("power meter") << "meter";
        QTest::newRow("card") << "card";
        QTest::newRow("modem") << "modem";
    }

    void typedNameWithDirectionControlRefused()
    {
        QFETCH(QString, device);
        std::unique_ptr<GMeta> item;
        if (device == QLatin1String("rack"))
            item.reset(Make::rack(QStringLiteral("RKB8")));
        else if (device == QLatin1String("ied"))
            item.reset(Make::ied());
        else if (device == QLatin1String("meter"))
            item.reset(Make::meter());
        else if (device == QLatin1String("card"))
            item.reset(Make::card(QStringLiteral("DI8")));
        else
            item.reset(Make::modem(3));
        show(item.get());
        const QString before = item->getProperty(QStringLiteral("Name")).toString();
        // The control character follows three letters, which makes it character 4 when counting
        // from 1, as the message does.
        const QString typed = QStringLiteral("Sub\u202Estation");
        auto *edit = select<GProLineEdit>(QStringLiteral("Name"));
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        // insert() replaces the selection with the whole text at once, the control character
        // included, for which no simulated key stands.
        edit->insert(typed);
        {
            // Has to exist before Return is pressed: the refusal is a modal box that opens while
            // keyClick() is still running. The block ends the closer's life, so the second part
            // starts with its own empty list.
            ModalCloser closer;
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(closer.texts, QStringList{GNameRule::refusal(typed)});
            QVERIFY(closer.texts.first().contains(QLatin1String("holds U+202E at character 4")));
        }
        QCOMPARE(item->getProperty(QStringLiteral("Name")).toString(), before);
        // The editor goes back to the old name too. If it kept the refused text, leaving it would
        // report that text again.
        QCOMPARE(edit->text(), before);
        QCOMPARE(m_session->services.modifiedCalls, 0);

        // setProperty() takes the text that typing could not enter, which brings the item into the
        // state of a name stored earlier. The refusal therefore belongs to the panel's editor, not
        // to the property.
        QVERIFY(item->setProperty(QStringLiteral("Name"), typed));
        show(item.get());
        edit = select<GProLineEdit>(QStringLiteral("Name"));
        edit->setFocus();
        ModalCloser closer;
        QTest::keyClick(edit, Qt::Key_Return);
        // The text equals the stored one, so there is no change to judge and no message, although
        // the same text was refused when it was typed.
        QVERIFY(closer.texts.isEmpty());
        QCOMPARE(item->getProperty(QStringLiteral("Name")).toString(), typed);
    }

    void typedDescriptions_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");   // refused, at character 4; empty: taken
        const QList<QPair<QString, QString>> texts = typedDescriptionCases(QStringLiteral("Bay"), QStringLiteral("North"));
        for (const auto &[typed, code] : texts)
            QTest::addRow("IED %s", code.isEmpty() ? "line breaks" : qPrintable(code)) << "ied" << typed << code;
        // These two rows pick their cases by position: the first pair must be the U+202E one and
        // the third the U+0000 one. A new case put in before them in the shared list would make
        // the titles wrong.
        QTest::newRow("rack 202E") << "rack" << texts.first().first << texts.first().second;
        QTest::newRow("power meter 0000") << "meter" << texts.at(2).first << texts.at(2).second;
    }

    // A device's description keeps its line breaks and is refused for any
    // other control character; one stored so by an earlier build stands
    // while it is left unchanged, and is set apart where the panel shows it.
    void typedDescriptions()
    {
        QFETCH(QString, device);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        std::unique_ptr<GMeta> item;
        if (device == QLatin1String("rack"))
            item.reset(Make::rack(QStringLiteral("RKB8")));
        else if (device == QLatin1String("meter"))
            item.reset(Make::meter());
        else
            item.reset(Make::ied());
        show(item.get());
        const QString key = QStringLiteral("Description");
        const QString before = item->getProperty(key).toString();
        auto *edit = select<GProLineEdit>(key);
        QVERIFY(edit);
        edit->setFocus();
        // The cast reaches QLineEdit's own setText(). That of GProLineEdit also sets the text to
        // restore, as lineEditSignals() shows, and the typed text would then count as the stored
        // one.
        static_cast<QLineEdit *>(edit)->setText(typed);   // typed, not the stored text
        {
            ModalCloser closer;
            QTest::keyClick(edit, Qt::Key_Return);
            if (code.isEmpty()) {
                QVERIFY(closer.texts.isEmpty());
                QCOMPARE(item->getProperty(key).toString(), typed);
                // A text with line breaks is done here; what follows applies to refused texts
                // only.
                return;
            }
            QCOMPARE(closer.texts, QStringList{GNameRule::descriptionRefusal(typed)});
            QVERIFY2(closer.texts.first().contains(QStringLiteral("holds U+%1 at character 4").arg(code)),
                     qPrintable(closer.texts.first()));
        }
        QCOMPARE(item->getProperty(key).toString(), before);
        QCOMPARE(edit->text(), before);
        QCOMPARE(m_session->services.modifiedCalls, 0);

        QVERIFY(item->setProperty(key, typed));
        show(item.get());
        // U+2068 and U+2069 isolate what stands between them, so a direction control in the text
        // cannot turn round what is drawn beside it. A text without such a control is shown as it
        // is stored.
        QCOMPARE(row(key)->text(1), holdsDirectionControl(typed) ? QStringLiteral("\u2068%1\u2069").arg(typed) : typed);
        edit = select<GProLineEdit>(key);
        edit->setFocus();
        ModalCloser closer;
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(closer.texts.isEmpty());
        QCOMPARE(item->getProperty(key).toString(), typed);
    }

    void rejectedTextIsRestored()
    {
        show(m_rack.get());
        auto *edit = select<GProLineEdit>(QStringLiteral("StationName"));
        edit->setFocus();
        edit->selectAll();
        // Seven letters where six are the limit. Each letter is allowed by itself, so the length
        // alone causes the refusal.
        QTest::keyClicks(edit, QStringLiteral("TOOLONG"));
        ModalCloser closer;
        QTest::keyClick(edit, Qt::Key_Return);
        // value(0) answers an empty string when no box came up, so a missing message fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(closer.texts.value(0), QStringLiteral("Station name: 1 to 6 letters, digits, blank, _ or -"));
        QCOMPARE(edit->text(), QStringLiteral("BRIMEL"));
        QCOMPARE(m_rack->getRecord()->StationName, QStringLiteral("BRIMEL"));
        QCOMPARE(m_session->services.modifiedCalls, 0);
    }

    void atSignRefused_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        // Nine devices with two fields each make 18 runs, and the rule is checked for each device
        // separately.
        for (const char *device : {"rack", "dnp cpu", "iec cpu", "card", "ied", "meter", "modem", "supply",
                                   "charger"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 description").arg(QLatin1String(device))))
                    << QString::fromLatin1(device) << QStringLiteral("Description") << QStringLiteral("Description");
            QTest::newRow(qPrintable(QStringLiteral("%1 name").arg(QLatin1String(device))))
                    << QString::fromLatin1(device) << QStringLiteral("Name") << QStringLiteral("Name");
        }
    }

    // Settings are kept in "@"-joined texts: a typed "@" is refused with a
    // message naming the field, and the record keeps its value.
    void atSignRefused()
    {
        QFETCH(QString, device);
        QFETCH(QString, key);
        QFETCH(QString, label);
        // Declared before the item, so it is destroyed after it: the CPU devices are made with a
        // pointer to this diagram.
        GGraph diagram;
        std::unique_ptr<GMeta> item;
        if (device == QLatin1String("rack"))
            item.reset(Make::rack(QStringLiteral("RKB8")));
        else if (device == QLatin1String("dnp cpu"))
            item.reset(Make::cpu(&diagram));
        else if (device == QLatin1String("iec cpu"))
            item.reset(Make::cpu(&diagram, QStringLiteral("8")));
        else if (device == QLatin1String("card"))
            item.reset(Make::card(QStringLiteral("DI8")));
        else if (device == QLatin1String("ied"))
            item.reset(Make::ied());
        else if (device == QLatin1String("meter"))
            item.reset(Make::meter());
        else if (device == QLatin1String("modem"))
            item.reset(Make::modem(0));
        else if (device == QLatin1String("supply"))
            item.reset(Make::powerSupply());
        else
            item.reset(Make::charger());
        show(item.get());
        const QVariant before = item->getProperty(key);
        auto *edit = select<GProLineEdit>(key);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Main@rack"));
        // Lives to the end of the function, so it covers the second Return as well. A box opened
        // there would otherwise block the test instead of failing it.
        ModalCloser closer;
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(closer.texts.value(0),
                 label + QStringLiteral(": the character \"@\" cannot be stored. Please enter the text without it."));
        QCOMPARE(item->getProperty(key), before);
        QCOMPARE(edit->text(), before.toString());
        QCOMPARE(m_session->services.modifiedCalls, 0);

        // The same text without the sign goes through.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Main rack"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(item->getProperty(key).toString(), QStringLiteral("Main rack"));
        if (device == QLatin1String("rack")) {
            auto *rack = static_cast<GRtuDevice *>(item.get());
            CsRtuDeviceRecord readBack;
            // The station name is one of the settings joined in this text. Encoding, decoding and
            // encoding again has to give the same text, and "BRIMEL" in its place shows that the
            // edit moved no field.
            readBack.decodeConfigParam1(rack->getRecord()->encodeConfigParam1());
            QCOMPARE(readBack.encodeConfigParam1(), rack->getRecord()->encodeConfigParam1());
            QCOMPARE(readBack.StationName, QStringLiteral("BRIMEL"));
        }
    }

    // At the dock's narrowest the list never scrolls sideways: the Property
    // column stays in view after editing a text.
    void noSidewaysScroll()
    {
        m_panel->resize(m_panel->minimumSize());
        // Lets the resize and the layout take effect before the rows are built.
        QCoreApplication::processEvents();
        show(m_rack.get());
        GProListView *list = m_panel->listView;
        for (const QString &key : {QStringLiteral("Description"), QStringLiteral("Name")}) {
            auto *edit = select<GProLineEdit>(key);
            QVERIFY(edit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("A rather long description of the main rack"));
            QTest::keyClick(edit, Qt::Key_Return);
            // Puts the cursor at the far end of a text much wider than its column, the case in
            // which a list may scroll sideways to follow its editor.
            QTest::keyClick(edit, Qt::Key_End);
            list->setCurrentItem(row(QStringLiteral("StationName")));
            QCoreApplication::processEvents();
            QCOMPARE(list->horizontalScrollBar()->value(), 0);
            // Checked beside the scroll bar's value: the first column has to start at the left
            // edge of the viewport itself.
            QCOMPARE(list->header()->sectionViewportPosition(0), 0);
        }
        // The columns together are no wider than the viewport, so there is nothing to scroll to in
        // the first place.
        QVERIFY(list->header()->length() <= list->viewport()->width());
    }

    void comboAndSpin()
    {
        show(m_rack.get());
        auto *combo = select<QComboBox>(QStringLiteral("SystemFrequency"));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(0);
        // Qt emits activated() for a choice by the user and not for setCurrentIndex(), so the test
        // emits it itself to stand for the click that writes the value.
        Q_EMIT combo->activated(0);
        QCOMPARE(m_rack->getRecord()->SystemFrequency, QStringLiteral("0"));
        QCOMPARE(row(QStringLiteral("SystemFrequency"))->text(1), QStringLiteral("60 Hz"));

        auto *spin = select<QSpinBox>(QStringLiteral("ChatterTime"));
        QVERIFY(spin);
        QCOMPARE(spin->value(), 10);
        QCOMPARE(spin->maximum(), 255);
        // Setting the value writes it at once, without Return. Together with the combo box that
        // makes the two modified calls checked below.
        spin->setValue(15);
        QCOMPARE(m_rack->getRecord()->ChatterTime, QStringLiteral("15"));
        QCOMPARE(m_session->services.modifiedCalls, 2);
        // Selecting the row again shows the value without writing it.
        m_panel->listView->setCurrentItem(row(QStringLiteral("Name")));
        select<QSpinBox>(QStringLiteral("ChatterTime"));
        QCOMPARE(m_session->services.modifiedCalls, 2);
    }

    // A typed number outside the range is refused with the range, when it is
    // confirmed and when the editor is left, and the value stays as it was; a
    // number in range is taken.
    void numberOutOfRangeRefused_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        // True confirms the number by selecting another row, false by pressing Return. Both ways
        // have to give the same refusal.
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("RTU address, Return") << "dnp cpu" << "Address" << "99999" << false << "A number from 0 to 65519";
        QTest::newRow("RTU address, left") << "dnp cpu" << "Address" << "99999" << true << "A number from 0 to 65519";
        // One below the lowest address of this CPU, as 256 in the next row is one above the
        // highest chatter time. The two kinds of CPU have different ranges, so the message has to
        // come from the property shown.
        QTest::newRow("below the range") << "iec cpu" << "Address" << "0" << false << "A number from 1 to 65534";
        QTest::newRow("chatter time") << "rack" << "ChatterTime" << "256" << false << "A number from 0 to 255";
    }

    void numberOutOfRangeRefused()
    {
        QFETCH(QString, device);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, leave);
        QFETCH(QString, refusal);
        GGraph diagram;
        std::unique_ptr<GMeta> item;
        if (device == QLatin1String("rack"))
            item.reset(Make::rack(QStringLiteral("RKB8")));
        else if (device == QLatin1String("dnp cpu"))
            item.reset(Make::cpu(&diagram));
        else
            item.reset(Make::cpu(&diagram, QStringLiteral("8")));
        show(item.get());
        const QString before = item->getProperty(key).toString();
        auto *spin = select<QSpinBox>(key);
        QVERIFY(spin);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QCOMPARE(spin->text(), typed);   // not cut short while typing
        // Typing alone writes nothing, unlike the setValue() call in comboAndSpin(); the number is
        // judged when it is confirmed.
        QCOMPARE(item->getProperty(key).toString(), before);
        {
            ModalCloser closer;
            if (leave)
                m_panel->listView->setCurrentItem(row(QStringLiteral("Name")));
            else
                QTest::keyClick(spin, Qt::Key_Return);
            // The list must hold one text only. The box takes the focus from the editor when it
            // opens, and that loss must not report the same number a second time.
            QCOMPARE(closer.texts, QStringList{refusal});
            QCOMPARE(closer.captions, QStringList{QStringLiteral("Tips")});
        }
        QCOMPARE(item->getProperty(key).toString(), before);
        QCOMPARE(spin->text(), before);
        QCOMPARE(m_session->services.modifiedCalls, 0);

        // Needed for the row that left the editor, where "Name" is now the current row. The
        // pointer from before still serves, because show() was not called again and the rows are
        // the same.
        select<QSpinBox>(key);
        spin->setFocus();
        spin->selectAll();
        // The maximum itself is the edge that must be taken, for example 255 for the chatter time
        // where 256 was refused.
        QTest::keyClicks(spin, QString::number(spin->maximum()));
        ModalCloser closer;
        QTest::keyClick(spin, Qt::Key_Return);
        QVERIFY(closer.texts.isEmpty());
        QCOMPARE(item->getProperty(key).toInt(), spin->maximum());
        QCOMPARE(m_session->services.modifiedCalls, 1);
    }

    // Escape brings back the value from before the edit: typed text is
    // dropped, and arrow steps already written are written back.
    void escapeRestores_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("steps");
        QTest::newRow("typed number") << "ChatterTime" << "99" << 0;
        // With the rack's chatter time of 10, two steps write 11 and 12, then "99" is typed over
        // it. Escape has to bring back 10, the value from before the first step, not 12.
        QTest::newRow("stepped and typed number") << "ChatterTime" << "99" << 2;
        QTest::newRow("typed text") << "Description" << "Main" << 0;
    }

    void escapeRestores()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(int, steps);
        show(m_rack.get());
        const QString before = m_rack->getProperty(key).toString();
        // Asked for as a plain QWidget because the rows use different editors. One of the two
        // casts below gives a pointer and the other gives null.
        QWidget *editor = select<QWidget>(key);
        QVERIFY(editor);
        auto *spin = qobject_cast<QSpinBox *>(editor);
        auto *line = qobject_cast<QLineEdit *>(editor);
        editor->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(editor, Qt::Key_Up);
        // This holds for the text row too: its steps are 0, so the same text is converted on both
        // sides.
        QCOMPARE(m_rack->getProperty(key).toInt(), before.toInt() + steps);   // a step is written at once
        if (spin)
            spin->selectAll();
        else
            line->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(spin ? spin->text() : line->text(), before);
        QCOMPARE(m_rack->getProperty(key).toString(), before);
        m_panel->listView->setCurrentItem(row(QStringLiteral("Name")));   // leaving takes nothing more
        QCOMPARE(m_rack->getProperty(key).toString(), before);
        QCOMPARE(row(key)->text(1), before);
    }

    void checkboxClicks()
    {
        show(m_rack.get());
        GProListViewItem *r = row(QStringLiteral("HoldLastValue"));
        // A checkbox row has no editor; the click on the row itself switches the value.
        QVERIFY(!r->provider()->editor());
        // The rectangle spans both columns in viewport coordinates, so the clicks go to the
        // viewport. With a label column of 120 in a panel 360 wide, its centre falls in the value
        // column.
        const QRect cell = m_panel->listView->visualItemRect(r);
        QTest::mouseClick(m_panel->listView->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_rack->getRecord()->HoldLastValue, QStringLiteral("1"));
        QTest::mouseClick(m_panel->listView->viewport(), Qt::LeftButton, {}, cell.center() + QPoint(0, 1));
        QCOMPARE(m_rack->getRecord()->HoldLastValue, QStringLiteral("0"));
        QCOMPARE(m_session->services.modifiedCalls, 2);
        // Compared as images, since QPixmap has no comparison of its own.
        QCOMPARE(r->data(1, Qt::DecorationRole).value<QPixmap>().toImage(),
                 GProItemEditorProvider::uncheckedPicture().toImage());
    }

    void checklistMenu()
    {
        GGraph graph;
        std::unique_ptr<GCpuDevice> cpu(Make::cpu(nullptr));
        show(cpu.get());
        auto *edit = select<GProLineEdit>(QStringLiteral("DisableDOFunctions"));
        // The line edit only displays the number and is disabled; the value changes through the
        // menu alone.
        QVERIFY(edit && !edit->isEnabled());
        GProItemEditorProvider *provider = row(QStringLiteral("DisableDOFunctions"))->provider();
        QCOMPARE(provider->menu()->actions().size(), 3);
        // Each option stands for one bit, 1 shifted left by its position, and triggering it
        // switches that bit. The option at 1 gives 2, the one at 2 adds 4 and makes 6, and the one
        // at 1 again takes 2 away and leaves 4.
        provider->menu()->actions().at(1)->trigger();
        QCOMPARE(cpu->getRecord()->DisableDOFunctions, QStringLiteral("2"));
        provider->menu()->actions().at(2)->trigger();
        QCOMPARE(cpu->getRecord()->DisableDOFunctions, QStringLiteral("6"));
        provider->menu()->actions().at(1)->trigger();
        QCOMPARE(cpu->getRecord()->DisableDOFunctions, QStringLiteral("4"));
        QVERIFY(!provider->menu()->actions().at(1)->isChecked());
        QVERIFY(provider->menu()->actions().at(2)->isChecked());
        QCOMPARE(edit->text(), QStringLiteral("4"));
    }

    void checklistOf32()
    {
        QByteArray options;
        // Builds "!o0!o1" and so on up to "!o39", which is 40 options. The menu keeps the first
        // 32, as many as a 32-bit mask has bits.
        for (int i = 0; i < 40; ++i)
            options += "!o" + QByteArray::number(i);
        m_session->installation().writeFile(QStringLiteral("init/csTable_en.conf"),
                                            "[csRtuDevice]\ndefine: ChatterTime@Mask@0@1@1@@checklist" + options + "\n");
        show(m_rack.get());
        select<GProLineEdit>(QStringLiteral("ChatterTime"));
        QCOMPARE(row(QStringLiteral("ChatterTime"))->provider()->menu()->actions().size(), 32);
    }

    void dlgButtonOpensTheDialog()
    {
        GGraphView view;
        auto *graph = new GGraph;
        view.setGraph(graph);
        m_session->services.view = &view;
        std::unique_ptr<GCardDevice> card(Make::card(QStringLiteral("ACI4"), 0));
        graph->items << card.get();
        // show() is not used here: making the card the view's current item is what fills the hub,
        // and the panel is then given that hub.
        view.setCurrentItem(card.get());
        m_panel->dealShowProperty(m_session->hub());
        select<GProLineEdit>(QStringLiteral("ConfigParam2"));
        QPushButton *button = row(QStringLiteral("ConfigParam2"))->provider()->button();
        QVERIFY(button && button->isVisible());
        button->click();
        // The services record which dialog was asked for, so the check needs no dialog on the
        // screen.
        QCOMPARE(m_session->services.dialogs, QStringList{QStringLiteral("card")});
        // The card belongs to the unique_ptr, which deletes it when the function ends. Taken out
        // of the list first, it leaves no dangling pointer in the graph.
        graph->items.clear();
    }

    void colourRowAndLibraryMode()
    {
        // The sixth field, "Fill", becomes the editor's tooltip. The fourth is 0 for "Locked" only
        // and makes that row read-only.
        m_session->installation().writeFile(QStringLiteral("init/csTable_en.conf"),
                                            "[palette]\ndefine: Colour@Colour@0@1@1@Fill@color\n"
                                            "define: Picture@Picture@0@1@1@@image\n"
                                            "define: Locked@Locked@0@0@1@@checkbox\n");
        PaletteItem item;
        GProObject *hub = m_session->hub();
        // Filled step by step instead of through show(), because the target, the mode and the
        // section "palette" are chosen here. The order is the same: clear, describe, then hand the
        // hub to the panel.
        hub->clear();
        hub->setTarget(&item);
        hub->setMode(GProObject::LibraryMode);
        hub->parseDefineFile(QStringLiteral("palette"), QString());
        m_panel->dealShowProperty(hub);
        const QImage swatch = row(QStringLiteral("Colour"))->data(1, Qt::DecorationRole).value<QPixmap>().toImage();
        QCOMPARE(swatch.pixelColor(2, 2), QColor(0, 0, 255));
        QVERIFY(!row(QStringLiteral("Picture"))->provider()->editor());
        // The picture's value is 0, and the cell stays empty instead of showing that number.
        QVERIFY(row(QStringLiteral("Picture"))->text(1).isEmpty());

        auto *combo = select<QtColorComboBox>(QStringLiteral("Colour"));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("Blue"));
        QCOMPARE(combo->toolTip(), QStringLiteral("Fill"));
        combo->setCurrentIndex(124);   // "Red"
        // Qualified with the base class, so that the signal carrying the index is emitted,
        // whatever activated() the colour box may declare itself.
        Q_EMIT combo->QComboBox::activated(124);
        QCOMPARE(item.colour, QColor(255, 0, 0));
        QCOMPARE(m_session->services.modifiedCalls, 0);   // a library model has no modified state

        // A read-only checkbox keeps its value when clicked.
        const QRect cell = m_panel->listView->visualItemRect(row(QStringLiteral("Locked")));
        QTest::mouseClick(m_panel->listView->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_session->services.modifiedCalls, 0);
    }

    void refreshAfterADialog()
    {
        show(m_rack.get());
        // Written straight into the record, past the hub, as a dialog would do it. Nothing
        // announces the change, so the row keeps the old text until refreshValue() is called.
        m_rack->getRecord()->StationName = QStringLiteral("SOUTH");
        QCOMPARE(row(QStringLiteral("StationName"))->text(1), QStringLiteral("BRIMEL"));
        m_session->hub()->refreshValue();
        QCOMPARE(row(QStringLiteral("StationName"))->text(1), QStringLiteral("SOUTH"));
    }

    void labelColumnWidth()
    {
        show(m_rack.get());
        GProListView *list = m_panel->listView;
        QCOMPARE(list->columnWidth(0), 120);
        list->header()->resizeSection(0, 200);
        QCOMPARE(list->columnWidth(0), 200);
        // As wide as the whole list, which would leave the values no room. The column falls back
        // to its last accepted width, 200, not to the initial 120.
        list->header()->resizeSection(0, list->width());
        QCOMPARE(list->columnWidth(0), 200);
    }

    void lineEditSignals()
    {
        GProLineEdit edit;
        QSignalSpy changed(&edit, &GProLineEdit::sigValChanged);
        QSignalSpy returned(&edit, &QLineEdit::returnPressed);
        QSignalSpy doubled(&edit, &GProLineEdit::doubleClicked);
        // Sets both the text shown and the text that a refusal or Escape can go back to, which
        // restoreText() answers.
        edit.setText(QStringLiteral("a"));
        QCOMPARE(edit.restoreText(), QStringLiteral("a"));
        // Key_Enter is the key of the number pad; the other tests press Key_Return. Both have to
        // confirm the text.
        QTest::keyClick(&edit, Qt::Key_Enter);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(returned.count(), 1);
        // Sent by hand, because this edit is never shown and so has no real focus to lose.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&edit, &out);
        QCOMPARE(changed.count(), 1);   // the focus loss right after Return reports nothing
        // Only the first loss after Return is passed over. The next one reports again, so the mark
        // that Return leaves has to be cleared once it is used.
        QApplication::sendEvent(&edit, &out);
        QCOMPARE(changed.count(), 2);
        QTest::mouseDClick(&edit, Qt::LeftButton);
        QCOMPARE(doubled.count(), 1);
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included below because
// a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TstPropertyPanel)
#include "tst_propertypanel.moc"
