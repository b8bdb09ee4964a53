/*
 * Fills, titles and saves the parameter form of one card, either a card on the rack (setDevice) or
 * a card model (setModel). Both loaders store the owner and its kind first, then fill the channel
 * table, then the protocol table of an AC card, and finish with languageChange, which builds the
 * titles from that state. While the form is open, a change in the protocol table recomputes the
 * channels' scale column. Saving writes the channels to their points first and the protocol values
 * second.
 */
#include "giocardsetdlg.h"

#include "cscardrecord.h"
#include "gcarddevice.h"
#include "gdiagramservices.h"
#include "gglobal.h"
#include "giocardtable.h"
#include "gmodelviewitem.h"
#include "gpointaccess.h"
#include "gproobject.h"
#include "gprotocoltable.h"

#include <QTabWidget>

namespace {

// The prefix is kept untranslated and only marked for translation; cardTabTitle passes it through
// tr() when it builds the title, so a language change takes effect.
struct KindEntry
{
    const char *section;
    const char *tableName;
    const char *prefix;
};

// The channel section, the channel table's name and the tab title prefix of
// a card kind; null entries for any other kind.
KindEntry entryOf(const QString &kind)
{
    // The AC current and voltage cards share the analog input section and table name with AI4;
    // they differ only by their protocol tab.
    static const QStringList analog = {QStringLiteral("AI4"), QStringLiteral("ACI4"), QStringLiteral("ACI8"),
                                       QStringLiteral("ACI12"), QStringLiteral("ACV4"), QStringLiteral("ACV8"),
                                       QStringLiteral("ACV12")};
    if (analog.contains(kind))
        return {"csCardAi", "table_ai", QT_TRANSLATE_NOOP("GIoCardSetDlg", "AI Card : ")};
    if (kind == QLatin1String("DI8"))
        return {"csCardDi", "table_di", QT_TRANSLATE_NOOP("GIoCardSetDlg", "DI Card : ")};
    if (kind == QLatin1String("AO4"))
        return {"csCardAo", "table_ao", QT_TRANSLATE_NOOP("GIoCardSetDlg", "AO Card : ")};
    if (kind == QLatin1String("DO4") || kind == QLatin1String("DO5") || kind == QLatin1String("DO8"))
        return {"csCardDo", "table_do", QT_TRANSLATE_NOOP("GIoCardSetDlg", "DO Card : ")};
    if (kind == QLatin1String("ACC8"))
        return {"csCardAcc", "table_acc", QT_TRANSLATE_NOOP("GIoCardSetDlg", "ACC Card : ")};
    return {nullptr, nullptr, nullptr};
}

// Kinds whose channels show scale and offset columns in a model form. AI4 is among them although
// it has no protocol tab, so this is a wider test than m_variant != Plain.
bool scaledKind(const QString &kind)
{
    return kind == QLatin1String("AI4") || kind.startsWith(QLatin1String("ACI")) || kind.startsWith(QLatin1String("ACV"));
}

} // namespace

// The result has to be passed as the constructor's name, because the constructor picks the variant
// from the object name. With another name an AC card would open without its protocol tab.
QString GIoCardSetDlg::dialogName(const QString &kind)
{
    if (kind == QLatin1String("ACI4") || kind == QLatin1String("ACI8") || kind == QLatin1String("ACI12"))
        return QStringLiteral("ACICardSetDlg");
    if (kind == QLatin1String("ACV4") || kind == QLatin1String("ACV8") || kind == QLatin1String("ACV12"))
        return QStringLiteral("ACVCardSetDlg");
    return QStringLiteral("IOCardSetDlg");
}

GIoCardSetDlg::GIoCardSetDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : GConfigSetDlg(parent, name, "CSIoCardSetDlg", modal, fl)
{
    // The variant is settled here, before the pages are built, and is not changed later. A dialog
    // made for one variant therefore can't serve a card of another.
    if (objectName() == QLatin1String("ACICardSetDlg"))
        m_variant = AcCurrent;
    else if (objectName() == QLatin1String("ACVCardSetDlg"))
        m_variant = AcVoltage;
    m_table = new GIoCardTable(nullptr, "table_card");
    m_cardPage = addPage(QStringLiteral("TabPage_card"), m_table);
    if (m_variant != Plain) {
        m_protocol = new GProtocolTable(nullptr, "table1_4");
        m_protocolPage = addPage(QStringLiteral("TabPage_protocol"), m_protocol);
        m_tabs->setTabText(m_tabs->indexOf(m_protocolPage), protocolTabTitle());
        connect(m_protocol, &GProtocolTable::valueChanged, this, &GIoCardSetDlg::protocolValueChanged);
    }
    finishLayout();
}

// Slots are stored from 0 and shown from 1, so a DI8 in slot 2 gives "DI Card : at Slot #3". A
// model, or a card without a record, has no slot to name and gets the neutral title.
QString GIoCardSetDlg::cardTabTitle() const
{
    if (m_modelForm || !m_card || !m_card->getRecord())
        return tr("Channel Names");
    const KindEntry entry = entryOf(m_kind);
    const QString prefix = entry.prefix ? tr(entry.prefix) : QString();
    return prefix + tr("at Slot #") + QString::number(m_card->slot() + 1);
}

// Also the last step of setModel and setDevice, since every title here depends on the kind and
// owner they have just stored.
void GIoCardSetDlg::languageChange()
{
    GConfigSetDlg::languageChange();
    m_tabs->setTabText(m_tabs->indexOf(m_cardPage), cardTabTitle());
    if (m_protocol) {
        m_tabs->setTabText(m_tabs->indexOf(m_protocolPage), protocolTabTitle());
        m_protocol->setHorizontalHeaderLabels({tr("Property"), tr("Value"), tr("Description")});
    }
    // Before a card or model is loaded there is no kind to name, so the window title is left
    // alone.
    if (!m_kind.isEmpty()) {
        const QString opening = m_variant == AcCurrent   ? tr("[ACI Card: ")
                                : m_variant == AcVoltage ? tr("[ACV Card: ")
                                : m_modelForm            ? tr("[IO Card: ")
                                                         : tr("[IO Card ");
        setWindowTitle(opening + m_kind
                       + (m_variant == Plain && m_modelForm ? tr(" ] Parameter Configuration")
                                                            : tr("] Parameter Configuration")));
    }
}

void GIoCardSetDlg::loadProtocol(const QString &kind, const QString &values)
{
    if (!m_protocol)
        return;
    m_protocol->loadDefine(configurationFile(),
                           m_variant == AcCurrent ? QStringLiteral("csACICardConfig") : QStringLiteral("csACVCardConfig"),
                           values);
    // The channel count is read from the end of the kind: "ACI12" gives 12, "ACV8" gives 8 and the
    // rest 4. The first 12 protocol rows belong to channels, so an 8-channel card hides rows 8 to
    // 11, while the settings from row 12 on stay visible.
    const int channels = kind.endsWith(QLatin1String("12")) ? 12 : kind.endsWith(QLatin1String("8")) ? 8 : 4;
    for (int r = channels; r < 12 && r < m_protocol->rowCount(); ++r)
        m_protocol->keepRowHidden(r);
    // Scale and offset of an AC card are computed by protocolValueChanged, so typing into them is
    // blocked; the next protocol change would overwrite it.
    m_table->setColumnReadOnly(2, true);
    m_table->setColumnReadOnly(3, true);
    m_tabs->setTabText(m_tabs->indexOf(m_protocolPage), protocolTabTitle());
}

// The configuration page of a card on the rack names the card and its slot;
// that of a model form is its configuration.
QString GIoCardSetDlg::protocolTabTitle() const
{
    if (m_modelForm || !m_card || !m_card->getRecord())
        return tr("Configuration");
    return (m_variant == AcCurrent ? tr("ACI Card at Slot #") : tr("ACV Card at Slot #"))
           + QString::number(m_card->slot() + 1);
}

void GIoCardSetDlg::setModel(GModelViewItem *tile)
{
    // Set before anything else, because the titles and the save path both branch on it.
    m_modelForm = true;
    m_tile = tile;
    m_kind = tile ? tile->connectionType : QString();
    m_table->loadTable(tile, QStringLiteral("csChannel"), 2000, 1, 0);
    if (scaledKind(m_kind)) {
        m_table->setColumnHidden(2, false);
        m_table->setColumnHidden(3, false);
    }
    if (m_variant != Plain)
        loadProtocol(m_kind, tile && tile->cardRecord ? tile->cardRecord->ConfigParam2 : QString());
    languageChange();
}

// A kind that entryOf does not know loads no channel table, but its titles are still refreshed.
// The table name set here is what later permits row deletion in GIoCardTable.
void GIoCardSetDlg::setDevice(GCardDevice *card)
{
    m_modelForm = false;
    m_card = card;
    m_kind = card ? card->cardType() : QString();
    const KindEntry entry = entryOf(m_kind);
    if (entry.section) {
        m_table->loadTable(card, QString::fromLatin1(entry.section), 2000, 1, 0);
        m_table->setTableName(QString::fromLatin1(entry.tableName));
    }
    if (m_variant != Plain)
        loadProtocol(m_kind, card && card->getRecord() ? card->getRecord()->ConfigParam2 : QString());
    languageChange();
}

// The number tells onSavePoint which owner to store: 1036 the card model, 1034 the card on the
// rack. The property view is refreshed only after onSaveProtocol has put the new text in place.
void GIoCardSetDlg::dealOnBtnSave()
{
    onSavePoint(m_modelForm ? 1036 : 1034, m_table);
    if (m_variant != Plain) {
        onSaveProtocol();
        if (gGlobal && gGlobal->propertyHub)
            gGlobal->propertyHub->refreshValue();
    }
    accept();
}

void GIoCardSetDlg::onSavePoint(int kind, GIoCardTable *table)
{
    if (!table || (kind != 1034 && kind != 1036))
        return;
    // Values go into the points in memory first; the database calls below then store what the
    // points hold. An emptied cell is kept as "-" and not as an empty text.
    table->writeBack([](CsPoint *point, const GColumnDef &def, const QVariant &value) {
        const QString text = value.toString();
        setPointValue(point, def.key.toLatin1().constData(), text.isEmpty() ? QStringLiteral("-") : text);
    });
    // The model branch needs a tile with a record and an existing query; without them the edits
    // stay in the points only.
    if (kind == 1034 && m_card) {
        m_card->updatePoints();
    } else if (kind == 1036 && m_tile && m_tile->cardRecord && gGlobal && gGlobal->query) {
        m_tile->cardRecord->update(*gGlobal->query);
    }
}

void GIoCardSetDlg::onSaveProtocol()
{
    if (!m_protocol)
        return;
    // An AC card's configuration values, each followed by "@", as the
    // download to the card reads them.
    const QString text = m_protocol->joinedValues() + QLatin1Char('@');
    GDiagramServices *services = GDiagramServices::instance();
    // A rack card takes the text through its property and marks the project as modified. A model's
    // text goes straight into its record and leaves the project mark untouched.
    if (!m_modelForm && m_card) {
        m_card->setProperty("ConfigParam2", text);
        services->setProjectModified();
    } else if (m_modelForm && m_tile && m_tile->cardRecord) {
        m_tile->cardRecord->ConfigParam2 = text;
    }
    services->setSaveEnabled(true);
}

// The changed cell is ignored: a new ratio or range affects many channels, so every row is
// recomputed.
void GIoCardSetDlg::protocolValueChanged(int, int)
{
    if (!m_protocol)
        return;
    double currentRatio = 0;
    double voltageRatio = 0;
    int range = 0;
    // The two layouts differ by one row: ratio and range are in rows 13 and 14 for a current card,
    // 14 and 15 for a voltage card. The ratio not read stays 0, which does no harm because
    // scaleTextFor uses only the one of its own kind. Text that is not a number also reads as 0.
    if (m_variant == AcCurrent) {
        currentRatio = m_protocol->cellValue(13, 1).toDouble();
        range = m_protocol->cellValue(14, 1).toInt();
    } else {
        voltageRatio = m_protocol->cellValue(14, 1).toDouble();
        range = m_protocol->cellValue(15, 1).toInt();
    }
    for (int r = 0; r < m_table->rowCount(); ++r) {
        // Protocol row r holds the function of channel r. A missing row or item gives an empty
        // function, which scaleTextFor turns into factor 1.
        const QString function = r < m_protocol->rowCount() ? m_protocol->item(r, 1) ? m_protocol->item(r, 1)->text() : QString() : QString();
        m_table->setCellText(r, 2, m_table->scaleText(function, currentRatio, voltageRatio, range));
        m_table->setCellText(r, 3, GIoCardTable::offsetText());
    }
}

bool GIoCardSetDlg::hasUnsavedEdits() const
{
    return m_table->hasEdits() || (m_protocol && m_protocol->isEdited());
}
