// The comparison of names orders names of printable ASCII characters by a table of its own
// instead of the collation of the user's language. It must give exactly the order of that
// collation (the case-folded names collated, code points where the collation sees no
// difference), in every language Qt knows: checked over all names of one and two characters
// (letters of both cases, digits, blanks, punctuation) and over longer random names, some of
// them with characters beyond ASCII, which the collation compares with the rest.
#include "NamenListe.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The order the comparison must give: the collation of the locale, ignoring letter case, of the
// case-folded names, and their code points where it sees no difference.
class TKollationsOrdnung {
public:
    explicit TKollationsOrdnung(const QLocale& locale) : m_collator(locale)
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    int operator()(const QString& a, const QString& b) const
    {
        const QString gefaltetA = a.toCaseFolded();
        const QString gefaltetB = b.toCaseFolded();
        const int ergebnis = m_collator.compare(gefaltetA, gefaltetB);
        return ergebnis != 0 ? ergebnis : gefaltetA.compare(gefaltetB);
    }

private:
    QCollator m_collator;
};

int Vorzeichen(int wert)
{
    return (wert > 0) - (wert < 0);
}

QString Druckbar()
{
    QString zeichen;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        zeichen.append(QChar(c));
    return zeichen;
}

// Every name of one and of two printable ASCII characters.
QStringList KurzeNamen()
{
    const QString zeichen = Druckbar();
    QStringList namen;
    for (const QChar erstes : zeichen) {
        namen.append(QString(erstes));
        for (const QChar zweites : zeichen)
            namen.append(QString(erstes) + zweites);
    }
    return namen;
}

// Names of up to 16 characters, mostly letters and blanks as names are, the rest digits and
// punctuation; every tenth has a letter beyond ASCII somewhere.
QStringList LangeNamen()
{
    const QString buchstaben =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString sonst = Druckbar();
    const QString fremd = QStringLiteral("äöüÄÖÜßéèçñøåæłšžıİ");
    QRandomGenerator zufall(31);
    QStringList namen;
    for (int i = 0; i < 1500; ++i) {
        QString name;
        const int laenge = 1 + zufall.bounded(16);
        for (int k = 0; k < laenge; ++k) {
            const int art = zufall.bounded(10);
            const QString& vorrat = art < 7 ? buchstaben : art < 8 ? QStringLiteral(" ") : sonst;
            name.append(vorrat[zufall.bounded(static_cast<int>(vorrat.size()))]);
        }
        if (i % 10 == 9)
            name[zufall.bounded(static_cast<int>(name.size()))] =
                fremd[zufall.bounded(static_cast<int>(fremd.size()))];
        namen.append(name);
    }
    return namen;
}

// Sorted by the comparison, each name must stand to its neighbour as the collation has it: both
// orders are total orders, so they then agree on every pair of the names.
void WieDieKollation(const QLocale& locale, const QStringList& namen)
{
    const TNamenVergleich vergleich(locale);
    const TKollationsOrdnung kollation(locale);
    std::vector<TNamensSchluessel> schluessel;
    schluessel.reserve(namen.size());
    for (const QString& name : namen)
        schluessel.emplace_back(name);
    std::vector<int> reihe(namen.size());
    for (int i = 0; i < namen.size(); ++i)
        reihe[i] = i;
    std::sort(reihe.begin(), reihe.end(),
              [&](int a, int b) { return vergleich(schluessel[a], schluessel[b]) < 0; });
    for (size_t i = 0; i + 1 < reihe.size(); ++i) {
        const QString& a = namen[reihe[i]];
        const QString& b = namen[reihe[i + 1]];
        const int erwartet = Vorzeichen(kollation(a, b));
        if (Vorzeichen(vergleich(schluessel[reihe[i]], schluessel[reihe[i + 1]])) != erwartet ||
            Vorzeichen(vergleich(a, b)) != erwartet)
            QFAIL(qPrintable(QStringLiteral("\"%1\" and \"%2\": the collation gives %3")
                                 .arg(a, b)
                                 .arg(erwartet)));
    }
}

} // namespace

class TestNamenVergleich : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wieDieKollation_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German, Germany") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Czech, where ch follows h") << QLocale(QLocale::Czech, QLocale::Czechia);
        QTest::newRow("Danish, where aa is the last letter")
            << QLocale(QLocale::Danish, QLocale::Denmark);
        QTest::newRow("the C locale, which compares code points") << QLocale::c();
        QSet<QString> gesehen;
        for (const QLocale& locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            if (locale.language() == QLocale::C)
                continue;
            const QString name = locale.bcp47Name();
            if (!gesehen.contains(name)) {
                gesehen.insert(name);
                QTest::addRow("%s", qPrintable(name)) << locale;
            }
        }
    }

    void wieDieKollation()
    {
        QFETCH(QLocale, locale);
        static const QStringList kurz = KurzeNamen();
        static const QStringList lang = LangeNamen();
        WieDieKollation(locale, kurz);
        WieDieKollation(locale, lang);
    }

    void gleichNurBeiGleicherSchreibungOhneGrossUndKlein_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("gleich");
        QTest::newRow("letters of both cases") << "Anna Maria"
                                               << "aNNA mARIA" << true;
        QTest::newRow("digits and punctuation") << "Zi. 3-b"
                                                << "ZI. 3-B" << true;
        QTest::newRow("a blank more") << "Anna  Maria"
                                      << "Anna Maria" << false;
        QTest::newRow("hyphen for blank") << "Anna-Maria"
                                          << "Anna Maria" << false;
        QTest::newRow("sharp s against ss") << "Strauß"
                                            << "STRAUSS" << false;
        QTest::newRow("umlaut of both cases") << "Jörg"
                                              << "JÖRG" << true;
    }

    void gleichNurBeiGleicherSchreibungOhneGrossUndKlein()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, gleich);
        const TNamenVergleich vergleich(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(vergleich(a, b) == 0, gleich);
        QCOMPARE(vergleich(TNamensSchluessel(a), TNamensSchluessel(b)) == 0, gleich);
    }
};

QTEST_GUILESS_MAIN(TestNamenVergleich)
#include "tst_namenvergleich.moc"
