/*
 * Shows one company and model's agency commissions in a grid and sends the edits back as a single
 * batch. The base dialog brings the grid and the buttons, and these overrides supply the load
 * query, the statement for one row and the history window. Empresa and Servicio must be set before
 * Form_Load runs, since load, save and history all read them.
 */
#include "frmModelosComisionAgencias.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmModelosComisionAgencias::frmModelosComisionAgencias(QWidget* padre)
    : ComisionesAgencias(padre, QStringLiteral("Comisiones x Agencias"))
{
    for (QLineEdit* t : {txtEmpresa, txtModelo}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setMaximumWidth(90);
    }
    CrearLista();
    grdAgencias->setMinimumSize(560, 360);
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({"Empresa", txtEmpresa, F::Espacio(16), "Servicio", txtModelo, F::Estirar()}),
                               F::Control(grdAgencias).Estira(1), F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar})}));
    resize(640, 520);
}

bool frmModelosComisionAgencias::Form_Load()
{
    txtEmpresa->setText(Empresa);
    txtModelo->setText(Servicio);
    CargarAgencias(Llamada(QStringLiteral("Agencias_Empresas_Modelos_Gri")).Texto(Empresa).Texto(Servicio), true);
    return true;
}

bool frmModelosComisionAgencias::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    // The company as the grid was loaded for: its code.
    const QString empresa = CuadroCombo::CodigoDe(Empresa.trimmed());
    // The batch has three parts in a fixed order: the call that empties the temporary table, one
    // insert per row the base hands over, with its value before and now, and the call that applies
    // them. The lambda captures locals by reference, so it must not outlive this method.
    const LoteLlamadas lote = Lote(
        QStringLiteral("Agencias_Empresas_Modelos_Tmp_Del"),
        [&](const QString& agencia, int antes, int ahora) {
            return Llamada(QStringLiteral("Agencias_Empresas_Modelos_Tmp_Ins"))
                .Texto(empresa)
                .Texto(agencia.trimmed())
                .Texto(Servicio)
                .Entero(antes)
                .Entero(ahora)
                .Texto(app.Usuario);
        },
        Llamada(QStringLiteral("Agencias_Empresas_Modelos_Ins")).Texto(empresa).Texto(Servicio));
    // Override cursors stack, so each one set needs exactly one restore; a return placed between
    // the two would leave the whole application on the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, lote);
    QApplication::restoreOverrideCursor();
    return r.Informar(QStringLiteral("No se pudieron grabar las comisiones"));
}

void frmModelosComisionAgencias::Historial()
{
    std::unique_ptr<Ventana> historial = RegistroVentanas::Crear("frmServiciosComisionAgenciasHist", this);
    if (!historial)
        return;
    historial->Fijar("Empresa", Empresa).Fijar("Servicio", Servicio).Fijar("Tipo", QStringLiteral("MO"));
    Plataforma::MostrarModal(historial.get());
}

ZOLM_VENTANA(frmModelosComisionAgencias)

#include "moc_frmModelosComisionAgencias.cpp"
