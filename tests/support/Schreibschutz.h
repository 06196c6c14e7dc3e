#pragma once

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, no file can be made or written in the folder, as in a folder without write
// permission: its mode is read and enter only. Root, under which the tests run, passes over
// permissions; so the calling thread (the GUI thread, which writes the files) also gives up that
// capability for the while. Aktiv() tells whether the folder is closed indeed.
class TSchreibschutz {
public:
    explicit TSchreibschutz(QString ordner) : m_ordner(std::move(ordner))
    {
        m_rechteVorher = QFile::permissions(m_ordner);
        QFile::setPermissions(m_ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (syscall(SYS_capget, &m_kopf, m_vorher) == 0) {
            __user_cap_data_struct ohne[2] = {m_vorher[0], m_vorher[1]};
            ohne[CAP_DAC_OVERRIDE / 32].effective &= ~(1U << (CAP_DAC_OVERRIDE % 32));
            m_faehigkeitenGeaendert = syscall(SYS_capset, &m_kopf, ohne) == 0;
        }
    }
    ~TSchreibschutz()
    {
        if (m_faehigkeitenGeaendert)
            syscall(SYS_capset, &m_kopf, m_vorher);
        QFile::setPermissions(m_ordner, m_rechteVorher);
    }
    TSchreibschutz(const TSchreibschutz&) = delete;
    TSchreibschutz& operator=(const TSchreibschutz&) = delete;

    bool Aktiv() const
    {
        QFile probe(QDir(m_ordner).filePath(QStringLiteral(".schreibprobe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString m_ordner;
    QFileDevice::Permissions m_rechteVorher;
    __user_cap_header_struct m_kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_vorher[2]{};
    bool m_faehigkeitenGeaendert = false;
};
