#pragma once

#include "Uhr.h"

// A clock that stands still at a moment the test chooses.
class TFesteUhr : public TUhr {
public:
    explicit TFesteUhr(QDateTime jetzt) : m_jetzt(std::move(jetzt)) {}
    QDateTime Jetzt() const override { return m_jetzt; }
    void Stellen(const QDateTime& jetzt) { m_jetzt = jetzt; }

private:
    QDateTime m_jetzt;
};
