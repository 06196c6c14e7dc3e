#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTest>

// Sends what an input method sends (Qt's compose support for a dead key, or an input-method
// editor) to the object that has the focus: an event with the text still being composed, or with
// the text committed. Like the platform, it first asks whether the object takes input-method text
// at all; a widget without Qt::WA_InputMethodEnabled would never receive it.
inline void Eingabemethode(const QString& festgelegt, const QString& vorlaeufig = QString())
{
    QObject* ziel = QGuiApplication::focusObject();
    QVERIFY2(ziel, "nothing has the focus");
    QInputMethodQueryEvent abfrage(Qt::ImEnabled);
    QCoreApplication::sendEvent(ziel, &abfrage);
    QVERIFY2(abfrage.value(Qt::ImEnabled).toBool(), "the focus takes no input-method text");
    QInputMethodEvent ereignis(vorlaeufig, {});
    ereignis.setCommitString(festgelegt);
    QCoreApplication::sendEvent(ziel, &ereignis);
}
