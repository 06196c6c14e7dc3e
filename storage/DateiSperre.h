#pragma once

#include <QLockFile>
#include <QString>

// The lock that makes one window the only writer of a data file: a lock file beside it
// ("quendal_data.cfg.lock"), held from before the file is read until the window goes. Two
// windows on one file would each save their own state at their close, and the later one would
// overwrite the other's entries.
//
// A lock left by a program that ended without releasing it (killed, crashed, the machine
// switched off) is taken over when its holder was on this machine and is no longer running:
// the lock file names the holder's process, its program, the machine and the boot. A lock is
// never taken over because of its age alone, since a window stays open for hours. A lock held
// on another machine (a shared folder) cannot be checked from here; the user is told where it
// is held and which file to remove when no program runs there any more.
class TDateiSperre {
public:
    explicit TDateiSperre(const QString& datenPfad);

    // Takes the lock; creates the data file's directory first when it does not exist yet.
    // Returns the empty text when the lock is taken, or when it cannot be created at all (a
    // directory that cannot be written or created): where no lock file can be created no save
    // can succeed either, so no window could overwrite another. Otherwise returns the German
    // message that names the data file and tells the user what to do.
    QString Nehmen();

    bool Gehalten() const { return m_sperre.isLocked(); }
    const QString& SperrPfad() const { return m_sperrPfad; }

private:
    QString BelegtText() const;

    QString m_datenPfad;
    QString m_sperrPfad;
    QLockFile m_sperre;
};

// The lock file of a data file: its path followed by ".lock".
QString SperrDateiPfad(const QString& datenPfad);
