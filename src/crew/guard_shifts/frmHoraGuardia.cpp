/*
 * Asks for one date and time and checks it against the limits its caller sets. The caller fills
 * the bounds before showing the prompt and reads Fecha afterwards, where an empty text means no
 * answer. The common class does the loading and checking; the two prompts derived from it differ
 * in their texts, in the moment they propose and in whether a future moment is refused.
 */
#include "frmHoraGuardia.h"

#include <QGroupBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmHoraGuardia::frmHoraGuardia(QWidget* padre, const QString& titulo, const QString& marco, const QString& antesDeDesde)
    : Ventana(padre, titulo, QString()), m_antesDeDesde(antesDeDesde)
{
    fraHora = Control<QGroupBox>("fraHora", marco);
    txtFecha = Control<fpDateTime>("txtFecha");
    txtHora = Control<fpDateTime>("txtHora");
    txtHora->SetFormato(QStringLiteral("HH:mm"));
    txtHora->setMaximumWidth(70);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(fraHora, F::Fila({txtFecha, txtHora, F::Estirar()}));
    F::Poner(this, F::Columna({fraHora, F::Botones({}, {cmdAceptar, cmdCancelar})}));
    connect(cmdAceptar, &QPushButton::clicked, this, &frmHoraGuardia::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Fecha.clear();
        close();
    });
    // A prompt: its caller holds the work.
    NoSonCambios({this});
}

// Keeps the first 16 characters, the length of dd/MM/yyyy HH:mm, so a text ending in 22:00:30
// reads as 22:00. A date without its hour, or an empty text, gives an invalid result, which
// Aceptar takes as no bound.
QDateTime frmHoraGuardia::FechaHoraDe(const QString& texto)
{
    return QDateTime::fromString(texto.trimmed().left(16), QStringLiteral("dd/MM/yyyy HH:mm"));
}

bool frmHoraGuardia::Form_Load()
{
    FuncionesVarias::ConfigurarFecha(txtFecha);
    // Cleared on opening, so closing by any way other than a valid "Aceptar" leaves no earlier
    // answer behind.
    Fecha.clear();
    // Virtual, so each prompt supplies its own proposal; an invalid one leaves the fields
    // untouched.
    const QDateTime propuesta = Propuesta();
    if (propuesta.isValid()) {
        txtFecha->SetFecha(propuesta.date());
        txtHora->SetFecha(QDate(), propuesta.time());
    }
    return true;
}

bool frmHoraGuardia::Aceptar()
{
    // The day is checked alone first so that the focus goes to the date when the date is wrong,
    // and to the hour when only the hour is.
    const QDate dia = QDate::fromString(txtFecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QString texto = txtFecha->text().trimmed() + QLatin1Char(' ') + txtHora->text().trimmed();
    if (!dia.isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha indicada no es válida"));
        txtFecha->setFocus();
        return false;
    }
    const QDateTime elegida = FechaHoraDe(texto);
    const QDateTime desde = FechaHoraDe(Desde);
    const QDateTime hasta = FechaHoraDe(Hasta);
    if (!elegida.isValid()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha indicada no es válida"));
        txtHora->setFocus();
        return false;
    }
    // With Desde at 22:00 and MaximoHsAnticipadas at 2, 20:00 is accepted and 19:59 refused. At 0
    // the bound is Desde itself.
    if (desde.isValid() && elegida < desde.addSecs(-qint64(MaximoHsAnticipadas) * 3600)) {
        FuncionesVarias::MostrarMensaje(m_antesDeDesde);
        return false;
    }
    if (hasta.isValid() && elegida > hasta) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha indicada es mayor a la fecha de finalización de la guardia"));
        return false;
    }
    // The chosen moment has no seconds, so the current minute passes: at 14:30:20, 14:30 is
    // accepted and 14:31 is not.
    if (m_noFuturo && elegida > RelojSistema::Ahora()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha indicada es posterior a la fecha y hora actual"));
        txtHora->setFocus();
        return false;
    }
    // The answer is handed back only once it passed its checks.
    Fecha = elegida.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    close();
    return true;
}

frmAsistenciaGuardiasDiferidasHora::frmAsistenciaGuardiasDiferidasHora(QWidget* padre)
    : frmHoraGuardia(padre, QStringLiteral("Asistencia"), QStringLiteral("Hora de Asistencia de la Guardia"),
                     QStringLiteral("La fecha indicada excede la cantidad de horas de anticipación con la que los "
                                    "conductores pueden presentarse a la guardia"))
{
    m_noFuturo = true;
}

frmCierreGuardiasHora::frmCierreGuardiasHora(QWidget* padre)
    : frmHoraGuardia(padre, QStringLiteral("Cierre"), QStringLiteral("Hora de Cierre de la Guardia"),
                     QStringLiteral("La fecha de cierre no puede ser menor a la fecha de asistencia del conductor a la guardia"))
{
}

// Asks the server for the closing moment of the shift in Id, so the caller must set Id before the
// prompt loads. When the query brings nothing the result is invalid and the prompt opens without a
// proposal.
QDateTime frmCierreGuardiasHora::Propuesta()
{
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQLMR(true, Llamada(QStringLiteral("Guardias_ObtenerFechaCierre")).Entero(Id.trimmed().toLongLong()), false))
        return FechaHoraDe(app.Campo(QStringLiteral("Fecha")));
    return QDateTime();
}

ZOLM_VENTANA(frmAsistenciaGuardiasDiferidasHora)
ZOLM_VENTANA(frmCierreGuardiasHora)

#include "moc_frmHoraGuardia.cpp"
