#pragma once

#include "Dateihilfen.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A home of the tests' own whose documents folder is "Dokumente", named in the user's folder
// settings as a desktop names it. Einrichten() points HOME there for the rest of the test
// program, so that nothing reaches the documents of the user who runs the tests.
class THeimOrdner {
public:
    QString Dokumente() const { return m_heim.filePath(QStringLiteral("Dokumente")); }

    void Einrichten()
    {
        QVERIFY(m_heim.isValid());
        QVERIFY(QDir(m_heim.path()).mkpath(QStringLiteral(".config")));
        QVERIFY(QDir(m_heim.path()).mkdir(QStringLiteral("Dokumente")));
        QVERIFY(DateiSchreiben(m_heim.filePath(QStringLiteral(".config/user-dirs.dirs")),
                               "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"));
        qputenv("HOME", QFile::encodeName(m_heim.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), Dokumente());
    }

private:
    QTemporaryDir m_heim;
};
