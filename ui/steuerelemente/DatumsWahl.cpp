#include "DatumsWahl.h"

#include "Datum.h"

#include <QCalendarWidget>
#include <QEvent>

namespace {

// The locale's short date format with the year widened to four digits ("dd.MM.yy" gives
// "dd.MM.yyyy"); quoted literal text stays as it is.
QString FormatMitLangemJahr(const QString& format)
{
    QString ergebnis;
    bool zitat = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar zeichen = format.at(i);
        if (zeichen == u'\'')
            zitat = !zitat;
        if (zitat || zeichen != u'y') {
            ergebnis.append(zeichen);
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == u'y')
            ++i;
        ergebnis.append(QStringLiteral("yyyy"));
    }
    return ergebnis;
}

// Marks the program's own changes of the shown date for as long as it lives, so that the
// change signal they raise is not taken for the user's.
class TProgrammSetzt {
public:
    explicit TProgrammSetzt(bool& flagge) : m_flagge(flagge), m_vorher(flagge) { flagge = true; }
    ~TProgrammSetzt() { m_flagge = m_vorher; }
    TProgrammSetzt(const TProgrammSetzt&) = delete;
    TProgrammSetzt& operator=(const TProgrammSetzt&) = delete;

private:
    bool& m_flagge;
    bool m_vorher;
};

} // namespace

TDatumsWahl::TDatumsWahl(double wert, const QLocale& locale, QWidget* parent)
    : QDateEdit(parent), m_wert(wert)
{
    setLocale(locale);
    setDisplayFormat(FormatMitLangemJahr(locale.dateFormat(QLocale::ShortFormat)));
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    setCalendarPopup(true);
    calendarWidget()->setLocale(locale);
    calendarWidget()->window()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this](QDate tag) { DatumGeaendert(tag); });
    Anzeigen();
}

void TDatumsWahl::SetzeWert(double wert)
{
    m_wert = wert;
    Anzeigen();
}

void TDatumsWahl::SetzeDatum(const QDate& tag)
{
    SetzeWert(MitTag(m_wert, tag));
}

bool TDatumsWahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Hide && objekt == calendarWidget()->window() && OnCloseUp)
        OnCloseUp();
    return QDateEdit::eventFilter(objekt, ereignis);
}

void TDatumsWahl::DatumGeaendert(const QDate& tag)
{
    // Qt reports the same day again when Enter tidies up a part still being typed.
    if (m_programmSetzt || !tag.isValid() || tag == TagVonWert(m_wert))
        return;
    m_wert = MitTag(m_wert, tag);
    if (OnChange)
        OnChange();
}

void TDatumsWahl::Anzeigen()
{
    {
        TProgrammSetzt setzt(m_programmSetzt);
        setDate(TagVonWert(m_wert));
    }
    // A day beyond the picker's range is shown clamped; the value follows what is shown.
    if (date() != TagVonWert(m_wert))
        m_wert = MitTag(m_wert, date());
}
