#pragma once
// A birth-date cell of a passenger list typed by the user and left by Tab,
// on both sides of today: today and any day before stay, a later day is
// taken out with its message.

#include <QKeySequence>
#include <QTest>

#include "Pruebas.h"
#include "Usuario.h"
#include "platform/RelojSistema.h"
#include "platform/vaSpread.h"

namespace FechaDeNacimiento {

inline void Filas()
{
    QTest::addColumn<int>("dias");
    QTest::addColumn<bool>("queda");
    QTest::newRow("hace cuarenta años") << -14610 << true;
    QTest::newRow("ayer") << -1 << true;
    QTest::newRow("hoy") << 0 << true;
    QTest::newRow("mañana") << 1 << false;
}

// The row's day typed in the cell and left; what stays and what is shown checked.
inline void Teclear(vaSpread* grilla, int col, int fila)
{
    QFETCH(int, dias);
    QFETCH(bool, queda);
    const QString texto = RelojSistema::Hoy().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
    QVERIFY(Usuario::EscribirEnCelda(grilla, col, fila, texto, QKeySequence(QStringLiteral("Tab"))));
    QCOMPARE(grilla->GetText(col, fila).trimmed(), queda ? texto : QString());
    QCOMPARE(Pruebas::TextosMostrados(), queda ? QStringList() : QStringList{QStringLiteral("No es una fecha válida")});
}

} // namespace FechaDeNacimiento
