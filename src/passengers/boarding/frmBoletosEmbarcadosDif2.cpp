/*
 * Shows the boarding amounts that differ from the accounted ones in a grid laid out once, in the
 * constructor, from a single table. The rows come later through HayDiferencias, which reads the
 * result set still pending on the session instead of sending a query of its own. It must therefore
 * be called while that set is pending, and its answer tells the caller whether there is anything
 * to show. Form_Load centres the window and loads nothing.
 */
#include "frmBoletosEmbarcadosDif2.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmBoletosEmbarcadosDif2Interno {

struct Columna {
    const char* encabezado;
    double ancho;
};

// The grid takes its column count from this table, but FormatearGrilla addresses columns by
// number: 1 for the ticket, 4 to 6 for the amounts. Moving or inserting an entry means changing
// those numbers too.
const Columna kColumnas[] = {{"Boleto ", 14.5},   {"Abono", 9.12},     {"Cupon", 5.37},
                             {"$ Embarcado", 9.62}, {"$ Rendido", 9.62}, {"$ Diferencia", 9.63}};

} // namespace frmBoletosEmbarcadosDif2Interno
} // namespace

frmBoletosEmbarcadosDif2::frmBoletosEmbarcadosDif2(QWidget* padre)
    : Ventana(padre, QStringLiteral("Diferencias de importes con boletos embarcados"))
{
    namespace I = frmBoletosEmbarcadosDif2Interno;
    grdDiferencias = Control<vaSpread>("grdDiferencias");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    vaSpread* g = grdDiferencias;
    g->SetMaxCols(int(std::size(I::kColumnas)));
    g->SetMaxRows(0);
    for (int c = 0; c < int(std::size(I::kColumnas)); ++c) {
        g->SetText(c + 1, 0, QString::fromUtf8(I::kColumnas[c].encabezado));
        g->SetColWidth(c + 1, I::kColumnas[c].ancho);
    }
    g->SetOperationMode(ModoOperacion::SoloLectura);
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(g).Estira(1), F::Botones({}, {cmdVolver})}));
    resize(g->PixelesDeAncho(80), 360);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
}

bool frmBoletosEmbarcadosDif2::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    return true;
}

bool frmBoletosEmbarcadosDif2::HayDiferencias()
{
    // Rows of an earlier load go first, so the count tested below reflects this load alone.
    grdDiferencias->SetMaxRows(0);
    CargarDiferencias();
    return grdDiferencias->MaxRows() > 0;
}

void frmBoletosEmbarcadosDif2::CargarDiferencias()
{
    grdDiferencias->SetReDraw(false);
    Aplicacion()->CargarSQLMR(grdDiferencias, true, true, Sentencia::Pendiente(), true);
    FormatearGrilla();
}

void frmBoletosEmbarcadosDif2::FormatearGrilla()
{
    vaSpread* g = grdDiferencias;
    const int filas = g->MaxRows();
    // Without rows the ranges below would run from row 1 to row 0.
    if (filas < 1)
        return;
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(0);
    g->Celdas(1, 1, 1, filas).SetBackColor(QColor(212, 212, 212)).SetFontBold(true);
    g->Celdas(4, 1, 4, filas).SetFontBold(true).SetForeColor(QColor(255, 0, 0));
    g->Celdas(4, 1, 6, filas).SetLock(true).SetCellType(TipoCelda::Moneda).SetTypeFloatDecimalPlaces(2);
    g->SetReDraw(true);
}

ZOLM_VENTANA(frmBoletosEmbarcadosDif2)

#include "moc_frmBoletosEmbarcadosDif2.cpp"
