#pragma once

#include <QByteArray>
#include <QIODevice>

// A device that takes the first `grenze` bytes written to it and then fails, like a disk that
// runs full in the middle of a save.
class TFehlerGeraet : public QIODevice {
public:
    explicit TFehlerGeraet(qint64 grenze) : m_grenze(grenze) {}

    const QByteArray& Geschrieben() const { return m_geschrieben; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        const qint64 frei = m_grenze - m_geschrieben.size();
        if (frei <= 0) {
            setErrorString(QStringLiteral("Kein Platz mehr"));
            return -1;
        }
        const qint64 jetzt = qMin(frei, laenge);
        m_geschrieben.append(daten, jetzt);
        return jetzt;
    }

private:
    qint64 m_grenze;
    QByteArray m_geschrieben;
};
