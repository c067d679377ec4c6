/*
 * Common base of the windows that close stops of a service over a range of dates. It creates the
 * shared controls but does not lay them out. For a save, ValidarFechas comes first, then
 * ConfirmarRango, EnviarGrabacion and InformarGrabacion, which passes success on to the calling
 * window.
 */
#include "InhabilitacionParadas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

InhabilitacionParadas::InhabilitacionParadas(QWidget* padre) : Ventana(padre, QStringLiteral("Inhabilitar Paradas"))
{
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    for (QLabel* dato : {lblServicio, lblFecha}) {
        QFont negrita = dato->font();
        negrita.setBold(true);
        dato->setFont(negrita);
    }
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setMaximumWidth(28);
    fpHorasAntes = Control<fpLongInteger>("fpHorasAntes");
    fpHorasAntes->SetMiles(false);
    // The negative half of the range lets the value fall on either side of the departure.
    fpHorasAntes->SetRango(-72, 72);
    fpHorasAntes->setMaximumWidth(50);
    cmbTipoTiempo = Control<CuadroCombo>("cmbTipoTiempo");
    cmbTipoTiempo->setEditable(false);
    for (const char* tipo : {"Dias", "Horas", "Minutos"})
        cmbTipoTiempo->AddItem(QLatin1String(tipo));

    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetFecha(fpFechaDesde->Fecha()); });
}

// Puts the service code in lblServicio but leaves lblFecha untouched, so the derived window must
// fill that one. An invalid departure would put an invalid date in both fields.
void InhabilitacionParadas::IniciarCampos(const QDateTime& salida)
{
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    fpFechaDesde->SetFecha(salida.date());
    fpFechaHasta->SetFecha(salida.date());
    lblServicio->setText(Servicio);
    // List positions start at 0, so 1 is "Horas".
    cmbTipoTiempo->SetListIndex(1);
    fpHorasAntes->SetValor(0);
}

bool InhabilitacionParadas::ValidarFechas()
{
    for (fpDateTime* fecha : {fpFechaDesde, fpFechaHasta}) {
        if (fecha->text().trimmed().isEmpty() || fecha->Vacio()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una fecha válida"));
            fecha->setFocus();
            return false;
        }
    }
    return true;
}

// Empty fields are not tested here; ValidarFechas does that and must run before. A range of a
// single day is accepted.
bool InhabilitacionParadas::ConfirmarRango()
{
    const QDate desde = fpFechaDesde->Fecha(), hasta = fpFechaHasta->Fecha();
    if (hasta < desde) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha desde debe ser menor o igual que la fecha hasta"));
        return false;
    }
    // Both ends count: from the 5th to the 7th is 2 + 1 = 3 days.
    const qint64 dias = desde.daysTo(hasta) + 1;
    const QString textoDias = dias == 1 ? QStringLiteral("1 día") : QString::number(dias) + QStringLiteral(" días");
    // Every answer other than No goes ahead with the save.
    return Plataforma::MsgBox(QStringLiteral("Confirma la actualizacion de paradas inhabilitadas para el servicio ") + Servicio +
                                  QStringLiteral(" entre el ") + fpFechaDesde->text() + QStringLiteral(" y el ") +
                                  fpFechaHasta->text() + QStringLiteral(" (") + textoDias + QLatin1Char(')'),
                              vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"))
           != vb::vbNo;
}

RespuestaGrabacion InhabilitacionParadas::EnviarGrabacion(const LoteLlamadas& lote)
{
    // Override cursors stack up, so each set needs its restore; an early return between the two
    // would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(*Aplicacion(), lote);
    QApplication::restoreOverrideCursor();
    return respuesta;
}

// The return code is read from the application object and not from the answer, so call this right
// after EnviarGrabacion, before another database call can change it. The window is not closed
// here; the caller decides that from the result.
bool InhabilitacionParadas::InformarGrabacion(const RespuestaGrabacion& respuesta)
{
    // No answer row is a failure too; a failed call has shown its error already.
    if (!respuesta.Informar(Aplicacion()->RetornoEjecucion() == Db::SQL_ERROR
                                ? QString()
                                : QStringLiteral("No se pudo realizar la actualización de paradas inhabilitadas")))
        return false;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se han realizado las modificaciones con éxito"));
    // The window may have been opened without a caller, and then there is nobody to tell.
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", true);
    return true;
}

// Static, so a grid can be filled without an instance of this window. The range runs from 00:00 of
// the first day to 23:59 of the last, which takes in departures at any minute of both days.
void InhabilitacionParadas::CargarHistorial(ClsAplicacion& app, vaSpread* grilla, const QString& empresa,
                                            const QString& servicio, const QDate& desde, const QDate& hasta)
{
    const Llamada historial = Llamada(QStringLiteral("Servicios_Paradas_Inhab_Hist2"))
                                  .Texto(empresa)
                                  .Texto(servicio)
                                  .FechaHora(QDateTime(desde, QTime(0, 0)))
                                  .FechaHora(QDateTime(hasta, QTime(23, 59)));
    app.CargarSQL(grilla, historial, false, true);
}

#include "moc_InhabilitacionParadas.cpp"
