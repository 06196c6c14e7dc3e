#pragma once

#include <QString>

// The desktop's "open this document with its default viewer", and "show this folder in the file
// manager", behind a seam for tests.
class TDokumentOeffner {
public:
    virtual ~TDokumentOeffner() = default;
    // Hands the file to the default viewer without waiting for it; false when that failed.
    virtual bool Oeffnen(const QString& pfad) = 0;
    // Hands the folder to the desktop's file manager without waiting for it; false when that
    // failed.
    virtual bool OrdnerOeffnen(const QString& pfad) = 0;
};

class TDesktopOeffner : public TDokumentOeffner {
public:
    bool Oeffnen(const QString& pfad) override;
    bool OrdnerOeffnen(const QString& pfad) override;
};
