#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error whose message is German text meant for the user. The window's error guard shows
// it in the application's error dialog; core and storage only raise it.
class TFehler : public std::exception {
public:
    explicit TFehler(QString meldung) : m_meldung(std::move(meldung)), m_utf8(m_meldung.toUtf8()) {}
    const QString& Meldung() const noexcept { return m_meldung; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_meldung;
    QByteArray m_utf8;
};

// Raised by the roster when a name equal to one already there (ignoring letter case) is added.
class TDuplikatFehler : public TFehler {
public:
    using TFehler::TFehler;
};
