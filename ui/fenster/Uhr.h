#pragma once

#include <QDateTime>

// Today's date and time, behind a seam so that tests can fix "now".
class TUhr {
public:
    virtual ~TUhr() = default;
    virtual QDateTime Jetzt() const = 0;
};

class TSystemUhr : public TUhr {
public:
    QDateTime Jetzt() const override { return QDateTime::currentDateTime(); }
};
