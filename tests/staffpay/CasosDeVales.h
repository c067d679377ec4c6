#pragma once
// What the staff-pay tests share: the rows of a voucher search's issue-date
// range (two vouchers issued three days ago at 00:00 and today at 23:59,
// searched by ranges on either side of those days) and the date fields
// typed as a user types them; the refusals of the vouchers' payment and
// annulment that both voucher lists reach; and a field that does not take
// the value typed.

#include <QAbstractButton>
#include <QDate>
#include <QKeySequence>
#include <QStringList>
#include <QTest>
#include <memory>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"

namespace CasosDeVales {

// Columns desde and hasta (days from today), hallados (which of the two
// vouchers the search finds: "12" both, "" none) and mensaje.
inline void FilasDeFechas(const QString& invertido)
{
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("hasta");
    QTest::addColumn<QString>("hallados");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("el día del primero") << -3 << -3 << "1" << "";
    QTest::newRow("el día anterior") << -4 << -4 << "" << "";
    QTest::newRow("el día siguiente") << -2 << -2 << "" << "";
    QTest::newRow("hasta hoy") << -3 << 0 << "12" << "";
    QTest::newRow("hoy") << 0 << 0 << "2" << "";
    QTest::newRow("hasta ayer") << -3 << -1 << "1" << "";
    QTest::newRow("invertido") << 0 << -3 << "" << invertido;
}

// The payment of two printed vouchers of ZOL refused: columns cambio (what
// another user commits just before the payment, %1 and %2 the two numbers;
// empty: the payment refuses with the message) and mensaje.
inline void FilasDePagoRechazado()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("rechazo del servidor") << "" << "No se pudo registrar el pago";
    QTest::newRow("ya pagado") << "UPDATE PersonalReintegros SET Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = %1"
                               << "Seleccionó reintegros ya pagados";
    QTest::newRow("anulado y vuelto a emitir") << "UPDATE PersonalReintegros SET Estado = 'E', ImpresoFecha = NULL WHERE "
                                                  "Empresa = 'ZOL' AND Numero = %2"
                                               << "El reintegro %2 no fue impreso";
    QTest::newRow("sin derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE Accion IN (SELECT Accion FROM Seguridad_Acciones "
                                    "WHERE Descripcion = 'Pagar') AND Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = 'SUPERV')"
                                 << "No tiene permiso para pagar reintegros";
    QTest::newRow("sin el pago extraordinario")
        << "DELETE FROM Seguridad_PermisosPersonal WHERE Accion IN (SELECT Accion FROM Seguridad_Acciones WHERE Descripcion = "
           "'Pago Extraordinario de Reintegros') AND Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = 'SUPERV')"
        << "No tiene permiso para el pago extraordinario de reintegros";
    QTest::newRow("sin el movimiento de caja") << "UPDATE Agencias_Movimientos_Tipos SET Anulado = 1 WHERE Empresa = 'ZOL' AND Codigo = 'R+'"
                                               << "La empresa ZOL no tiene el movimiento de caja R+ de pago de reintegros";
    QTest::newRow("importe cambiado") << "UPDATE PersonalReintegros SET TotalAutorizado = TotalAutorizado + 1, Total = Total + 1 "
                                         "WHERE Empresa = 'ZOL' AND Numero = %2"
                                      << "Los importes de los reintegros cambiaron desde que se leyeron; vuelva a buscarlos antes de pagar";
}

// The annulment of an issued voucher of ZOL refused: columns cambio (%1 its
// number; empty: the annulment refuses with the message) and mensaje.
inline void FilasDeAnulacionRechazada()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("pagado entretanto") << "UPDATE PersonalReintegros SET Estado = 'P' WHERE Empresa = 'ZOL' AND Numero = %1"
                                       << "El reintegro ya fue cobrado";
    QTest::newRow("anulado entretanto") << "UPDATE PersonalReintegros SET Estado = 'A' WHERE Empresa = 'ZOL' AND Numero = %1"
                                        << "El reintegro ya se encuentra anulado";
    QTest::newRow("sin derecho") << "DELETE FROM Seguridad_PermisosPersonal WHERE Accion IN (SELECT Accion FROM Seguridad_Acciones "
                                    "WHERE Descripcion = 'Anular') AND Legajo = (SELECT Legajo FROM Usuarios WHERE Usuario = 'SUPERV')"
                                 << "No tiene permiso para anular reintegros";
    QTest::newRow("rechazo del servidor") << "" << "El reintegro está en una rendición abierta";
}

// The vouchers numero and numero + 1 of ZOL issued at the rows' two instants.
inline void EmitirEnLosExtremos(AplicacionEnServidor& b, int numero)
{
    b.Sql(QStringLiteral("UPDATE PersonalReintegros SET AltaFecha = %1 || ' 00:00:00' WHERE Empresa = 'ZOL' AND Numero = %2")
              .arg(Pruebas::HoySql(-3)).arg(numero));
    b.Sql(QStringLiteral("UPDATE PersonalReintegros SET AltaFecha = %1 || ' 23:59:00' WHERE Empresa = 'ZOL' AND Numero = %2")
              .arg(Pruebas::HoySql()).arg(numero + 1));
}

// A range's two dates typed, days from today.
inline bool TeclearRango(QWidget* desde, QWidget* hasta, int dias1, int dias2)
{
    const QDate hoy = RelojSistema::Hoy();
    return Usuario::Completar(desde, hoy.addDays(dias1).toString(QStringLiteral("dd/MM/yyyy")))
        && Usuario::Completar(hasta, hoy.addDays(dias2).toString(QStringLiteral("dd/MM/yyyy")));
}

// Whether the searched numbers hold the two vouchers as the row says.
inline bool Hallados(const QStringList& numeros, int numero, const QString& hallados)
{
    return numeros.contains(QString::number(numero)) == hallados.contains(u'1')
        && numeros.contains(QString::number(numero + 1)) == hallados.contains(u'2');
}

// A row's refusal of a procedure: with no change, the procedure refuses
// with the message; else another user commits the change (its %1 and %2
// the numbers given) just before the text that calls it reaches the server.
struct Rechazo {
    std::unique_ptr<RechazoServidor> servidor;
    std::unique_ptr<AntesDeLlamada> otroUsuario;
    Rechazo(AplicacionEnServidor& b, const QString& procedimiento, const QString& cambio, const QString& mensaje,
            const QString& uno = QString(), const QString& dos = QString())
    {
        if (cambio.isEmpty()) {
            servidor = std::make_unique<RechazoServidor>(procedimiento, mensaje);
            return;
        }
        const QString sql = QString(cambio).replace(QStringLiteral("%1"), uno).replace(QStringLiteral("%2"), dos);
        otroUsuario = std::make_unique<AntesDeLlamada>(procedimiento, [&b, sql] { b.Sql(sql); });
    }
    // Whether the call was refused, or the other user's change ran before it.
    bool Alcanzado() const { return servidor ? servidor->Rechazadas() == 1 : otroUsuario->Veces() == 1; }
};

// A value the field does not take, just typed and left: a message said so,
// the field keeps the focus, so the window's save button asks and saves
// nothing (a question answered Yes is queued in case it does).
inline bool NoTomado(QWidget* campo, QAbstractButton* grabar)
{
    if (Pruebas::TomarTextosMostrados().isEmpty()) {
        qWarning("the field took the value: nothing was said");
        return false;
    }
    if (!campo->hasFocus()) {
        qWarning("the field let the focus go with a value it does not take");
        return false;
    }
    Plataforma::GanchoMensajes::Responder(vb::vbYes);
    if (!Usuario::Pulsar(grabar))
        return false;
    if (!campo->hasFocus() || !grabar->window()->isVisible()) {
        qWarning("the save went on past a value the field does not take");
        return false;
    }
    Pruebas::LimpiarGanchos();
    return true;
}

} // namespace CasosDeVales
