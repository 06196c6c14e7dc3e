// The participant lists file names by halving the sorted list instead of walking it. Whatever
// the order in which names arrive, the list must read like a stable sort of the arrivals by
// the roster's comparison: names equal ignoring letter case stay in the order they came.
#include "NamenListe.h"
#include "SortierteListe.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

QStringList Namen(int anzahl)
{
    const QStringList stamm = {QStringLiteral("Anna"),   QStringLiteral("anna"),
                               QStringLiteral("Ärmel"),  QStringLiteral("Bert"),
                               QStringLiteral("Jürgen"), QStringLiteral("jürgen"),
                               QStringLiteral("Straße"), QStringLiteral("Strasse"),
                               QStringLiteral(" Zoe"),   QStringLiteral("Zoe")};
    QStringList namen;
    for (int i = 0; i < anzahl; ++i)
        namen.append(stamm[i % stamm.size()] +
                     (i < stamm.size() ? QString() : QString::number(i / 7)));
    return namen;
}

} // namespace

class TestEinsortieren : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wieStabilSortiert_data()
    {
        QTest::addColumn<QStringList>("ankunft");
        QStringList sortiert = Namen(60);
        const TNamenVergleich vergleich(Deutsch);
        std::stable_sort(sortiert.begin(), sortiert.end(),
                         [&](const QString& a, const QString& b) { return vergleich(a, b) < 0; });
        QStringList rueckwaerts = sortiert;
        std::reverse(rueckwaerts.begin(), rueckwaerts.end());
        QTest::newRow("one name") << QStringList{QStringLiteral("Anna")};
        QTest::newRow("names arriving sorted") << sortiert;
        QTest::newRow("names arriving in reverse") << rueckwaerts;
        QTest::newRow("case twins arriving one after the other")
            << QStringList{QStringLiteral("anna"), QStringLiteral("Bert"), QStringLiteral("ANNA"),
                           QStringLiteral("Anna"), QStringLiteral("bert")};
        for (const quint32 saat : {1u, 2u, 3u}) {
            QStringList gemischt = Namen(60);
            QRandomGenerator zufall(saat);
            std::shuffle(gemischt.begin(), gemischt.end(), zufall);
            QTest::addRow("sixty names in shuffled order %u", saat) << gemischt;
        }
    }

    void wieStabilSortiert()
    {
        QFETCH(QStringList, ankunft);
        TSortierteListe liste(Deutsch);
        QList<int> stellen;
        for (const QString& name : ankunft)
            stellen.append(liste.Hinzufuegen(name));

        const TNamenVergleich vergleich(Deutsch);
        QStringList erwartet = ankunft;
        std::stable_sort(erwartet.begin(), erwartet.end(),
                         [&](const QString& a, const QString& b) { return vergleich(a, b) < 0; });
        QCOMPARE(liste.Eintraege(), erwartet);

        // Each returned place was the name's place at the moment it arrived.
        QStringList nachgebaut;
        for (int i = 0; i < ankunft.size(); ++i)
            nachgebaut.insert(stellen[i], ankunft[i]);
        QCOMPARE(nachgebaut, erwartet);
    }
};

QTEST_MAIN(TestEinsortieren)
#include "tst_einsortieren.moc"
