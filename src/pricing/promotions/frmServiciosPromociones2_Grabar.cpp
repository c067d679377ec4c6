// The save of the template: its checks, the confirmations, and the batch of
// the promoted stretches with the header.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "GrillaMatrizTramos.h"
#include "frmServiciosPromociones2.h"
#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmServiciosPromociones2_GrabarInterno {

QString Marca(bool si) { return si ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace frmServiciosPromociones2_GrabarInterno
} // namespace

// Stops at the first failed check, shows its message and puts the focus on the field to correct.
// GrabarPromocion does not repeat these checks, so they have to be run before it. Whether a
// stretch has been promoted is not looked at here; the save finds that out when it builds its
// batch.
bool frmServiciosPromociones2::ValidarDatos()
{
    const auto rechazar = [](const QString& mensaje, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(mensaje);
        // The check on the services passes no control, as no single field would correct it.
        if (foco)
            foco->setFocus();
        return false;
    };
    // A change of the validity empties the services: an inverted one is
    // told as such, as no search can find services for it.
    if (const QString invertida = VigenciaInvertida(); !invertida.isEmpty())
        return rechazar(invertida, fpFechaHasta);
    // A matrix of 3 rows or fewer counts as having no stretches; the fourth row is the first that
    // does. AbrirAgenciasTramos uses the same limit.
    if (grdServiciosAfectados->MaxRows() < 1 || grdTramos->Rows() <= 3)
        return rechazar(QStringLiteral("Debe seleccionar el/los servicios a los cuales será aplicada la promoción"), nullptr);
    // Still needed after the check on inverted dates, because VigenciaInvertida returns an empty
    // text when either date is invalid and so lets a missing one through.
    if (fpFechaDesde->Vacio() || !fpFechaDesde->Fecha().isValid())
        return rechazar(QStringLiteral("Debe seleccionar una fecha de inicio válida"), fpFechaDesde);
    if (fpFechaHasta->Vacio() || !fpFechaHasta->Fecha().isValid())
        return rechazar(QStringLiteral("Debe seleccionar una fecha de finalización válida"), fpFechaHasta);
    if (txtNombre->text().trimmed().isEmpty())
        return rechazar(QStringLiteral("Debe indicar un nombre para la promoción"), txtNombre);
    if (cmbEstados->currentIndex() < 0)
        return rechazar(QStringLiteral("Debe seleccionar un estado válido"), cmbEstados);
    return true;
}

// With nothing promoted it returns before adding the tmpBaja call, so an empty batch is how
// GrabarPromocion learns there is nothing to save. Otherwise tmpBaja leads and one tmpAlta follows
// per promoted stretch: 3 stretches give 4 calls. The values come from the matrix, not from the
// grid, so an edit still open in the grid must be confirmed first.
LoteLlamadas frmServiciosPromociones2::ArmarTramosTemporales()
{
    // The position in the combo counted from 1: the first item gives "1", and no selection (-1)
    // gives "0". The header call in GrabarPromocion computes it the same way, so rows and header
    // agree.
    const QString redondeoTipo = QString::number(cmbTipoRedondeo->currentIndex() + 1);
    const QString redondeo = fpRedondeo->Value();
    const QList<MatrizTramos::TramoPromocionado> tramos = Matriz.TramosPromocionados();
    LoteLlamadas lote;
    if (tramos.isEmpty())
        return lote;
    MostrarMensajeProgreso(QStringLiteral("Grabando los tramos..."));
    ProgressBar1->setMaximum(int(tramos.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    lote << Llamada(QStringLiteral("Servicios_Promos_Plant_Tramos_tmpBaja"));
    for (const MatrizTramos::TramoPromocionado& t : tramos) {
        // Arguments go by position. The blank one after the quality matches the empty sFPAGO given
        // to the agencies dialog, and it has to stay so that the values behind it keep their
        // places. The rounding is repeated in each row.
        lote << Llamada(QStringLiteral("Servicios_Promos_Plant_Tramos_tmpAlta"))
                    .Texto(Empresa)
                    .Texto(t.clave.Origen)
                    .Texto(t.clave.Destino)
                    .Texto(t.clave.Calidad)
                    .Texto(QString())
                    .Texto(t.PromoValor)
                    .Texto(t.PromoTipo)
                    .Texto(t.IdaVueltaValor)
                    .Texto(t.IdaVueltaTipo)
                    .Texto(t.IdaVueltaSent)
                    .Texto(t.AbiertoValor)
                    .Texto(t.AbiertoTipo)
                    .Texto(redondeoTipo)
                    .Texto(redondeo);
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
    // Hides the bar but leaves the message; the caller replaces it or clears it with
    // OcultarProgreso.
    ProgressBar1->hide();
    return lote;
}

// Asks its questions first, then sends stretches and header as one batch, so that a single answer
// covers both. Until that answer is good, each way out leaves the window editable and Numero
// unchanged.
void frmServiciosPromociones2::GrabarPromocion()
{
    namespace I = frmServiciosPromociones2_GrabarInterno;
    const QString soloTramo = I::Marca(chkSoloTramo->isChecked());
    // The first letter of the text decides: a capital A gives "A", anything else, even an empty
    // text, gives "D".
    const QString estado = cmbEstados->currentText().startsWith(u'A') ? QStringLiteral("A") : QStringLiteral("D");
    const QString operacion = TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M");
    // Asked when a new template is saved as active. The loop looks for the first service with
    // something in PromoAnterior and asks once: with values in rows 2 and 4 the question comes at
    // row 2, and a yes leaves the loop without reaching row 4.
    if (operacion == QLatin1String("A") && estado == QLatin1String("A")) {
        for (int fila = 1; fila <= grdServiciosAfectados->MaxRows(); ++fila) {
            const QString anterior =
                FuncionesVarias::GrillaDatoLeer(grdServiciosAfectados, QStringLiteral("PromoAnterior"), fila).value_or(QString());
            if (anterior.trimmed().isEmpty())
                continue;
            const QString pregunta = QStringLiteral("Usted va a desafectar promociones del formato anterior\n")
                                   + QString(35, u' ') + QStringLiteral("¿ Continúa ?");
            if (Plataforma::MsgBox(pregunta, vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención")) != vb::vbYes)
                return;
            break;
        }
    }
    // A value still in the editor goes with the template; one past its bounds stops the save.
    if (!grdTramos->ConfirmarPendiente())
        return;
    grdTramos->OcultarEditor();

    // The state is tested along with the single-stretch mark, so a template in state "D" gets the
    // last text even when chkSoloTramo is ticked.
    QString confirmacion;
    if (estado == QLatin1String("A") && soloTramo == QLatin1String("1"))
        confirmacion = QStringLiteral("Esta promoción reemplazará toda promoción anterior\nen el tramo ") + Codigo(cmbOrigen)
                     + u'-' + Codigo(cmbDestino) + QStringLiteral(" para los servicios seleccionados\n¿ Confirma esta promoción ?");
    else if (estado == QLatin1String("A"))
        confirmacion = QStringLiteral("Esta promoción reemplazará toda promoción anterior\nen cualquier tramo para los servicios "
                                      "seleccionados\n¿ Confirma esta promoción ?");
    else
        confirmacion = QStringLiteral("Esta promoción no va a estar afectada a ningun servicio\n¿ Confirma esta promoción ?");
    if (Plataforma::MsgBox(confirmacion, vb::vbYesNo | vb::vbCritical, QStringLiteral("Cuidado !!!")) != vb::vbYes)
        return;

    // Built after the confirmation, so a refusal costs no progress display, and after
    // ConfirmarPendiente, so the last value typed is in it.
    LoteLlamadas lote = ArmarTramosTemporales();
    if (lote.Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No promocionó ningun tramo"));
        OcultarProgreso();
        return;
    }
    Llamada grabar(QStringLiteral("Servicios_Promos_Plant_InsUpd"));
    grabar.Texto(operacion)
        .Texto(Empresa)
        .Texto(Numero)
        .Texto(txtNombre->text().trimmed())
        .Texto(txtComentario->text().trimmed());
    // AgregarCriterios returns the call it was given, so the arguments chained after it still land
    // in grabar, behind the weekdays.
    AgregarCriterios(grabar)
        .Texto(estado)
        .Texto(Aplicacion()->Usuario)
        .Texto(soloTramo)
        .Texto(QString::number(cmbTipoRedondeo->currentIndex() + 1))
        .Texto(fpRedondeo->Value());
    // The header goes behind the stretch rows in the batch.
    lote << grabar;
    MostrarMensajeProgreso(QStringLiteral("Grabando la promoción."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(*Aplicacion(), lote, {.Codigo = 1, .Mensaje = 2});
    QApplication::restoreOverrideCursor();
    OcultarProgreso();
    // The cursor and the progress display are already restored here, so a failed save returns to a
    // usable window with the user's data intact.
    if (!respuesta.Informar(QStringLiteral("La promoción no fue grabada: el servidor no dio respuesta")))
        return;
    // A new template now has its number, which the list chooses.
    if (operacion == QLatin1String("A") && !respuesta.Valor("Numero").trimmed().isEmpty())
        Numero = respuesta.Valor("Numero").trimmed();
    FuncionesVarias::MostrarMensaje(estado == QLatin1String("A")
                                        ? QStringLiteral("La Promoción fue grabada y Aplicada a los servicios")
                                        : QStringLiteral("La promoción fue grabada pero está desafectada a los servicios"),
                                    vb::vbInformation);
    // TipoOperacion keeps its value after the save, so a template just created would still be sent
    // as new; the window is turned read-only at this point.
    CambiosGuardados();
    HacerSoloLectura();
}
