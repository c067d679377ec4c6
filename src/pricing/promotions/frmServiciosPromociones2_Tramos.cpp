// The tools of the stretch matrix: the bulk application, the menu of marks
// and the agencies of the marked stretches.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include "GrillaMatrizTramos.h"
#include "frmServiciosPromociones2.h"
#include "frmServiciosPromociones2Agencias.h"
#include "app/ClsAplicacion.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpDoubleSingle.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

// Confirms the value still in the editor first, so that the bulk application sees it like the
// others; one that is refused stops everything before a question is asked.
void frmServiciosPromociones2::AplicarValorTramos()
{
    if (!grdTramos->ConfirmarPendiente())
        return;
    const auto rechazar = [](const QString& mensaje, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(mensaje);
        foco->setFocus();
    };
    if (cboTipoValor->currentIndex() < 0)
        return rechazar(QStringLiteral("Debe seleccionar a quien aplicará el valor"), cboTipoValor);
    if (cmbTipoValorTramos->currentIndex() < 0)
        return rechazar(QStringLiteral("Debe seleccionar que tipo de valor aplicará"), cmbTipoValorTramos);
    // Position 1 is the round-trip line, the one that needs a direction. For the other lines the
    // combo may stay at -1, and DePosicion receives that.
    if (cboTipoValor->currentIndex() == 1 && cmbIVSentido->currentIndex() < 0)
        return rechazar(QStringLiteral("Debe seleccionar a que sentido se aplica la promocón de Ida y Vuelta"), cmbIVSentido);
    const QString tipo = TipoValorTramo::DePosicion(cmbTipoValorTramos->currentIndex());
    const QString sentido = SentidoIdaVuelta::DePosicion(cmbIVSentido->currentIndex());
    const bool soloSinValor = chkAplicarOpcion->isChecked();
    // Asks just when existing values would be overwritten; with chkAplicarOpcion ticked they are
    // kept, so there is nothing to confirm.
    if (!soloSinValor
        && Plataforma::MsgBox(QStringLiteral("¿ Está seguro que desea aplicar el valor a todos los tramos ?\n")
                                  + QString(9, u' ') + QStringLiteral("(Esta opción reescribirá todos los valores actuales)")
                                  + QString(12, u' '),
                              vb::vbYesNo | vb::vbQuestion, QStringLiteral("Atención"))
               != vb::vbYes)
        return;
    const Importe valor = Importe::LeerO(fpImporteGral->Value());
    // The position in the combo is cast straight to MatrizTramos::Linea, so the items must stay in
    // the order of that enum.
    grdTramos->AplicarValorTramos(MatrizTramos::Linea(cboTipoValor->currentIndex()), valor, tipo, sentido, soloSinValor);
}

// PuedeMarcarCombinacion answers whether the current cell allows it and, through desmarca, whether
// the action would unmark. When it does not allow it, the item is disabled and keeps its earlier
// text.
void frmServiciosPromociones2::PrepararMenuTramos()
{
    bool desmarca = false;
    const bool puede = grdTramos->PuedeMarcarCombinacion(&desmarca);
    mnuTramosSelCombinacion->setEnabled(puede);
    if (puede)
        mnuTramosSelCombinacion->setText(desmarca ? QStringLiteral("Desmarcar combinación") : QStringLiteral("Marcar combinación"));
    mnuTramosSelTodo->setEnabled(true);
}

// Hands the marked stretches to a dialog that lives on the stack, so its result can still be read
// after it is hidden or closed. With fewer than 4 rows there are no stretches and it returns
// silently.
void frmServiciosPromociones2::AbrirAgenciasTramos()
{
    if (grdTramos->Rows() < 4)
        return;
    frmServiciosPromociones2Agencias agencias(this);
    agencias.Empresa = Empresa;
    agencias.Iniciar();
    const QList<MatrizTramos::Clave> marcados = Matriz.TramosMarcados();
    for (const MatrizTramos::Clave& t : marcados)
        agencias.AgregarTramos(t.Origen, t.Destino, t.Calidad, QString());
    if (marcados.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar al menos un tramo"));
        return;
    }
    Plataforma::MostrarModal(&agencias);
    // Exito is true after an accepted batch, and then the agencies of the current stretch are
    // reloaded; after a cancel the grid is just repainted.
    if (agencias.Exito())
        CargarAgenciasTramo();
    grdAgenciasTramos->viewport()->update();
}

void frmServiciosPromociones2::CargarAgenciasTramo()
{
    // The page is part of the key: the same row and column on another page stand for another
    // stretch.
    const MatrizTramos::Clave clave = Matriz.ClaveDe(grdTramos->Row(), grdTramos->Col(), PaginaActual());
    Aplicacion()->CargarSQL(grdAgenciasTramos,
                            Llamada(QStringLiteral("Servicios_Promos_Agencias_tmpGrilla"))
                                .Texto(Empresa)
                                .Texto(clave.Origen)
                                .Texto(clave.Destino)
                                .Texto(clave.Calidad)
                                .Texto(QString()),
                            false, true);
}
