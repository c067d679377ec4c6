/*
 * Shows which agencies earn commission on one dated service and saves the marks as a single batch
 * of calls. The caller sets the key fields first; Form_Load shows them and fills the list, Grabar
 * turns the marks into a batch and leaves the outcome in Exito, and Historial hands the same key
 * to the history window. Loading, saving and history take the departure from Salida, so they
 * address the same date.
 */
#include "frmServiciosComisionAgencias.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmServiciosComisionAgenciasHist.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmServiciosComisionAgencias::frmServiciosComisionAgencias(QWidget* padre)
    : ComisionesAgencias(padre, QStringLiteral("Comisiones x Servicios y Agencias"))
{
    txtFecha = Control<QLineEdit>("txtFecha");
    for (QLineEdit* t : {txtEmpresa, txtModelo, txtFecha})
        t->setReadOnly(true);
    txtFecha->setMinimumWidth(130);
    CrearLista();
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Fila({"Empresa", txtEmpresa, "Servicio", txtModelo, "Fecha", txtFecha, F::Estirar()}),
                       F::Control(grdAgencias).Estira(1),
                       F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(720, 520);
}

bool frmServiciosComisionAgencias::Form_Load()
{
    txtEmpresa->setText(Empresa);
    txtModelo->setText(Servicio);
    txtFecha->setText(FechaDMA);
    CargarAgencias(Llamada(QStringLiteral("Agencias_Empresas_Servicios_Gri")).Texto(Empresa).Texto(Servicio).Texto(Salida()),
                   false);
    return true;
}

// Worked out from Fecha on each call, so Fecha must be set before loading; FechaDMA serves for
// display only.
QString frmServiciosComisionAgencias::Salida() const { return ComunPrecios::SalidaDelLlamador(Fecha); }

bool frmServiciosComisionAgencias::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    // Blanks go before the cut, so " ABCD" gives "ABC" and not " AB".
    const QString empresa = Empresa.trimmed().left(3);
    const LoteLlamadas lote = Lote(
        QStringLiteral("Agencias_Empresas_Servicios_Tmp_Del"),
        [&](const QString& agencia, int antes, int ahora) {
            return Llamada(QStringLiteral("Agencias_Empresas_Servicios_Tmp_Ins"))
                .Texto(empresa)
                .Texto(agencia)
                .Texto(Servicio)
                .Texto(Salida())
                .Entero(antes)
                .Entero(ahora)
                .Texto(app.Usuario);
        },
        Llamada(QStringLiteral("Agencias_Empresas_Servicios_Ins")).Texto(empresa).Texto(Servicio).Texto(Salida()).Texto(app.Usuario));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(app, lote);
    // Qt stacks override cursors, so the one set above needs this restore; it comes before
    // Informar, which then runs under the normal cursor.
    QApplication::restoreOverrideCursor();
    // The batch answers one row, the applying call's.
    Exito = respuestas.size() == 1 && respuestas.first().Aceptada();
    // An empty answer is a failure too, but it holds no row to report from, and first() needs one.
    if (!Exito && !respuestas.isEmpty())
        respuestas.first().Informar(QStringLiteral("No se pudieron grabar las comisiones"));
    return Exito;
}

void frmServiciosComisionAgencias::Historial()
{
    frmServiciosComisionAgenciasHist historial(this);
    historial.Empresa = Empresa;
    historial.Servicio = Servicio;
    // Handed over already converted, since the history window sends its Fecha as it stands.
    historial.Fecha = Salida();
    historial.Tipo = QStringLiteral("SE");
    Plataforma::MostrarModal(&historial);
}

ZOLM_VENTANA(frmServiciosComisionAgencias)

#include "moc_frmServiciosComisionAgencias.cpp"
