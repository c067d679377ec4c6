/*
 * Shows the history of commission marks as two grids side by side, the changes on the left and the
 * agencies of the current change on the right. Form_Load fills the left grid and opens its first
 * row; after that, moving to another row reloads the right one through IdDeFila and CargarDetalle.
 * Tipo picks the pair of calls for both grids, so it must be set before loading and stay the same
 * while the window is open.
 */
#include "frmServiciosComisionAgenciasHist.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmServiciosComisionAgenciasHist::frmServiciosComisionAgenciasHist(QWidget* padre)
    : Ventana(padre, QStringLiteral("Historial de Comision por Servicios"))
{
    grdCabeceras = Control<vaSpread>("grdCabeceras");
    grdDetalles = Control<vaSpread>("grdDetalles");
    grdCabeceras->SetOperationMode(ModoOperacion::Fila);
    grdDetalles->SetOperationMode(ModoOperacion::SoloLectura);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({F::Control(grdCabeceras).Estira(2), F::Control(grdDetalles).Estira(3)}).Estira(1),
                               F::Botones({}, {cmdVolver})}));
    resize(820, 440);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // Only a move to another real row reloads the detail: from row 3 to 4 loads row 4, while a
    // change of column within row 3, or a new row of 0 or less, does nothing.
    connect(grdCabeceras, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            CargarDetalle(IdDeFila(nuevaFila));
    });
    NoSonCambios({this});
}

bool frmServiciosComisionAgenciasHist::Form_Load()
{
    vaSpread* g = grdCabeceras;
    g->SetMaxRows(0);
    // Only the dated history is keyed by Fecha; the model history goes by Empresa and Servicio
    // alone.
    const Llamada cabeceras = DeServicio() ? Llamada(QStringLiteral("Agencias_Empresas_ServiciosHist_Grilla"))
                                                 .Texto(Empresa)
                                                 .Texto(Servicio)
                                                 .Texto(Fecha)
                                           : Llamada(QStringLiteral("Agencias_Empresas_ModelosHist_Grilla"))
                                                 .Texto(Empresa)
                                                 .Texto(Servicio);
    Aplicacion()->CargarSQL2(g, cabeceras, false, true, true);
    // Without changes there is no identifier to load, so the detail grid is emptied of columns as
    // well as rows.
    if (g->MaxRows() < 1) {
        grdDetalles->SetMaxCols(0);
        grdDetalles->SetMaxRows(0);
        return true;
    }
    CargarDetalle(IdDeFila(1));
    return true;
}

// A value that cannot be read becomes an empty text, which CargarDetalle then sends as 0, the
// result of toLongLong on it.
QString frmServiciosComisionAgenciasHist::IdDeFila(int fila) const
{
    return FuncionesVarias::GrillaDatoLeer(grdCabeceras, QStringLiteral("Id"), fila).value_or(QString()).trimmed();
}

void frmServiciosComisionAgenciasHist::CargarDetalle(const QString& id)
{
    vaSpread* g = grdDetalles;
    g->SetMaxRows(0);
    const Llamada detalle =
        Llamada(DeServicio() ? QStringLiteral("Agencias_Empresas_ServiciosHist_GrillaDet")
                             : QStringLiteral("Agencias_Empresas_ModelosHist_GrillaDet"))
            .Entero(id.toLongLong());
    Aplicacion()->CargarSQL2(g, detalle, false, true, true);
    if (g->MaxRows() < 1)
        return;
    QString antes = QStringLiteral("ValorAnt");
    QString despues = QStringLiteral("Valor");
    const int desde = FuncionesVarias::GrillaBuscarColumna(g, antes);
    const int hasta = FuncionesVarias::GrillaBuscarColumna(g, despues);
    // Both columns must be found and in this order: with ValorAnt in 3 and Valor in 4, columns 3
    // to 4 become locked check boxes on every row. This follows the load because it needs the row
    // count.
    if (desde > 0 && hasta >= desde)
        g->Celdas(desde, 1, hasta, g->MaxRows())
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true)
            .SetLock(true);
}

ZOLM_VENTANA(frmServiciosComisionAgenciasHist)

#include "moc_frmServiciosComisionAgenciasHist.cpp"
