// The regulator passenger lists: the submenu of the popup menu and the
// side-bar commands that export, manage and print them.

#include <QAction>
#include <QMenu>

#include "ComandoTablero.h"
#include "frmServiciosEnVenta.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEnVenta_ListasCnrtInterno {
// Answers false for any window, as the result test of the three dialogs opened here. None of these
// commands uses a ComandoTablero: those that need a row call ValidarFilaSeleccionada themselves
// and return early when it fails.
bool Nada(Ventana&) { return false; }
} // namespace frmServiciosEnVenta_ListasCnrtInterno
} // namespace

void frmServiciosEnVenta::PrepararMenuListasCNRT()
{
    // True when the grid has rows, one is focused and it is not a group heading, which stands for
    // no single service. With 12 rows and a heading focused it is false, and the submenu and its
    // three actions are all disabled.
    const bool hayFila = dxDBGrid1->CantidadFilas() > 0 && dxDBGrid1->HayFilaEnfocada() && !dxDBGrid1->EnfocadaEsGrupo();
    mnuListasPasajerosCNRT->setEnabled(hayFila);
    for (QAction* a : {mnuActualizarLista, mnuRectificarLista, mnuReenviarLista})
        a->setEnabled(hayFila);
}

void frmServiciosEnVenta::mnuActualizarLista_Click() {}
void frmServiciosEnVenta::mnuRectificarLista_Click() {}
void frmServiciosEnVenta::mnuReenviarLista_Click() {}

void frmServiciosEnVenta::mnuHistorialEnvios_Click()
{
    // The handler checks the row again instead of relying on the menu state, because the callback
    // below reads its columns.
    if (!ValidarFilaSeleccionada(true))
        return;
    ComandoTablero::AbrirDialogo(
        this, "frmListasEstadosCNRT",
        [this](Ventana& v) {
            v.Fijar("Servicio", ValorColumnaFila(QStringLiteral("Codigo"))).Fijar("Empresa", ValorColumnaFila(QStringLiteral("HD_Empresa")));
        },
        frmServiciosEnVenta_ListasCnrtInterno::Nada, false);
}

void frmServiciosEnVenta::ExportarListasPasajerosCNRT()
{
    if (!ValidarFilaSeleccionada(false))
        return;
    // ConexionBusqueda is converted to a number here, whereas ExportarListaPasajerosPBA passes it
    // unconverted. toInt gives 0 when the value is not numeric.
    ComandoTablero::AbrirDialogo(
        this, "frmListadoPasajerosCNRT",
        [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()).Fijar("Conexion", ConexionBusqueda.toInt()); },
        frmServiciosEnVenta_ListasCnrtInterno::Nada, false);
}

// Works on the whole company, so no row check comes first.
void frmServiciosEnVenta::GestionarListasCNRT()
{
    ComandoTablero::AbrirDialogo(
        this, "frmListasCNRT", [this](Ventana& v) { v.Fijar("Empresa", cmbEmpresa->currentText()); },
        frmServiciosEnVenta_ListasCnrtInterno::Nada, false);
}

void frmServiciosEnVenta::ImprimirListaCNRT() { ValidarFilaSeleccionada(true); }
