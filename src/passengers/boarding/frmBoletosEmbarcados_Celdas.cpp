// The list edited by hand: the new row, the checks of the cells the operator
// corrects (company, agency, stops, seat, dates, quality of a pass), and the
// grid's keys and mouse actions.
#include "frmBoletosEmbarcados.h"

#include "Embarque.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmBoletosEmbarcados_CeldasInterno {

const QColor kNegro(0, 0, 0);
const QColor kRojo(255, 0, 0);
constexpr int kCtrl = 2;  // the Ctrl bit of a key's shift state, alone
constexpr int kTeclaA = 65, kTeclaE = 69, kTeclaM = 77, kEnter = 13;

// A number cell: no decimals, no money format, no separator, left-aligned.
void CeldaNumero(RangoSpread celda, double maximo)
{
    celda.SetCellType(TipoCelda::Decimal)
        .SetTypeFloatDecimalPlaces(0)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(maximo)
        .SetTypeHAlign(AlineacionH::Izquierda)
        .SetLock(false);
}

} // namespace frmBoletosEmbarcados_CeldasInterno
} // namespace

// Adds one blank row for typing and then clears PuedeAgregarFila, so a second call adds nothing
// and goes back to the last row. Callers such as AgregarBoletoIngresado read MaxRows() afterwards
// and work on that row in both cases.
void frmBoletosEmbarcados::AgregarFila()
{
    namespace I = frmBoletosEmbarcados_CeldasInterno;
    vaSpread* g = grdEmbarcados;
    if (!PuedeAgregarFila) {
        // With an empty list there is no ticket cell to activate, so the grid just takes the
        // focus.
        if (g->MaxRows() > 0)
            g->SetActiveCell(Col(C::Boleto), g->MaxRows());
        g->setFocus();
        return;
    }
    // Rows count from 1: a list of 4 gets row 5. MaxRows has to grow before the cells of that row
    // are formatted.
    const int fila = g->MaxRows() + 1;
    g->SetMaxRows(fila);
    const auto celda = [&](C c) { return g->Celda(Col(c), fila); };
    celda(C::LB).SetLock(true);
    celda(C::BE).SetLock(true);
    // FilaEmbarcada compares this cell with "1", so the new row starts as not boarded.
    Poner(fila, C::Embarcado, QStringLiteral("0"));
    celda(C::Importe)
        .SetCellType(TipoCelda::Moneda)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeFloatMin(0)
        .SetTypeFloatMax(999999999999.99)
        .SetLock(false);
    I::CeldaNumero(celda(C::Boleto), 999999999);
    I::CeldaNumero(celda(C::Abono), 2000000000);
    I::CeldaNumero(celda(C::Cupon), 2000000000);
    // The quality starts locked because ValidarButaca fills it from the seat number; the issuer
    // below is left open for typing.
    CeldaLista(Col(C::Calidad), fila, CalidadesButacas, true, true);
    CeldaLista(Col(C::EmpresaEmisoraExt), fila, Emisoras, true, false);
    g->SetActiveCell(Col(C::Boleto), fila);
    PuedeAgregarFila = false;
}

// Completes a partly typed text to a full item of the list, ignoring case. An empty cell is left
// as it is. Without a match, vaciarSiFalta decides between emptying the cell and keeping the text
// in bold red.
void frmBoletosEmbarcados::ValidarListaCelda(int fila, C columna, const Lista& lista, bool vaciarSiFalta)
{
    namespace I = frmBoletosEmbarcados_CeldasInterno;
    const QString texto = Recortado(fila, columna);
    if (texto.isEmpty())
        return;
    RangoSpread celda = grdEmbarcados->Celda(Col(columna), fila);
    // The normal look is restored before the search, so a corrected text loses the bold red of an
    // earlier failure.
    celda.SetFontBold(false).SetForeColor(I::kNegro);
    const QString buscado = texto.toUpper();
    for (const QString& item : lista.Items) {
        // A fragment is enough: "norte" becomes "Terminal Norte" if that is the first item
        // containing it. With several candidates the order of the list decides.
        if (item.toUpper().contains(buscado)) {
            Poner(fila, columna, item);
            return;
        }
    }
    if (vaciarSiFalta)
        Poner(fila, columna, QString());
    else
        celda.SetFontBold(true).SetForeColor(I::kRojo);
}

void frmBoletosEmbarcados::ValidarEmpresa(int fila) { ValidarListaCelda(fila, C::Empresa, Empresas, true); }

void frmBoletosEmbarcados::ValidarAgencia(int fila) { ValidarListaCelda(fila, C::Agencia, Agencias, true); }

// An unknown stop stays in the cell, marked, where an unknown company or agency is wiped.
void frmBoletosEmbarcados::ValidarParada(int fila, C columna) { ValidarListaCelda(fila, columna, Paradas, false); }

// Derives the quality of a ticket row from its seat. grdEmbarcados_Change sends pass rows to
// ColorearButacaAbono instead, because their quality is chosen by the operator and sets the
// amount.
void frmBoletosEmbarcados::ValidarButaca(int fila)
{
    namespace I = frmBoletosEmbarcados_CeldasInterno;
    const QString texto = Recortado(fila, C::Butaca);
    grdEmbarcados->Celda(Col(C::Butaca), fila).SetFontBold(false).SetForeColor(I::kNegro);
    // Seat 0 has no quality to look up, so the quality is emptied without going through Butacas.
    if (texto == u"0") {
        Poner(fila, C::Calidad, QString());
        return;
    }
    const QString buscado = texto.toUpper();
    for (const ButacaCalidad& butaca : Butacas) {
        if (QString::number(butaca.Butaca).contains(buscado)) {
            Poner(fila, C::Calidad, butaca.DescCalidad.trimmed());
            // A quality that came from the seat is locked so that it cannot be edited into
            // disagreeing with it.
            grdEmbarcados->Celda(Col(C::Calidad), fila).SetLock(true);
            return;
        }
    }
    Poner(fila, C::Calidad, QString());
}

// An empty or non-numeric seat converts to 0 as well, so a pass shows red until a real seat number
// is typed.
void frmBoletosEmbarcados::ColorearButacaAbono(int fila)
{
    namespace I = frmBoletosEmbarcados_CeldasInterno;
    const double butaca = Recortado(fila, C::Butaca).toDouble();
    grdEmbarcados->Celda(Col(C::Butaca), fila).SetForeColor(butaca == 0 ? I::kRojo : I::kNegro);
}

// Text that is not a date is emptied silently, while a real date outside the range is emptied with
// a message. An empty cell is accepted.
void frmBoletosEmbarcados::ValidarFechaVenta(int fila)
{
    const QString texto = Recortado(fila, C::FechaVenta);
    if (texto.isEmpty())
        return;
    const QDateTime fecha = Embarque::FechaDeCelda(texto);
    if (!fecha.isValid()) {
        Poner(fila, C::FechaVenta, QString());
        return;
    }
    // The server keeps sale dates as short date-times: one outside their range could not be saved.
    const QDateTime desde(QDate(1900, 1, 1), QTime(0, 0));
    // Both limits are included: 06/06/2079 23:59 is kept, and 07/06/2079 00:00 is cleared with the
    // message.
    const QDateTime hasta(QDate(2079, 6, 6), QTime(23, 59));
    if (fecha < desde || fecha > hasta) {
        Poner(fila, C::FechaVenta, QString());
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("La fecha de venta debe estar entre el 01/01/1900 y el 06/06/2079"));
        return;
    }
    // Writing the parsed date back gives the cell one uniform text, however the operator typed it.
    Poner(fila, C::FechaVenta, Embarque::TextoDeCelda(fecha));
}

void frmBoletosEmbarcados::ValidarFechaServicio(int fila)
{
    const QDateTime fecha = Embarque::FechaDeCelda(Recortado(fila, C::FechaServicio));
    Poner(fila, C::FechaServicio, fecha.isValid() ? Embarque::TextoDeCelda(fecha) : QString());
}

// Sets the amount of a pass from its quality. The typed text may be a fragment: the first fare
// whose quality contains it supplies both the full name and the amount. An empty quality puts the
// amount at 0.
void frmBoletosEmbarcados::AsignarTarifaCalidad(int fila)
{
    namespace I = frmBoletosEmbarcados_CeldasInterno;
    const QString texto = Recortado(fila, C::Calidad);
    if (texto.isEmpty()) {
        Poner(fila, C::Importe, QStringLiteral("0"));
        return;
    }
    grdEmbarcados->Celda(Col(C::Calidad), fila).SetFontBold(false).SetForeColor(I::kNegro);
    const QString buscado = texto.toUpper();
    for (const TarifaCalidad& tarifa : TarifasCalidad) {
        if (tarifa.Calidad.toUpper().contains(buscado)) {
            Poner(fila, C::Calidad, tarifa.Calidad);
            Poner(fila, C::Importe, tarifa.Tarifa.trimmed());
            return;
        }
    }
    Poner(fila, C::Calidad, QString());
}

void frmBoletosEmbarcados::grdEmbarcados_KeyUp(int* codigo, int shift)
{
    namespace I = frmBoletosEmbarcados_CeldasInterno;
    // The comparison is with the whole shift state, so Ctrl+Shift+E does nothing here.
    if (shift != I::kCtrl)
        return;
    switch (*codigo) {
    case I::kTeclaE:
        QuitarEmbarcado();
        break;
    case I::kTeclaM:
        // The flag is raised before the call, as in BuscarBoletoIngresado, so that MarcarEmbarcado
        // already finds it set.
        MarcaManual = true;
        MarcarEmbarcado();
        break;
    case I::kTeclaA:
        AgregarFila();
        break;
    default:
        break;
    }
}

void frmBoletosEmbarcados::grdEmbarcados_KeyPress(int* codigo)
{
    namespace I = frmBoletosEmbarcados_CeldasInterno;
    vaSpread* g = grdEmbarcados;
    if (*codigo != I::kEnter || g->MaxRows() < 1 || g->ActiveRow() != g->MaxRows())
        return;
    // Enter adds a row when pressed in the last column of the typing order, which depends on what
    // the company shows: service date, else sale date, else amount. In other columns, or above the
    // last row, it adds nothing.
    const C ultima = FechaServicioVisible ? C::FechaServicio : FechaVentaVisible ? C::FechaVenta : C::Importe;
    if (g->ActiveCol() == Col(ultima))
        AgregarFila();
}

void frmBoletosEmbarcados::grdEmbarcados_LeaveCell(int col, int fila, int nuevaCol, int)
{
    vaSpread* g = grdEmbarcados;
    // Moving between the pass and its coupon, in either direction, is not checked: the pair is
    // still being typed and one half may be empty.
    const bool abonoCupon = (col == Col(C::Abono) && nuevaCol == Col(C::Cupon)) ||
                            (col == Col(C::Cupon) && nuevaCol == Col(C::Abono));
    if (abonoCupon || g->MaxRows() < 1 || fila < 1 || fila > g->MaxRows())
        return;
    // A row no check has formatted yet keeps the white of its ticket number.
    const QColor fondo = g->Efectivo(Col(C::Boleto), fila).fondo;
    // FormatearFila darkens the ticket number, turning white into (222, 222, 222), so a white or
    // unset background identifies a row it has not handled.
    const bool blanca = !fondo.isValid() || fondo == QColor(255, 255, 255);
    // A pass number without its coupon, or the reverse, identifies nothing, so leaving the pair
    // half filled clears both cells.
    if (blanca && (Recortado(fila, C::Abono).isEmpty() || Recortado(fila, C::Cupon).isEmpty())) {
        Poner(fila, C::Abono, QString());
        Poner(fila, C::Cupon, QString());
    }
}

void frmBoletosEmbarcados::grdEmbarcados_DblClick(int col, int fila)
{
    // Row 0 is the header: a double click there sorts by that column and makes it the search
    // column, while one on a data row is ignored.
    if (fila != 0 || col < 1)
        return;
    m_grilla.SetColumnaBusqueda(col);
    m_grilla.OrdenarFilasGrilla(col);
}
