/*
 * Shows the road authorities as a grid of checkboxes and stores which of them are tied to one
 * receipt type. Form_Load runs the query for ComprobanteId and finds the columns by name, and the
 * click handler and Aceptar then rely on those column numbers. Clicks change only the grid: the
 * tick is a "1" or "0" in the Activo column, and the row colour tells how it was last changed.
 * Nothing reaches the database until Aceptar sends the ticked rows as one batch.
 */
#include "frmRendicionDeReintegrosComprobantesTiposOrganismos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmRendicionDeReintegrosComprobantesTiposOrganismosInterno {
const QColor kTildada(192, 255, 192);     // just ticked
const QColor kQuitada(255, 128, 128);     // a stored tie unticked
const QColor kDescartada(255, 255, 128);  // ticked here, then unticked
} // namespace frmRendicionDeReintegrosComprobantesTiposOrganismosInterno
} // namespace

frmRendicionDeReintegrosComprobantesTiposOrganismos::frmRendicionDeReintegrosComprobantesTiposOrganismos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Tipos de Comprobantes - Organismos Viales"))
{
    auto* fraComprobante = Control<QGroupBox>("fraComprobante");
    lblCodigo = Control<QLabel>("lblCodigo");
    lblDescripcion = Control<QLabel>("lblDescripcion");
    auto* fraOrganismos = Control<QGroupBox>("fraOrganismos", QStringLiteral("Organismos Viales"));
    grdOrganismos = Control<vaSpread>("grdOrganismos");
    grdOrganismos->SetMaxRows(0);
    grdOrganismos->SetMaxCols(0);
    grdOrganismos->setMinimumSize(520, 300);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraComprobante, F::Campos({{"Código", F::Control(lblCodigo).Estira(1)}, {"Descripción", F::Control(lblDescripcion).Estira(1)}}));
    F::Poner(fraOrganismos, F::Columna({F::Control(grdOrganismos).Estira(1)}));
    F::Poner(this, F::Columna({fraComprobante, F::Control(fraOrganismos).Estira(1), F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(600, 480);

    connect(grdOrganismos, &vaSpread::Click, this, &frmRendicionDeReintegrosComprobantesTiposOrganismos::ClickGrilla);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmRendicionDeReintegrosComprobantesTiposOrganismos::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    // The bodies ticked or unticked and not accepted are lost by leaving.
    VigilarCambios({grdOrganismos});
}

bool frmRendicionDeReintegrosComprobantesTiposOrganismos::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    lblCodigo->setText(Codigo);
    lblDescripcion->setText(Descripcion);
    Aplicacion()->CargarSQLMR(grdOrganismos,
                              false, true,
                              Llamada(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Vinculacion_Grilla")).Texto(ComprobanteId),
                              true);
    // Looked up after the load, because the columns come from the query result. The checks for a
    // number above zero below skip the formatting of a column that was not found.
    m_colId = GrillaVales::Columna(grdOrganismos, "OrganismoId");
    m_colActivo = GrillaVales::Columna(grdOrganismos, "Activo");
    m_colCodigo = GrillaVales::Columna(grdOrganismos, "Codigo");
    m_colDescripcion = GrillaVales::Columna(grdOrganismos, "Descripcion");
    m_colRelacionado = GrillaVales::Columna(grdOrganismos, "Relacionado");
    grdOrganismos->SetOperationMode(ModoOperacion::Normal);
    grdOrganismos->SetSelectBlockOptions(0);
    // Widens a narrow code column but never shrinks it: a width of 4 becomes 6, while 9 stays 9.
    if (m_colCodigo > 0)
        grdOrganismos->SetColWidth(m_colCodigo, std::max(6.0, grdOrganismos->ColWidth(m_colCodigo)));
    if (m_colActivo > 0) {
        grdOrganismos->SetColWidth(m_colActivo, 3);
        // Row 0 is the header; a blank replaces the column name, which would not fit in a width of
        // 3.
        grdOrganismos->SetText(m_colActivo, 0, QStringLiteral(" "));
        // With no rows loaded, the max keeps the range at 1 to 1 instead of running backwards from
        // 1 to 0.
        grdOrganismos->Celdas(m_colActivo, 1, m_colActivo, std::max(1, grdOrganismos->MaxRows()))
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true);
    }
    grdOrganismos->SetReDraw(true);
    return true;
}

void frmRendicionDeReintegrosComprobantesTiposOrganismos::ClickGrilla(int col, int fila)
{
    namespace I = frmRendicionDeReintegrosComprobantesTiposOrganismosInterno;
    // Leaves out clicks on the header, on other columns and on an empty grid.
    if (fila < 1 || col != m_colActivo || m_colActivo < 1 || grdOrganismos->MaxRows() < 1)
        return;
    QColor fondo;
    // Flips the tick by hand. A row with Relacionado "1" and Activo "1" goes to "0" in red on the
    // first click, and back to "1" in green on the second.
    if (GrillaVales::Texto(grdOrganismos, m_colActivo, fila).trimmed() == QLatin1String("0")) {
        grdOrganismos->SetText(m_colActivo, fila, QStringLiteral("1"));
        fondo = I::kTildada;
    } else {
        grdOrganismos->SetText(m_colActivo, fila, QStringLiteral("0"));
        // Relacionado is never written here, so it still tells a stored tie from one ticked in
        // this session after any number of clicks.
        fondo = GrillaVales::Texto(grdOrganismos, m_colRelacionado, fila).trimmed() != QLatin1String("0") ? I::kQuitada : I::kDescartada;
    }
    // Paints the whole row, not just the clicked cell.
    grdOrganismos->Celdas(1, fila, grdOrganismos->MaxCols(), fila).SetBackColor(fondo);
    MarcarCambio();
}

void frmRendicionDeReintegrosComprobantesTiposOrganismos::Aceptar()
{
    ClsAplicacion& app = *Aplicacion();
    LoteLlamadas lote;
    // The order matters: the working rows are cleared first, then one is inserted per ticked
    // authority, and the closing call works on that set. The full selection is sent, not the
    // differences: rows 2 and 4 ticked give four calls, and no ticks give just the first and last.
    lote << Llamada(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Organismos_Tmp_Delete"));
    for (int fila = 1; fila <= grdOrganismos->MaxRows(); ++fila)
        if (GrillaVales::Texto(grdOrganismos, m_colActivo, fila).trimmed() == QLatin1String("1"))
            lote << Llamada(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Organismos_Tmp_Insert"))
                        .Texto(ComprobanteId)
                        .Texto(GrillaVales::Texto(grdOrganismos, m_colId, fila).trimmed())
                        .Texto(app.Usuario);
    lote << Llamada::ConRetorno(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Organismos_Alta")).Texto(app.Usuario).Texto(ComprobanteId);
    // Only 0 closes the window as saved. On other results a message is shown and the window stays
    // open with its ticks, so the user can try again.
    switch (app.EjecutarSQL(lote)) {
    case 0: CerrarGuardado(); return;
    case 1: FuncionesVarias::MostrarMensaje(QStringLiteral("Error al eliminar Vinculación.")); return;
    case 2: FuncionesVarias::MostrarMensaje(QStringLiteral("Error al guardar Vinculación.")); return;
    default: FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos.")); return;
    }
}

ZOLM_VENTANA(frmRendicionDeReintegrosComprobantesTiposOrganismos)

#include "moc_frmRendicionDeReintegrosComprobantesTiposOrganismos.cpp"
