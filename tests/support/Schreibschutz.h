#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

// While it lives, the paths given are write-protected as a user sees them who may not write
// them: a file or folder without write permission. Root, under which the tests run, may write
// anything whatever its permissions, so for root the process becomes the user "nobody" for that
// time (its real and effective user ids; the saved one stays root, to come back) and `bereich`,
// the folder that holds the paths, is given to that user first, so that only the protection
// stands in the way. Everything is as it was again afterwards.
class TSchreibschutz {
public:
    static constexpr uid_t Niemand = 65534;

    // `entzogen`: the permission bits taken from the paths, writing for everyone unless a test
    // takes reading too.
    TSchreibschutz(const QString& bereich, const QStringList& geschuetzt, mode_t entzogen = 0222)
        : m_bereich(bereich), m_alsRoot(geteuid() == 0)
    {
        if (m_alsRoot && !BesitzerSetzen(Niemand))
            return;
        for (const QString& pfad : geschuetzt) {
            const QByteArray name = QFile::encodeName(pfad);
            struct stat info {};
            if (stat(name.constData(), &info) != 0 ||
                chmod(name.constData(), info.st_mode & 07777 & ~entzogen))
                return;
            m_modi.append({name, info.st_mode & 07777});
        }
        m_aktiv = !m_alsRoot || setresuid(Niemand, Niemand, 0) == 0;
    }

    ~TSchreibschutz()
    {
        if (m_alsRoot && m_aktiv && setresuid(0, 0, 0) != 0)
            qFatal("Der Test kann nicht wieder root werden.");
        for (const auto& [name, modus] : std::as_const(m_modi))
            chmod(name.constData(), modus);
        if (m_alsRoot)
            BesitzerSetzen(0);
    }

    TSchreibschutz(const TSchreibschutz&) = delete;
    TSchreibschutz& operator=(const TSchreibschutz&) = delete;

    // False when the protection could not be set up: nothing is protected then.
    bool Aktiv() const { return m_aktiv; }

private:
    bool BesitzerSetzen(uid_t besitzer) const
    {
        bool gelungen = chown(QFile::encodeName(m_bereich).constData(), besitzer, gid_t(-1)) == 0;
        QDirIterator alle(m_bereich,
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (alle.hasNext())
            gelungen &=
                lchown(QFile::encodeName(alle.next()).constData(), besitzer, gid_t(-1)) == 0;
        return gelungen;
    }

    QString m_bereich;
    QList<std::pair<QByteArray, mode_t>> m_modi;
    bool m_alsRoot;
    bool m_aktiv = false;
};
