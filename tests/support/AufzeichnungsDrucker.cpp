/*
 * Records print calls as data that tests can read back. Each operation first goes through Aufruf,
 * which notes its name and raises a failure arranged for it, before any state changes. Text
 * gathers in m_offen until Zeichnen turns it into a piece in the current font on the last line of
 * the last job; ZeileAbschliessen then starts the next line. While the channel is open the last
 * job has at least one line, which is why operations that touch it call KanalPruefen first.
 */
#include "AufzeichnungsDrucker.h"

#include "Fehler.h"
#include "QtDrucker.h"

#include <QPainter>

QString TAufzeichnungsDrucker::TSchrift::Beschreibung() const
{
    return Name + u' ' + QString::number(Groesse) + (Fett ? QStringLiteral(" fett") : QString());
}

QString TAufzeichnungsDrucker::TZeile::Text() const
{
    if (NeueSeite)
        return QStringLiteral("\f");
    QString text;
    for (const TStueck& stueck : Stuecke)
        text += stueck.Text;
    // Pieces already on the line come first: "Anna" beside a code with the lines A and B gives
    // "Anna[Code] A / B".
    if (IstCodeBlock())
        text += QStringLiteral("[Code] ") + CodeZeilen.join(QStringLiteral(" / "));
    if (IstGrafik())
        text += QStringLiteral("[Grafik]");
    return text;
}

QString TAufzeichnungsDrucker::TZeile::Beschreibung() const
{
    if (NeueSeite)
        return QStringLiteral("[neue Seite]");
    if (Stuecke.isEmpty() && !IstCodeBlock() && !IstGrafik())
        return u'[' + EndSchrift.Beschreibung() + u']';
    QString text;
    for (const TStueck& stueck : Stuecke)
        text += u'[' + stueck.Schrift.Beschreibung() + u']' + stueck.Text;
    if (IstCodeBlock()) {
        // The lines beside the code are appended after the arg() calls, so a percent sign in them
        // is not taken for a placeholder.
        text += QStringLiteral("[Code %1 %2 mm, %3]")
                    .arg(Code.Seite)
                    .arg(CodeKanteMm)
                    .arg(EndSchrift.Beschreibung()) +
                CodeZeilen.join(QStringLiteral(" / "));
    }
    if (IstGrafik())
        text += QStringLiteral("[Grafik %1 x %2 mm]").arg(GrafikMm.width()).arg(GrafikMm.height());
    return text;
}

void TAufzeichnungsDrucker::FehlschlagenBei(const QString& aufruf, int nummer,
                                            const QString& meldung)
{
    // Entries add up and are not removed once raised. Without a message, the second Schreiben
    // fails with "Testfehler bei Schreiben Nr. 2", which a test can build with FehlerText.
    m_fehlschlaege.append(
        {aufruf, nummer, meldung.isEmpty() ? FehlerText(aufruf, nummer) : meldung});
}

QString TAufzeichnungsDrucker::FehlerText(const QString& aufruf, int nummer)
{
    return QStringLiteral("Testfehler bei %1 Nr. %2").arg(aufruf).arg(nummer);
}

QStringList TAufzeichnungsDrucker::Texte() const
{
    QStringList texte;
    // With no job yet the index is -1, for which value() gives an empty job instead of failing.
    for (const TZeile& zeile : Auftraege.value(Auftraege.size() - 1))
        texte.append(zeile.Text());
    return texte;
}

QList<QStringList> TAufzeichnungsDrucker::Seiten() const
{
    // Starts with one page, so a job without page breaks has one page, and a job that ends in a
    // new page has an empty last one.
    QList<QStringList> seiten(1);
    for (const TZeile& zeile : Auftraege.value(Auftraege.size() - 1)) {
        if (zeile.NeueSeite)
            seiten.append(QStringList());
        else
            seiten.last().append(zeile.Text());
    }
    return seiten;
}

QStringList TAufzeichnungsDrucker::Beschreibung() const
{
    QStringList zeilen;
    for (const TZeile& zeile : Auftraege.value(Auftraege.size() - 1))
        zeilen.append(zeile.Beschreibung());
    return zeilen;
}

QStringList TAufzeichnungsDrucker::Woerter() const
{
    QStringList woerter;
    for (const TZeile& zeile : Auftraege.value(Auftraege.size() - 1)) {
        QStringList texte;
        for (const TStueck& stueck : zeile.Stuecke)
            texte.append(stueck.Text);
        texte += zeile.CodeZeilen;
        // Pieces are split one by one, so a word written across two pieces counts as two: "Ber"
        // and "ta", not "Berta".
        for (const QString& text : std::as_const(texte))
            woerter += text.split(u' ', Qt::SkipEmptyParts);
    }
    return woerter;
}

void TAufzeichnungsDrucker::SchriftName(const QString& name)
{
    Aufruf(QStringLiteral("SchriftName"));
    // The font can be set without an open channel and carries over from job to job. Text still
    // waiting in m_offen takes the new font as well.
    m_schrift.Name = name;
}

void TAufzeichnungsDrucker::SchriftGroesse(int punkte)
{
    Aufruf(QStringLiteral("SchriftGroesse"));
    m_schrift.Groesse = punkte;
}

void TAufzeichnungsDrucker::SchriftFett(bool fett)
{
    Aufruf(QStringLiteral("SchriftFett"));
    m_schrift.Fett = fett;
}

void TAufzeichnungsDrucker::Hochformat()
{
    Aufruf(QStringLiteral("Hochformat"));
}

QStringList TAufzeichnungsDrucker::Schriften() const
{
    return SchriftListe;
}

void TAufzeichnungsDrucker::KanalOeffnen()
{
    Aufruf(QStringLiteral("KanalOeffnen"));
    if (m_kanalOffen)
        throw TFehler(QStringLiteral("Der Druckkanal ist bereits geöffnet."));
    m_kanalOffen = true;
    m_offen.clear();
    // The job starts with an empty line for the first text to go on.
    Auftraege.append(TAuftrag{TZeile{}});
}

void TAufzeichnungsDrucker::Schreiben(const QString& text)
{
    Aufruf(QStringLiteral("Schreiben"));
    KanalPruefen();
    m_offen += text;
}

void TAufzeichnungsDrucker::ZeileEnde()
{
    Aufruf(QStringLiteral("ZeileEnde"));
    KanalPruefen();
    Zeichnen();
    ZeileAbschliessen();
}

void TAufzeichnungsDrucker::Leeren()
{
    Aufruf(QStringLiteral("Leeren"));
    KanalPruefen();
    Zeichnen();
}

void TAufzeichnungsDrucker::KanalSchliessen()
{
    Aufruf(QStringLiteral("KanalSchliessen"));
    // Closing a closed channel is no error, but the call is still noted. If an arranged failure is
    // raised above, the channel stays open.
    if (!m_kanalOffen)
        return;
    Zeichnen();
    TAuftrag& auftrag = Auftraege.last();
    // After a line end the last line is an empty one that was only begun, so "a" with or without
    // ZeileEnde before the close leaves one line.
    if (auftrag.last().Stuecke.isEmpty())
        auftrag.removeLast();
    else
        auftrag.last().EndSchrift = m_schrift;
    m_kanalOffen = false;
}

void TAufzeichnungsDrucker::NeueSeite()
{
    Aufruf(QStringLiteral("NeueSeite"));
    KanalPruefen();
    Zeichnen();
    // The page mark needs a line of its own. Unfinished text is closed off first; otherwise the
    // empty line already begun becomes the mark, so no blank line appears before it.
    if (!Auftraege.last().last().Stuecke.isEmpty())
        ZeileAbschliessen();
    Auftraege.last().last().NeueSeite = true;
    ZeileAbschliessen();
}

void TAufzeichnungsDrucker::CodeBlock(const TCodeBild& code, double kanteMm,
                                      const QStringList& zeilen)
{
    Aufruf(QStringLiteral("CodeBlock"));
    KanalPruefen();
    Zeichnen();
    TZeile& zeile = Auftraege.last().last();
    zeile.Code = code;
    zeile.CodeKanteMm = kanteMm;
    zeile.CodeZeilen = zeilen;
    ZeileAbschliessen();
}

void TAufzeichnungsDrucker::Grafik(double breiteMm, double hoeheMm, const TMaler& malen)
{
    Aufruf(QStringLiteral("Grafik"));
    KanalPruefen();
    Zeichnen();
    TZeile& zeile = Auftraege.last().last();
    zeile.GrafikMm = QSizeF(breiteMm, hoeheMm);
    // An inch is 25.4 mm, so 50.8 mm become 192 pixels. The image is rounded to whole pixels,
    // while the painting function gets the exact size.
    const QSizeF groesse(breiteMm / 25.4 * 96, hoeheMm / 25.4 * 96);
    QImage bild(groesse.toSize(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The inner block ends the painter before the image is copied into the line.
        QPainter maler(&bild);
        malen(maler, groesse);
    }
    zeile.GrafikBild = bild;
    ZeileAbschliessen();
}

void TAufzeichnungsDrucker::ZeilenZusammenhalten(int)
{
    Aufruf(QStringLiteral("ZeilenZusammenhalten"));
    KanalPruefen();
}

void TAufzeichnungsDrucker::ZeileAbschliessen()
{
    Auftraege.last().last().EndSchrift = m_schrift;
    Auftraege.last().append(TZeile{});
}

void TAufzeichnungsDrucker::Aufruf(const QString& name)
{
    Aufrufe.append(name);
    // The name was added just before, so the count includes this call and starts at 1. It runs on
    // across jobs.
    const int nummer = int(Aufrufe.count(name));
    for (const TFehlschlag& fehlschlag : std::as_const(m_fehlschlaege)) {
        if (fehlschlag.Aufruf == name && fehlschlag.Nummer == nummer)
            throw TFehler(fehlschlag.Meldung);
    }
}

void TAufzeichnungsDrucker::KanalPruefen() const
{
    if (!m_kanalOffen)
        throw TFehler(QStringLiteral("Der Druckkanal ist nicht geöffnet."));
}

void TAufzeichnungsDrucker::Zeichnen()
{
    // Without this check a line end or flush with nothing waiting would add an empty piece, and
    // lines could no longer be recognised as empty by their missing pieces.
    if (m_offen.isEmpty())
        return;
    Auftraege.last().last().Stuecke.append({m_offen, m_schrift});
    m_offen.clear();
}

std::unique_ptr<TDrucker> TAufzeichnungsDrucker::PdfDrucker(QIODevice& ziel) const
{
    // Counted here and not through Aufruf, so the request is missing from Aufrufe and
    // FehlschlagenBei cannot make it fail.
    ++PdfAnfragen;
    if (PdfFabrik)
        return PdfFabrik(ziel);
    return std::make_unique<TQtDrucker>(ziel);
}
